#include "core/offline/sync/offline_exchange_messages.h"

#include "core/observability/iso_instant.h"
#include "core/offline/sync/offline_exchange_exception.h"

#include <array>
#include <utility>

namespace norvek::offline {
namespace {

constexpr std::array<std::pair<OfflineExchangeResultStatus, std::string_view>, 6> kStatuses{{
    {OfflineExchangeResultStatus::applied, "applied"},
    {OfflineExchangeResultStatus::replayed, "replayed"},
    {OfflineExchangeResultStatus::conflict, "conflict"},
    {OfflineExchangeResultStatus::reviewRequired, "review_required"},
    {OfflineExchangeResultStatus::rejected, "rejected"},
    {OfflineExchangeResultStatus::retry, "retry"},
}};

[[noreturn]] void invalid() {
    throw OfflineExchangeException("Offline exchange response was invalid.", "OFFLINE_EXCHANGE_RESPONSE_INVALID", true);
}

const nlohmann::json& member(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) invalid();
    return *it;
}

std::string text(const nlohmann::json& object, const char* name) {
    const auto& value = member(object, name);
    if (!value.is_string()) invalid();
    return value.get<std::string>();
}

std::optional<std::string> optionalText(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) invalid();
    return it->get<std::string>();
}

// A JSON integer only: 3.0 is not an integer here.
std::int64_t integer(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(INT64_MAX)) invalid();
        return static_cast<std::int64_t>(unsignedValue);
    }
    invalid();
}

const nlohmann::json& list(const nlohmann::json& data, const char* name) {
    const auto& value = member(data, name);
    if (!value.is_array()) invalid();
    return value;
}

OfflineExchangeMutationResult parseResult(const nlohmann::json& j) {
    if (!j.is_object()) invalid();
    OfflineExchangeMutationResult r;
    r.mutationId = text(j, "mutationId");
    const auto status = offlineExchangeResultStatusFromWire(text(j, "status"));
    if (!status) invalid();
    r.status = *status;
    r.serverAggregateId = optionalText(j, "serverAggregateId");
    if (auto it = j.find("serverVersion"); it != j.end() && !it->is_null()) r.serverVersion = integer(*it);
    if (auto it = j.find("result"); it != j.end() && !it->is_null()) r.result = *it;
    if (auto it = j.find("conflict"); it != j.end() && !it->is_null()) r.conflict = *it;
    r.errorCode = optionalText(j, "errorCode");
    if (auto it = j.find("retryAfter"); it != j.end() && !it->is_null()) {
        if (!it->is_string()) invalid();
        const auto at = core::parseIsoInstant(it->get<std::string>());
        if (!at) invalid();
        r.retryAfter = *at;
    }
    return r;
}

OfflineExchangeChange parseChange(const nlohmann::json& j) {
    if (!j.is_object()) invalid();
    OfflineExchangeChange c;
    c.partition = text(j, "partition");
    c.changeId = text(j, "changeId");
    c.entityType = text(j, "entityType");
    c.entityId = text(j, "entityId");
    c.version = integer(member(j, "version"));
    c.operation = text(j, "operation");
    if (c.operation != "upsert" && c.operation != "tombstone") invalid();
    if (auto it = j.find("data"); it != j.end() && it->is_object()) c.data = *it;
    return c;
}

OfflineExchangeCheckpoint parseCheckpoint(const nlohmann::json& j) {
    if (!j.is_object()) invalid();
    OfflineExchangeCheckpoint c;
    c.partition = text(j, "partition");
    c.cursor = text(j, "cursor");
    const auto& hasMore = member(j, "hasMore");
    if (!hasMore.is_boolean()) invalid();
    c.hasMore = hasMore.get<bool>();
    return c;
}

}  // namespace

std::string_view offlineExchangeResultStatusWireName(OfflineExchangeResultStatus status) {
    for (const auto& [member, wire] : kStatuses) {
        if (member == status) return wire;
    }
    return "applied";
}

std::optional<OfflineExchangeResultStatus> offlineExchangeResultStatusFromWire(std::string_view wire) {
    for (const auto& [member, name] : kStatuses) {
        if (name == wire) return member;
    }
    return std::nullopt;
}

OfflineMutationStatus offlineMutationStatusOf(OfflineExchangeResultStatus status) {
    switch (status) {
    case OfflineExchangeResultStatus::applied: return OfflineMutationStatus::applied;
    case OfflineExchangeResultStatus::replayed: return OfflineMutationStatus::replayed;
    case OfflineExchangeResultStatus::conflict: return OfflineMutationStatus::conflict;
    case OfflineExchangeResultStatus::reviewRequired: return OfflineMutationStatus::reviewRequired;
    case OfflineExchangeResultStatus::rejected: return OfflineMutationStatus::rejected;
    case OfflineExchangeResultStatus::retry: return OfflineMutationStatus::retry;
    }
    return OfflineMutationStatus::retry;
}

nlohmann::ordered_json OfflineExchangeRequest::toJson() const {
    nlohmann::ordered_json body;
    body["protocolVersion"] = kOfflineSyncProtocolVersion;
    body["requestId"] = requestId;
    auto cursorList = nlohmann::ordered_json::array();
    for (const auto& c : cursors) cursorList.push_back({{"partition", c.partition}, {"cursor", c.cursor}});
    body["cursors"] = std::move(cursorList);
    body["maxChanges"] = maxChanges;
    auto mutationList = nlohmann::ordered_json::array();
    for (const auto& m : mutations) mutationList.push_back(m);
    body["mutations"] = std::move(mutationList);
    return body;
}

OfflineExchangeResponse OfflineExchangeResponse::fromData(const nlohmann::json& data) {
    if (!data.is_object()) invalid();
    const auto& protocol = member(data, "protocolVersion");
    if (!protocol.is_string() || protocol.get<std::string>() != kOfflineSyncProtocolVersion) invalid();
    OfflineExchangeResponse response;
    response.requestId = text(data, "requestId");
    if (!core::parseIsoInstant(text(data, "serverTime"))) invalid();
    const auto& results = list(data, "results");
    const auto& changes = list(data, "changes");
    const auto& checkpoints = list(data, "checkpoints");
    for (const auto& r : results) response.results.push_back(parseResult(r));
    for (const auto& c : changes) response.changes.push_back(parseChange(c));
    for (const auto& c : checkpoints) response.checkpoints.push_back(parseCheckpoint(c));
    return response;
}

}  // namespace norvek::offline
