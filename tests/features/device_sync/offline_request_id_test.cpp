#include "features/device_sync/offline_request_id.h"

#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace norvek::device_sync {
namespace {

TEST(OfflineRequestId, CarriesTheTimeAndARisingCounter) {
    norvek::testing::FakeClock clock;  // 2026-01-01T00:00:00Z
    const auto first = nextOfflineRequestId(clock);
    const auto second = nextOfflineRequestId(clock);
    std::smatch a, b;
    const std::regex shape("^pos-1767225600000000-(\\d+)$");
    ASSERT_TRUE(std::regex_match(first, a, shape)) << first;
    ASSERT_TRUE(std::regex_match(second, b, shape)) << second;
    EXPECT_EQ(std::stoull(b[1]), std::stoull(a[1]) + 1);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace norvek::device_sync
