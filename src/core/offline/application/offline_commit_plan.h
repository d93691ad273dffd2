#pragma once

#include "core/offline/domain/offline_mutation_intent.h"
#include "core/offline/domain/offline_mutation_status.h"
#include "core/offline/domain/offline_projection_record.h"
#include "core/offline/domain/offline_projection_write.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The decisions of an offline commit that need neither the database nor the keys, each in the
// order the commit takes them, so they are tested on plain values.
namespace norvek::offline {

// The canonical payload text's limit in UTF-8 bytes.
inline constexpr std::size_t kOfflineMaxPayloadBytes = 262'144;

// Entity key -> id of the last mutation committed for it, in stored order.
using OfflineEntityTails = std::vector<std::pair<std::string, std::string>>;

// What one commit reads and writes, fixed before anything is read.
struct OfflineCommitPlan {
    // The primary write first, then the additional ones in order; they point into the caller's values.
    std::vector<const OfflinePlainProjectionWrite*> writes;
    // causalTailKey, then causalTailKeys.
    std::vector<std::string> causalKeys;
    // The causal keys, then the entity scope key when there is one.
    std::vector<std::string> metadataKeys;
    // The rows a previous-state check or the stock journal needs, each key once.
    std::vector<const OfflinePlainProjectionWrite*> rowsToRead;

    static OfflineCommitPlan of(const OfflinePlainProjectionWrite& primary,
                                const std::vector<OfflinePlainProjectionWrite>& additional,
                                const std::optional<std::string>& causalTailKey,
                                const std::vector<std::string>& causalTailKeys,
                                const std::optional<OfflineEntityCausalTail>& entityTail);
};

// Stock changes of these projections go into the physical inventory journal.
bool isJournalledProjection(const OfflinePlainProjectionWrite& write);

// Rows read for the plan, by projection key; a missing row is none.
using OfflineReadRows = std::map<std::string, std::optional<OfflineProjectionRecord>>;

// Every write but the primary needs a precondition, and each must still hold.
void checkOfflinePreviousState(const OfflineCommitPlan& plan, const OfflineReadRows& rows);

// Repeats, more than 20, untrimmed, empty or longer than 220: "Offline causal tail key is invalid."
void checkOfflineCausalKeys(const std::vector<std::string>& keys);

// "Offline entity causal scope is invalid." unless the scope and its entity keys are well formed.
void checkOfflineEntityScope(const OfflineEntityCausalTail& tail, const std::vector<std::string>& causalKeys);

// The JSON object of texts kept under an entity scope key; FormatError otherwise.
OfflineEntityTails parseOfflineEntityTails(const std::string& text);

// The tail mutations of the scope's entities that are not settled yet, in entity-key order.
// `statusOf` answers none for a mutation without an outbox row.
std::vector<std::string> offlineEntityDependencies(
    const OfflineEntityCausalTail& tail, const OfflineEntityTails& tails,
    const std::function<std::optional<OfflineMutationStatus>(const std::string&)>& statusOf);

// The intent's ids, the causal tails, the entity dependencies: each id once, at its first place.
std::vector<std::string> mergeOfflineDependencies(const std::vector<std::string>& intentIds,
                                                  const std::vector<std::string>& causalTails,
                                                  const std::vector<std::string>& entityDependencies);

// The payload as stored: with the actor's authority added when one is found for the actor.
nlohmann::json offlineActorPayload(const OfflineMutationIntent& intent,
                                   const std::function<std::optional<nlohmann::json>()>& authorityProvider);

// The intent's limits, in order; the first that fails is the message.
void validateOfflineMutation(const OfflineMutationIntent& intent, const std::vector<std::string>& dependencies,
                             std::size_t canonicalPayloadBytes);

// What the signature covers: the exchange envelope inside the persisted envelope, built once.
// The payload is moved in.
struct OfflineSigningEnvelopeInput {
    const OfflineMutationIntent& intent;
    std::int64_t sequence;
    const std::vector<std::string>& dependencies;
    nlohmann::json payload;
    std::int64_t signingKeyVersion;
    const std::string& deviceId;
    const std::string& branchId;
};
nlohmann::json offlineSigningEnvelope(OfflineSigningEnvelopeInput input);

// The journal's source: the payload's "uploadId" when it is a text, else the aggregate id.
std::string offlineJournalSourceId(const nlohmann::json& payload, const std::string& aggregateId);
// The payload's request.clientRefundId when it is a text.
std::optional<std::string> offlineJournalRefundId(const nlohmann::json& payload);

// The metadata a commit writes: every causal key to the mutation, and the scope's tails with
// each of its entities moved to the mutation (new entities appended).
std::vector<std::pair<std::string, std::string>> offlineCausalBookkeeping(
    const std::vector<std::string>& causalKeys, const std::optional<OfflineEntityCausalTail>& entityTail,
    OfflineEntityTails tails, const std::string& mutationId);

}  // namespace norvek::offline
