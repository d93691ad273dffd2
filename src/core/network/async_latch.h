#pragma once

#include "core/common/clock.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace norvek::core {

// A one-shot completion that any number of coroutines and callbacks can wait for. Copies
// share one state. Everything runs on the event loop's thread; there is no lock.
class AsyncLatch {
public:
    AsyncLatch() : state_(std::make_shared<State>()) {}

    bool isOpen() const { return state_->open; }

    // Wakes the waiters in the order they started waiting; later calls do nothing.
    void open() const {
        if (state_->open) return;
        state_->open = true;
        auto waiters = std::move(state_->waiters);
        state_->waiters.clear();
        for (auto& waiter : waiters) waiter();
    }

    // Runs `callback` once the latch opens (at once when it already is).
    void onOpen(std::function<void()> callback) const {
        if (state_->open) {
            callback();
            return;
        }
        state_->waiters.push_back(std::move(callback));
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->open; }
            void await_suspend(std::coroutine_handle<> handle) {
                state->waiters.push_back([handle] { handle.resume(); });
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{state_};
    }

private:
    struct State {
        bool open = false;
        std::vector<std::function<void()>> waiters;
    };
    std::shared_ptr<State> state_;
};

// True when `latch` opened before `limit` passed on `clock`; false on the limit. Only the wait
// ends on the limit; whatever opens the latch goes on.
QCoro::Task<bool> openedWithin(AsyncLatch latch, Clock& clock, std::chrono::milliseconds limit);

// A latch that opens after `delay` on `clock`.
AsyncLatch latchAfter(Clock& clock, std::chrono::milliseconds delay);

}  // namespace norvek::core
