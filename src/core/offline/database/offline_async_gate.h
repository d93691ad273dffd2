#pragma once

#include <coroutine>
#include <deque>

namespace norvek::offline {

// A first-come first-served lock for coroutines of one thread: `co_await gate.lock()` waits
// until every earlier holder has unlocked. No system lock; call from the owning thread only.
class OfflineAsyncGate {
public:
    bool isLocked() const { return locked_; }

    auto lock() {
        struct Awaiter {
            OfflineAsyncGate* gate;
            bool await_ready() noexcept {
                if (gate->locked_) return false;
                gate->locked_ = true;
                return true;
            }
            void await_suspend(std::coroutine_handle<> handle) { gate->waiters_.push_back(handle); }
            void await_resume() const noexcept {}
        };
        return Awaiter{this};
    }

    // Hands the gate to the next waiter, which resumes at once, or leaves it free.
    void unlock() {
        if (waiters_.empty()) {
            locked_ = false;
            return;
        }
        const auto next = waiters_.front();
        waiters_.pop_front();
        next.resume();
    }

private:
    bool locked_ = false;
    std::deque<std::coroutine_handle<>> waiters_;
};

// Unlocks on scope exit, also when a coroutine unwinds with a failure.
class OfflineGateHold {
public:
    explicit OfflineGateHold(OfflineAsyncGate& gate) : gate_(&gate) {}
    OfflineGateHold(const OfflineGateHold&) = delete;
    OfflineGateHold& operator=(const OfflineGateHold&) = delete;
    ~OfflineGateHold() { release(); }

    // Unlocks now rather than on scope exit.
    void release() {
        if (!gate_) return;
        auto* gate = gate_;
        gate_ = nullptr;
        gate->unlock();
    }

private:
    OfflineAsyncGate* gate_;
};

}  // namespace norvek::offline
