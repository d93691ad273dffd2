#pragma once

#include "core/common/pos_exception.h"

namespace norvek::device_setup {

// A device API request refused before sending because its address is not safe for the key.
class DeviceConnectionSecurityException : public core::PosException {
public:
    DeviceConnectionSecurityException()
        : PosException("Device API requests require HTTPS outside local development.") {}
};

}  // namespace norvek::device_setup
