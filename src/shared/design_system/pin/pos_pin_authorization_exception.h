#pragma once

#include "core/common/pos_exception.h"

namespace norvek::ds {

// Thrown by a PIN verify action that refuses a PIN for a reason of its own; the PIN dialog
// shows its sentence instead of its own rejection text.
class PosPinAuthorizationException : public core::PosException {
public:
    using PosException::PosException;
};

}  // namespace norvek::ds
