#pragma once

#include "core/common/pos_exception.h"

namespace norvek::offline {

// A commit's own checks refused the change; the message is the sentence to show.
class OfflineMutationValidationException : public core::PosException {
public:
    using PosException::PosException;
};

// The stored state changed since the feature read it.
class OfflineProjectionChangedException : public core::PosException {
public:
    OfflineProjectionChangedException()
        : PosException("Local stock or catalog data changed. Review the latest values and try again.") {}
};

}  // namespace norvek::offline
