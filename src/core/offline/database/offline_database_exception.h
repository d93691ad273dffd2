#pragma once

#include "core/common/pos_exception.h"

namespace norvek::offline {

// The replica file cannot be used as it is (a newer schema, a closed database).
class OfflineDatabaseException : public core::PosException {
public:
    using PosException::PosException;
};

}  // namespace norvek::offline
