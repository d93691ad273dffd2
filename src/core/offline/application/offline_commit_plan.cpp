#include "core/offline/application/offline_commit_plan.h"

#include "core/common/pos_exception.h"
#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_mutation_exceptions.h"

#include <QString>

#include <algorithm>
#include <set>
#include <unordered_set>

namespace norvek::offline {
namespace {

constexpr std::size_t kMaxCausalKeys = 20;
constexpr std::size_t kMaxDependencies = 50;
constexpr std::size_t kMaxPolicyRefs = 20;

[[noreturn]] void refuse(const char* message) { throw OfflineMutationValidationException(message); }

// Length in UTF-16 code units of UTF-8 text.
std::size_t utf16Length(const std::string& text) {
    return static_cast<std::size_t>(QString::fromStdString(text).size());
}

bool trimmedWithin(const std::string& text, std::size_t max) {
    const QString wide = QString::fromStdString(text);
    const auto length = static_cast<std::size_t>(wide.size());
    return wide.trimmed() == wide && length >= 1 && length <= max;
}

bool sameState(const OfflineProjectionRecord& expected, const OfflinePlainProjectionWrite& write,
               const OfflineProjectionRecord& row) {
    return expected.partition == write.partition && expected.entityType == write.entityType &&
           expected.entityId == write.entityId && row.version == expected.version &&
           row.encryptedData == expected.encryptedData && row.tombstone == expected.tombstone &&
           row.pendingMutationId == expected.pendingMutationId;
}

const std::string* tailOf(const OfflineEntityTails& tails, const std::string& key) {
    for (const auto& [entity, mutationId] : tails) {
        if (entity == key) return &mutationId;
    }
    return nullptr;
}

const nlohmann::json* memberOf(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

OfflineCommitPlan OfflineCommitPlan::of(const OfflinePlainProjectionWrite& primary,
                                        const std::vector<OfflinePlainProjectionWrite>& additional,
                                        const std::optional<std::string>& causalTailKey,
                                        const std::vector<std::string>& causalTailKeys,
                                        const std::optional<OfflineEntityCausalTail>& entityTail) {
    OfflineCommitPlan plan;
    plan.writes.reserve(additional.size() + 1);
    plan.writes.push_back(&primary);
    for (const auto& write : additional) plan.writes.push_back(&write);
    if (causalTailKey) plan.causalKeys.push_back(*causalTailKey);
    plan.causalKeys.insert(plan.causalKeys.end(), causalTailKeys.begin(), causalTailKeys.end());
    plan.metadataKeys = plan.causalKeys;
    if (entityTail) plan.metadataKeys.push_back(entityTail->scopeKey);
    std::unordered_set<std::string> keys;
    for (const auto* write : plan.writes) {
        if (!write->precondition && !isJournalledProjection(*write)) continue;
        if (keys.insert(write->key()).second) plan.rowsToRead.push_back(write);
    }
    return plan;
}

bool isJournalledProjection(const OfflinePlainProjectionWrite& write) {
    return (write.partition == "catalog" && write.entityType == "product") ||
           (write.partition == "inventory" && write.entityType == "consignment_snapshot");
}

void checkOfflinePreviousState(const OfflineCommitPlan& plan, const OfflineReadRows& rows) {
    for (std::size_t i = 0; i < plan.writes.size(); ++i) {
        const auto& write = *plan.writes[i];
        if (!write.precondition) {
            if (i > 0) refuse("Additional local projections require a previous-state check.");
            continue;
        }
        const auto& row = rows.at(write.key());
        const auto& expected = write.precondition->expected;
        if (!expected ? row.has_value() : (!row || !sameState(*expected, write, *row))) {
            throw OfflineProjectionChangedException();
        }
    }
}

void checkOfflineCausalKeys(const std::vector<std::string>& keys) {
    if (keys.size() > kMaxCausalKeys || std::set<std::string>(keys.begin(), keys.end()).size() != keys.size()) {
        refuse("Offline causal tail key is invalid.");
    }
    for (const auto& key : keys) {
        if (!trimmedWithin(key, 220)) refuse("Offline causal tail key is invalid.");
    }
}

void checkOfflineEntityScope(const OfflineEntityCausalTail& tail, const std::vector<std::string>& causalKeys) {
    const auto scopeLength = utf16Length(tail.scopeKey);
    bool valid = scopeLength >= 1 && scopeLength <= 220 &&
                 std::find(causalKeys.begin(), causalKeys.end(), tail.scopeKey) == causalKeys.end();
    for (const auto& key : tail.entityKeys) {
        const auto length = utf16Length(key);
        valid = valid && length >= 1 && length <= 160;
    }
    if (!valid) refuse("Offline entity causal scope is invalid.");
}

OfflineEntityTails parseOfflineEntityTails(const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) throw core::FormatError("Stored offline entity causal tails are invalid.");
    OfflineEntityTails tails;
    tails.reserve(json.size());
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) throw core::FormatError("Stored offline entity causal tails are invalid.");
        tails.emplace_back(key, value.get<std::string>());
    }
    return tails;
}

