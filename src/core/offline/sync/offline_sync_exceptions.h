#pragma once

#include "core/common/pos_exception.h"

namespace norvek::offline {

// A stored mutation no longer proves itself; it was quarantined for review before this was raised.
class OfflineMutationIntegrityException : public core::PosException {
public:
    OfflineMutationIntegrityException() : PosException("Persisted offline mutation integrity verification failed.") {}
};

// A stored payload could not be made ready to send; the mutation stays due for a later round.
class OfflineMutationPayloadResolutionException : public core::PosException {
public:
    using PosException::PosException;
};

}  // namespace norvek::offline
