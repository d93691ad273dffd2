#pragma once

#include "core/offline/database/offline_database.h"
#include "core/offline/domain/offline_mutation_record.h"

#include <qcoro/qcorotask.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace norvek::offline {

// The replica's side of sending blocked changes for review: which changes must travel
// together, and what an accepted review changes locally.
class OfflineReviewStore {
public:
    explicit OfflineReviewStore(OfflineDatabase& database) : database_(&database) {}

    // The change and every waiting change that depends on it, transitively, by outbox sequence;
    // none when the change is not waiting for review or any of the set is being sent.
    QCoro::Task<std::optional<std::vector<OfflineMutationRecord>>> reviewResolutionSet(
        std::string mutationId, OfflineTransaction transaction = {});

    // One transaction: the rows go to resolved (applied and replayed rows keep their status),
    // their conflicts close, and the projections they pinned are released: back to the
    // server's kept version at version 0, or removed when the change created the entity.
    QCoro::Task<void> resolveMutationsForReview(std::set<std::string> mutationIds, OfflineTransaction transaction = {});

private:
    OfflineDatabase* database_;
};

}  // namespace norvek::offline
