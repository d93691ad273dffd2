#pragma once

#include "core/common/clock.h"

#include <coroutine>
#include <cstdint>
#include <vector>

namespace norvek::testing {

// A clock that moves only when the test advances it. Sleepers wake in deadline order, and
// `now()` reads each sleeper's deadline while it runs.
class FakeClock final : public core::Clock {
public:
    explicit FakeClock(TimePoint start = TimePoint{std::chrono::seconds{1'767'225'600}});  // 2026-01-01T00:00:00Z

    TimePoint now() const override { return now_; }
    QCoro::Task<void> sleep(std::chrono::milliseconds delay) override;

    void set(TimePoint when) { now_ = when; }
    // Moves time forward, waking every sleeper whose deadline falls within the step.
    void advance(std::chrono::milliseconds step);
    std::size_t sleeperCount() const { return sleepers_.size(); }

private:
    struct Sleeper {
        TimePoint deadline;
        std::uint64_t order;
        std::coroutine_handle<> handle;
    };
    struct Awaiter {
        FakeClock* clock;
        TimePoint deadline;
        bool await_ready() const noexcept { return deadline <= clock->now_; }
        void await_suspend(std::coroutine_handle<> handle) {
            clock->sleepers_.push_back({deadline, clock->nextOrder_++, handle});
        }
        void await_resume() const noexcept {}
    };

    TimePoint now_;
    std::uint64_t nextOrder_ = 0;
    std::vector<Sleeper> sleepers_;
};

}  // namespace norvek::testing
