#include "core/common/clock.h"

#include <qcoro/qcorotimer.h>

namespace norvek::core {
namespace {

class SystemClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
    QCoro::Task<void> sleep(std::chrono::milliseconds delay) override { co_await QCoro::sleepFor(delay); }
};

}  // namespace

std::int64_t Clock::nowEpochMicros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(now().time_since_epoch()).count();
}

std::int64_t Clock::nowEpochMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

}  // namespace norvek::core
