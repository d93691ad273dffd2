#include "support/fake_clock.h"

#include <algorithm>

namespace norvek::testing {

FakeClock::FakeClock(TimePoint start) : now_(start) {}

QCoro::Task<void> FakeClock::sleep(std::chrono::milliseconds delay) { co_await Awaiter{this, now_ + delay}; }

void FakeClock::advance(std::chrono::milliseconds step) {
    const TimePoint target = now_ + step;
    while (true) {
        auto due = std::min_element(sleepers_.begin(), sleepers_.end(), [](const Sleeper& a, const Sleeper& b) {
            return a.deadline != b.deadline ? a.deadline < b.deadline : a.order < b.order;
        });
        if (due == sleepers_.end() || due->deadline > target) break;
        const Sleeper woken = *due;
        sleepers_.erase(due);
        now_ = std::max(now_, woken.deadline);
        woken.handle.resume();
    }
    now_ = target;
}

}  // namespace norvek::testing
