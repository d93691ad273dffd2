#pragma once

#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_mutation_header.h"
#include "core/offline/domain/offline_mutation_status.h"

#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// One outbox mutation as read back: no attempt data and no row times.
struct OfflineMutationRecord : OfflineMutationHeader {
    std::int64_t sequence = 0;
    OfflineMutationStatus status = OfflineMutationStatus::pending;
    std::string encryptedPayload;  // JSON text of an encrypted value
    std::string fingerprint;
    std::string signature;
    std::int64_t signingKeyVersion = 1;
    // False when the two stored happening times disagree: the exchange treats the row as an
    // integrity failure.
    bool timestampConsistent = true;

    bool operator==(const OfflineMutationRecord&) const = default;
};

// One outbox mutation as listed for financial recovery: no payload, no signature.
struct OfflineMutationRecoveryRecord {
    static constexpr const char* kPersistedEnvelopeIntegrityFailed = "OFFLINE_PERSISTED_ENVELOPE_INTEGRITY_FAILED";

    std::string mutationId;
    std::int64_t sequence = 0;
    std::string domain;
    std::string action;
    std::string aggregateType;
    std::string aggregateId;
    OfflineInstant happenedAt;
    std::string payloadVersion;
    OfflineMutationStatus status = OfflineMutationStatus::pending;
    std::string fingerprint;
    std::int64_t signingKeyVersion = 1;
    std::int64_t attemptCount = 0;
    std::optional<std::string> lastErrorCode;

    bool persistedEnvelopeIntegrityFailed() const { return lastErrorCode == kPersistedEnvelopeIntegrityFailed; }
    bool operator==(const OfflineMutationRecoveryRecord&) const = default;
};

// One download checkpoint as read.
struct OfflineCheckpointRecord {
    std::string partition;
    std::string cursor;
    bool operator==(const OfflineCheckpointRecord&) const = default;
};

// One open conflict; only the number of them carries meaning.
struct OfflineConflictRecord {
    bool operator==(const OfflineConflictRecord&) const = default;
};

}  // namespace norvek::offline
