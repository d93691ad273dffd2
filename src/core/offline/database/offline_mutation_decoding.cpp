#include "core/offline/database/offline_mutation_decoding.h"

#include "core/common/pos_exception.h"

#include <cstdlib>

namespace norvek::offline {
namespace {

constexpr std::int64_t kMaxInstantMicros = 8'640'000'000'000'000'000;

nlohmann::json parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        throw core::FormatError("Stored offline JSON is invalid.");
    }
}

}  // namespace

bool offlineTimestampConsistent(const OfflineOutboxRow& row) {
    if (!row.happenedAtMicroseconds) return true;
    const std::int64_t m = *row.happenedAtMicroseconds;
    if (m > kMaxInstantMicros || m < -kMaxInstantMicros) return false;
    return m / 1'000'000 == offlineStoredSeconds(row.happenedAt);
}

OfflineInstant offlinePreciseHappenedAt(const OfflineOutboxRow& row) {
    if (row.happenedAtMicroseconds && offlineTimestampConsistent(row)) {
        return offlineInstantFromMicros(*row.happenedAtMicroseconds);
    }
    return offlineInstantFromSeconds(offlineStoredSeconds(row.happenedAt));
}

std::vector<std::string> decodeOfflineStringList(std::string_view json) {
    const auto value = parse(json);
    if (!value.is_array()) throw core::FormatError("Stored offline string list is invalid.");
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (const auto& element : value) {
        if (!element.is_string()) throw core::FormatError("Stored offline string list is invalid.");
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

std::vector<OfflinePolicyReference> decodeOfflinePolicyReferences(std::string_view json) {
    const auto value = parse(json);
    if (!value.is_array()) throw core::FormatError("Stored offline policy references are invalid.");
    std::vector<OfflinePolicyReference> references;
    references.reserve(value.size());
    for (const auto& element : value) {
        if (!element.is_object()) throw core::FormatError("Stored offline policy reference is invalid.");
        const auto type = element.find("type");
        const auto id = element.find("id");
        const auto version = element.find("version");
        // A number written with a fraction part (even 2.0) is no integer here.
        if (type == element.end() || !type->is_string() || id == element.end() || !id->is_string() ||
            version == element.end() || !version->is_number_integer() ||
            (version->is_number_unsigned() && version->get<std::uint64_t>() > std::uint64_t(INT64_MAX))) {
            throw core::FormatError("Stored offline policy reference is invalid.");
        }
        references.push_back({type->get<std::string>(), id->get<std::string>(), version->get<std::int64_t>()});
    }
    return references;
}

void giveOfflineMutationHeader(OfflineOutboxCompanion& outbox, const OfflineMutationHeader& header) {
    nlohmann::ordered_json policyRefs = nlohmann::ordered_json::array();
    for (const auto& reference : header.policyRefs) policyRefs.push_back(reference.toJson());
    outbox.mutationId = header.mutationId;
    outbox.domain = header.domain;
    outbox.action = header.action;
    outbox.aggregateType = header.aggregateType;
    outbox.aggregateId = header.aggregateId;
    outbox.baseVersion = header.baseVersion;
    outbox.happenedAt = header.happenedAt;
    outbox.happenedAtMicroseconds = std::optional<std::int64_t>(offlineEpochMicros(header.happenedAt));
    outbox.actorEmployeeId = header.actorEmployeeId;
    outbox.dependencyIdsJson = nlohmann::json(header.dependencyIds).dump();
    outbox.policyRefsJson = policyRefs.dump();
    outbox.payloadVersion = header.payloadVersion;
}

OfflineMutationHeader offlineMutationHeaderOf(const OfflineOutboxRow& row) {
    OfflineMutationHeader header;
    header.mutationId = row.mutationId;
    header.domain = row.domain;
    header.action = row.action;
    header.aggregateType = row.aggregateType;
    header.aggregateId = row.aggregateId;
    header.baseVersion = row.baseVersion;
    header.happenedAt = offlinePreciseHappenedAt(row);
    header.actorEmployeeId = row.actorEmployeeId;
    header.dependencyIds = decodeOfflineStringList(row.dependencyIdsJson);
    header.policyRefs = decodeOfflinePolicyReferences(row.policyRefsJson);
    header.payloadVersion = row.payloadVersion;
    return header;
}

OfflineMutationRecord offlineMutationRecordOf(const OfflineOutboxRow& row) {
    OfflineMutationRecord record;
    record.header() = offlineMutationHeaderOf(row);
    record.sequence = row.sequence;
    record.status = offlineMutationStatusNamed(row.status);
    record.encryptedPayload = row.encryptedPayload;
    record.fingerprint = row.fingerprint;
    record.signature = row.signature;
    record.signingKeyVersion = row.signingKeyVersion;
    record.timestampConsistent = offlineTimestampConsistent(row);
    return record;
}

OfflineMutationRecoveryRecord offlineMutationRecoveryRecordOf(const OfflineOutboxRow& row) {
    OfflineMutationRecoveryRecord record;
    record.mutationId = row.mutationId;
    record.sequence = row.sequence;
    record.domain = row.domain;
    record.action = row.action;
    record.aggregateType = row.aggregateType;
    record.aggregateId = row.aggregateId;
    record.happenedAt = offlinePreciseHappenedAt(row);
    record.payloadVersion = row.payloadVersion;
    record.status = offlineMutationStatusNamed(row.status);
    record.fingerprint = row.fingerprint;
    record.signingKeyVersion = row.signingKeyVersion;
    record.attemptCount = row.attemptCount;
    record.lastErrorCode = row.lastErrorCode;
    return record;
}

}  // namespace norvek::offline
