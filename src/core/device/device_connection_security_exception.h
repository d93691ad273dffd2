#pragma once

#include "core/common/pos_exception.h"

namespace norvek::core {

// A device API request refused before sending because its address is not safe for the key.
class DeviceConnectionSecurityException : public PosException {
public:
    DeviceConnectionSecurityException()
        : PosException("Device API requests require HTTPS outside local development.") {}
};

}  // namespace norvek::core
