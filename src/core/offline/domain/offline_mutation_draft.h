#pragma once

#include "core/offline/domain/offline_mutation_header.h"

#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// What the replica stores for a signed, sealed mutation.
struct OfflineMutationDraft : OfflineMutationHeader {
    std::string encryptedPayload;  // JSON text of an encrypted value
    std::string fingerprint;
    std::string signature;
    std::int64_t signingKeyVersion = 1;
    std::int64_t sequence = 0;
};

}  // namespace norvek::offline
