#pragma once

#include "core/common/pos_exception.h"

namespace norvek::device_sync {

// A failed sync: the sentence the sync screen shows and its code.
class DeviceSyncException : public core::PosException {
public:
    using core::PosException::PosException;
};

}  // namespace norvek::device_sync