std::vector<std::string> offlineEntityDependencies(
    const OfflineEntityCausalTail& tail, const OfflineEntityTails& tails,
    const std::function<std::optional<OfflineMutationStatus>(const std::string&)>& statusOf) {
    std::vector<std::string> dependencies;
    for (const auto& key : tail.entityKeys) {
        const auto* mutationId = tailOf(tails, key);
        if (!mutationId) continue;
        const auto status = statusOf(*mutationId);
        if (!status || (*status != OfflineMutationStatus::applied && *status != OfflineMutationStatus::replayed)) {
            dependencies.push_back(*mutationId);
        }
    }
    return dependencies;
}

std::vector<std::string> mergeOfflineDependencies(const std::vector<std::string>& intentIds,
                                                  const std::vector<std::string>& causalTails,
                                                  const std::vector<std::string>& entityDependencies) {
    std::vector<std::string> merged;
    merged.reserve(intentIds.size() + causalTails.size() + entityDependencies.size());
    std::unordered_set<std::string> seen;
    for (const auto* list : {&intentIds, &causalTails, &entityDependencies}) {
        for (const auto& id : *list) {
            if (seen.insert(id).second) merged.push_back(id);
        }
    }
    return merged;
}

nlohmann::json offlineActorPayload(const OfflineMutationIntent& intent,
                                   const std::function<std::optional<nlohmann::json>()>& authorityProvider) {
    if (!intent.actorEmployeeId) return intent.payload;
    std::optional<nlohmann::json> authority;
    const auto* own = memberOf(intent.payload, "actorAuthority");
    if (own && own->is_object()) {
        authority = *own;
    } else if (authorityProvider) {
        authority = authorityProvider();
    }
    if (!authority) return intent.payload;
    const auto* employee = memberOf(*authority, "employeeId");
    if (!employee || *employee != nlohmann::json(*intent.actorEmployeeId)) {
        refuse("Offline actor authority does not match the mutation actor.");
    }
    nlohmann::json payload = intent.payload;
    payload["actorAuthority"] = std::move(*authority);
    return payload;
}

void validateOfflineMutation(const OfflineMutationIntent& intent, const std::vector<std::string>& dependencies,
                             std::size_t canonicalPayloadBytes) {
    if (!trimmedWithin(intent.mutationId, 128) || !trimmedWithin(intent.domain, 96) ||
        !trimmedWithin(intent.action, 128) || !trimmedWithin(intent.aggregateType, 96) ||
        !trimmedWithin(intent.aggregateId, 128) || !trimmedWithin(intent.payloadVersion, 96)) {
        refuse("Offline mutation identity is invalid.");
    }
    if (intent.baseVersion && *intent.baseVersion < 0) refuse("Offline mutation base version is invalid.");
    if (dependencies.size() > kMaxDependencies) refuse("Offline mutation dependencies are invalid.");
    std::unordered_set<std::string> seen;
    for (const auto& id : dependencies) {
        if (!seen.insert(id).second || !trimmedWithin(id, 128)) refuse("Offline mutation dependencies are invalid.");
    }
    if (intent.policyRefs.size() > kMaxPolicyRefs) refuse("Offline mutation policy references are invalid.");
    for (const auto& reference : intent.policyRefs) {
        if (!trimmedWithin(reference.type, 96) || !trimmedWithin(reference.id, 128) || reference.version < 1) {
            refuse("Offline mutation policy references are invalid.");
        }
    }
    if (canonicalPayloadBytes > kOfflineMaxPayloadBytes) refuse("Offline mutation payload exceeds 256 KiB.");
}

