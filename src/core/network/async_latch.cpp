#include "core/network/async_latch.h"

namespace norvek::core {
namespace {

QCoro::Task<void> openAfter(Clock& clock, std::chrono::milliseconds delay, AsyncLatch latch) {
    co_await clock.sleep(delay);
    latch.open();
}

}  // namespace

AsyncLatch latchAfter(Clock& clock, std::chrono::milliseconds delay) {
    AsyncLatch latch;
    openAfter(clock, delay, latch);  // runs on by itself; the task handle is not needed
    return latch;
}

QCoro::Task<bool> openedWithin(AsyncLatch latch, Clock& clock, std::chrono::milliseconds limit) {
    if (latch.isOpen()) co_return true;
    AsyncLatch first;
    auto inTime = std::make_shared<bool>(false);
    latch.onOpen([first, inTime] {
        if (!first.isOpen()) *inTime = true;
        first.open();
    });
    latchAfter(clock, limit).onOpen([first] { first.open(); });
    co_await first;
    co_return *inTime;
}

}  // namespace norvek::core
