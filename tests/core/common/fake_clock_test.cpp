#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

TEST(FakeClock, WakesSleepersInDeadlineOrderAtTheirDeadline) {
    norvek::testing::FakeClock clock;
    const auto start = clock.now();
    std::vector<std::pair<int, std::chrono::milliseconds>> woke;
    auto sleeper = [&](int id, std::chrono::milliseconds delay) -> QCoro::Task<void> {
        co_await clock.sleep(delay);
        woke.emplace_back(id, std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start));
    };
    auto a = sleeper(1, 5000ms);
    auto b = sleeper(2, 1000ms);
    clock.advance(999ms);
    EXPECT_TRUE(woke.empty());
    clock.advance(10s);
    ASSERT_EQ(woke.size(), 2u);
    EXPECT_EQ(woke[0], std::make_pair(2, 1000ms));
    EXPECT_EQ(woke[1], std::make_pair(1, 5000ms));
    EXPECT_EQ(clock.now() - start, 10999ms);
}