// Key order does not matter here: the signature covers the canonical text, whose keys are sorted.
nlohmann::json offlineSigningEnvelope(OfflineSigningEnvelopeInput input) {
    const auto& intent = input.intent;
    nlohmann::json policyRefs = nlohmann::json::array();
    for (const auto& reference : intent.policyRefs) {
        policyRefs.push_back({{"type", reference.type}, {"id", reference.id}, {"version", reference.version}});
    }
    nlohmann::json exchange = nlohmann::json::object();
    exchange["mutationId"] = intent.mutationId;
    exchange["sequence"] = input.sequence;
    exchange["domain"] = intent.domain;
    exchange["action"] = intent.action;
    exchange["aggregateType"] = intent.aggregateType;
    exchange["aggregateId"] = intent.aggregateId;
    exchange["baseVersion"] = intent.baseVersion ? nlohmann::json(*intent.baseVersion) : nlohmann::json();
    exchange["happenedAt"] = offlineInstantText(intent.happenedAt);
    exchange["actorEmployeeId"] = intent.actorEmployeeId ? nlohmann::json(*intent.actorEmployeeId) : nlohmann::json();
    exchange["dependencyIds"] = input.dependencies;
    exchange["policyRefs"] = std::move(policyRefs);
    exchange["payloadVersion"] = intent.payloadVersion;
    exchange["payload"] = std::move(input.payload);
    exchange["signingKeyVersion"] = input.signingKeyVersion;
    nlohmann::json persisted = nlohmann::json::object();
    persisted["integrityVersion"] = "offline-persisted-envelope-v2";
    persisted["deviceId"] = input.deviceId;
    persisted["branchId"] = input.branchId;
    persisted["exchangeEnvelope"] = std::move(exchange);
    return persisted;
}

std::string offlineJournalSourceId(const nlohmann::json& payload, const std::string& aggregateId) {
    const auto* upload = memberOf(payload, "uploadId");
    return upload && upload->is_string() ? upload->get<std::string>() : aggregateId;
}

std::optional<std::string> offlineJournalRefundId(const nlohmann::json& payload) {
    const auto* request = memberOf(payload, "request");
    const auto* refund = request ? memberOf(*request, "clientRefundId") : nullptr;
    if (!refund || !refund->is_string()) return std::nullopt;
    return refund->get<std::string>();
}

std::vector<std::pair<std::string, std::string>> offlineCausalBookkeeping(
    const std::vector<std::string>& causalKeys, const std::optional<OfflineEntityCausalTail>& entityTail,
    OfflineEntityTails tails, const std::string& mutationId) {
    std::vector<std::pair<std::string, std::string>> updates;
    updates.reserve(causalKeys.size() + 1);
    for (const auto& key : causalKeys) updates.emplace_back(key, mutationId);
    if (!entityTail) return updates;
    for (const auto& key : entityTail->entityKeys) {
        bool replaced = false;
        for (auto& [entity, tail] : tails) {
            if (entity == key) {
                tail = mutationId;
                replaced = true;
            }
        }
        if (!replaced) tails.emplace_back(key, mutationId);
    }
    nlohmann::ordered_json text = nlohmann::ordered_json::object();
    for (const auto& [entity, tail] : tails) text[entity] = tail;
    updates.emplace_back(entityTail->scopeKey, text.dump());
    return updates;
}

}  // namespace norvek::offline
