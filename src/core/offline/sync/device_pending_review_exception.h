#pragma once

#include "core/common/pos_exception.h"

namespace norvek::offline {

// A review could not be sent; carries the one sentence the user sees.
class DevicePendingReviewException : public core::PosException {
public:
    using PosException::PosException;
};

}  // namespace norvek::offline
