#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>

namespace norvek::core {

// The time source of all logic, injected so tests can pin and advance it.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    // Completes once `delay` has passed on this clock.
    virtual QCoro::Task<void> sleep(std::chrono::milliseconds delay) = 0;

    std::int64_t nowEpochMicros() const;
    std::int64_t nowEpochMillis() const;

    // The real wall clock, with Qt timers for sleeping.
    static Clock& system();
};

}  // namespace norvek::core
