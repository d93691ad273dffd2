#pragma once

#include "core/common/pos_exception.h"

namespace norvek::core {

// A call to the host over a platform channel that did not succeed: the host's error code and
// message, or the channel's own when nothing answered.
class PlatformChannelException : public PosException {
public:
    using PosException::PosException;
};

}  // namespace norvek::core
