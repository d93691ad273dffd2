#pragma once

#include "core/offline/database/offline_async_gate.h"

#include <memory>

namespace norvek::offline {

class OfflineDatabase;

// The handle of an open replica transaction. Work given the handle runs inside that
// transaction; work without it waits until no transaction holds the database, so outside
// statements never slip into an open transaction. A default handle names no transaction.
// Copies share one state; the handle is dead once its transaction ended.
class OfflineTransaction {
public:
    OfflineTransaction() = default;

    bool isOpen() const { return state_ && state_->open; }
    // True when this handle is an open transaction of `database`.
    bool belongsTo(const OfflineDatabase& database) const { return isOpen() && state_->database == &database; }

private:
    friend class OfflineDatabase;
    struct State {
        const OfflineDatabase* database = nullptr;
        int depth = 0;
        bool open = true;
        OfflineAsyncGate nested;  // one nested transaction at a time under this one
    };
    explicit OfflineTransaction(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace norvek::offline
