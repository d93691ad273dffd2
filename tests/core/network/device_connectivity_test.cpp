#include "core/network/device_connectivity.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace std::chrono_literals;
using norvek::core::DeviceConnection;
using norvek::core::DeviceConnectivity;
using norvek::core::DeviceConnectivitySnapshot;
using norvek::core::DeviceReachability;

namespace {

// States live for the process: each test pairs its own terminal.
DeviceConnection pairedTill(const std::string& apiKey, int credentialVersion = 1) {
    return DeviceConnection{.apiKey = apiKey,
                            .apiBaseUrl = "https://api.norvek.test",
                            .deviceType = "MAIN_POS",
                            .deviceId = "device-1",
                            .businessId = "business-1",
                            .branchId = "branch-1",
                            .credentialVersion = credentialVersion};
}

const DeviceConnectivitySnapshot::TimePoint kNoon{std::chrono::seconds{1'767'268'800}};

}  // namespace

TEST(DeviceConnectivity, AnOutcomeNeverOverwritesThatOfANewerRequest) {
    const auto till = pairedTill("key-ordering");
    EXPECT_EQ(DeviceConnectivity::stateOf(till).snapshot(), DeviceConnectivitySnapshot{});

    const auto five = DeviceConnectivity::nextRequestNumber();
    const auto six = DeviceConnectivity::nextRequestNumber();
    EXPECT_EQ(six, five + 1);  // numbered in the order the requests started
    DeviceConnectivity::failed(till, six);
    DeviceConnectivity::received(till, five, 200);  // the older request answers late
    EXPECT_EQ(DeviceConnectivity::stateOf(till).snapshot(),
              (DeviceConnectivitySnapshot{DeviceReachability::offline, six, std::nullopt}));

    DeviceConnectivity::received(till, six, 200);  // the same number replaces
    EXPECT_EQ(DeviceConnectivity::stateOf(till).snapshot().reachability, DeviceReachability::online);
}

TEST(DeviceConnectivity, AReplyStatusGivesTheReachability) {
    const auto till = pairedTill("key-statuses");
    struct Case {
        int status;
        DeviceReachability expected;
    } cases[] = {
        {200, DeviceReachability::online},  {204, DeviceReachability::online},    {404, DeviceReachability::online},
        {409, DeviceReachability::online},  {401, DeviceReachability::attention}, {403, DeviceReachability::attention},
        {500, DeviceReachability::offline}, {503, DeviceReachability::offline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto number = DeviceConnectivity::nextRequestNumber();
        DeviceConnectivity::received(till, number, c.status);
        EXPECT_EQ(DeviceConnectivity::stateOf(till).snapshot(),
                  (DeviceConnectivitySnapshot{c.expected, number, std::nullopt}));
    }
    EXPECT_EQ(toString(DeviceReachability::attention), "DeviceReachability.attention");
}

TEST(DeviceConnectivity, TheSyncTimeOnlyMovesForwardAndKeepsTheReachability) {
    const auto till = pairedTill("key-sync");
    const auto number = DeviceConnectivity::nextRequestNumber();
    DeviceConnectivity::received(till, number, 403);
    struct Step {
        const char* name;
        DeviceConnectivitySnapshot::TimePoint reported;
        DeviceConnectivitySnapshot::TimePoint expected;
    } steps[] = {
        {"first sync sets the time", kNoon, kNoon},
        {"earlier is ignored", kNoon - 1s, kNoon},
        {"equal is ignored", kNoon, kNoon},
        {"later moves it", kNoon + 1s, kNoon + 1s},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        DeviceConnectivity::snapshotSynced(till, step.reported);
        EXPECT_EQ(DeviceConnectivity::stateOf(till).snapshot(),
                  (DeviceConnectivitySnapshot{DeviceReachability::attention, number, step.expected}));
    }
    DeviceConnectivity::failed(till, DeviceConnectivity::nextRequestNumber());
    EXPECT_EQ(DeviceConnectivity::stateOf(till).snapshot().syncedAt, kNoon + 1s);  // an outcome keeps it
}

TEST(DeviceConnectivity, ConnectionsWithEqualKeysShareAStateAndOthersDoNot) {
    const auto till = pairedTill("key-separate");
    auto& state = DeviceConnectivity::stateOf(till);
    EXPECT_EQ(&DeviceConnectivity::stateOf(pairedTill("key-separate")), &state);
    EXPECT_EQ(&DeviceConnectivity::stateOf(till.copyWith({.deviceType = "MINI_POS"})), &state);  // not in the key
    struct Case {
        const char* name;
        DeviceConnection other;
    } cases[] = {
        {"credential version", pairedTill("key-separate", 2)},
        {"api key", pairedTill("key-separate-2")},
        {"branch", till.copyWith({.branchId = std::optional<std::string>("branch-2")})},
        {"device", till.copyWith({.deviceId = std::optional<std::string>{}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(&DeviceConnectivity::stateOf(c.other), &state);
    }
}

TEST(DeviceConnectivity, EveryRecordedOutcomeNotifiesObservers) {
    const auto till = pairedTill("key-notify");
    QSignalSpy spy(&DeviceConnectivity::stateOf(till), &norvek::core::DeviceConnectivityState::changed);
    const auto a = DeviceConnectivity::nextRequestNumber();
    const auto b = DeviceConnectivity::nextRequestNumber();
    DeviceConnectivity::received(till, b, 200);
    DeviceConnectivity::received(till, b, 200);  // unchanged reachability still notifies
    DeviceConnectivity::failed(till, a);         // older: ignored, no notice
    DeviceConnectivity::snapshotSynced(till, kNoon);
    EXPECT_EQ(spy.count(), 3);
}
