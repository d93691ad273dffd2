#include "core/observability/pos_client_error_delivery.h"

#include "core/observability/pos_client_error_reporting.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <qcoro/qcorofuture.h>

using namespace norvek;
using namespace norvek::core;

namespace {

DeviceConnection connection(std::string branchId = "branch-1") {
    DeviceConnection c;
    c.apiKey = "device-key";
    c.apiBaseUrl = "https://api.example.test";
    c.deviceType = "MAIN_POS";
    c.deviceId = "device-1";
    c.businessId = "business-1";
    c.branchId = std::move(branchId);
    return c;
}

PosClientErrorEvent event(int i) {
    return classifyPosClientError("platform_error", "E" + std::to_string(i), "1.3.0", "production",
                                  IsoInstant{std::chrono::seconds{1'767'225'600 + i}});
}

std::vector<PosClientErrorEvent> events(int from, int to) {
    std::vector<PosClientErrorEvent> list;
    for (int i = from; i < to; ++i) list.push_back(event(i));
    return list;
}

std::vector<std::string> typesOf(const std::vector<PosClientErrorEvent>& list) {
    std::vector<std::string> types;
    for (const auto& e : list) types.push_back(e.errorType);
    return types;
}

std::vector<std::string> types(int from, int to) { return typesOf(events(from, to)); }

struct MemoryStore final : PosClientErrorQueueStore {
    QCoro::Task<std::vector<PosClientErrorEvent>> load() override {
        ++loads;
        if (damaged) throw PosClientErrorQueueIntegrityException();
        co_return stored;
    }
    QCoro::Task<void> save(std::vector<PosClientErrorEvent> events) override {
        if (failSaves) throw std::runtime_error("disk full");
        stored = std::move(events);
        co_return;
    }
    QCoro::Task<void> clear() override {
        ++clears;
        stored.clear();
        damaged = false;
        co_return;
    }
    std::vector<PosClientErrorEvent> stored;
    bool damaged = false;
    bool failSaves = false;
    int loads = 0;
    int clears = 0;
};

// Records what it is asked to send; can hold a send open and can refuse.
struct FakeClient final : PosClientErrorClient {
    QCoro::Task<void> report(PosClientErrorEvent e) override {
        sent.push_back(e.errorType);
        if (hold) co_await QFuture<void>(hold->future());
        if (refuse) throw PosClientErrorDeliveryException("Client error evidence was not accepted.");
    }
    std::vector<std::string> sent;
    std::shared_ptr<QPromise<void>> hold;
    bool refuse = false;
};

struct DeliveryTest : ::testing::Test {
    std::map<std::string, std::shared_ptr<MemoryStore>> stores;  // by device scope
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
    PosClientErrorDeliveryCoordinator coordinator{[this](const DeviceConnection& c) {
                                                      auto& store =
                                                          stores[PosClientErrorDeliveryCoordinator::deviceScope(c)];
                                                      if (!store) store = std::make_shared<MemoryStore>();
                                                      return store;
                                                  },
                                                  [this](const DeviceConnection&) { return client; }};

    MemoryStore& store(const DeviceConnection& c = connection()) {
        auto& s = stores[PosClientErrorDeliveryCoordinator::deviceScope(c)];
        if (!s) s = std::make_shared<MemoryStore>();
        return *s;
    }
    void wait(QCoro::Task<void> task) { norvek::testing::waitForResult(std::move(task)); }
};

}  // namespace

TEST_F(DeliveryTest, DeliversRecordedEventsAndEmptiesTheQueueFile) {
    wait(coordinator.bind(connection()));
    wait(coordinator.record(event(1)));
    wait(coordinator.record(event(2)));
    EXPECT_EQ(client->sent, types(1, 3));
    EXPECT_TRUE(coordinator.pendingEvents().empty());
    EXPECT_TRUE(store().stored.empty());
}

TEST_F(DeliveryTest, KeepsAtMostTwentyDroppingTheOldestNotInFlight) {
    // Unbound: nothing is sent, the 21st event pushes out the first.
    for (int i = 0; i < 21; ++i) wait(coordinator.record(event(i)));
    EXPECT_EQ(typesOf(coordinator.pendingEvents()), types(1, 21));
    coordinator.unbind();

    // Bound with the first send held open: the 21st event pushes out the second.
    client->hold = std::make_shared<QPromise<void>>();
    client->hold->start();
    auto bound = coordinator.bind(connection());
    for (int i = 0; i < 20; ++i) coordinator.record(event(100 + i));
    ASSERT_TRUE(coordinator.inFlightEventId().has_value());
    EXPECT_EQ(*coordinator.inFlightEventId(), coordinator.pendingEvents().front().eventId);
    ASSERT_EQ(client->sent, std::vector<std::string>{"E100"});
    ASSERT_EQ(coordinator.pendingEvents().size(), 20u);
    auto last = coordinator.record(event(200));
    auto expected = types(100, 120);
    expected.erase(expected.begin() + 1);
    expected.push_back("E200");
    EXPECT_EQ(typesOf(coordinator.pendingEvents()), expected);
    client->hold->finish();
    client->hold.reset();
    wait(std::move(bound));
    wait(std::move(last));
    wait(coordinator.record(event(201)));
    EXPECT_TRUE(coordinator.pendingEvents().empty());
    EXPECT_EQ(client->sent.size(), 21u) << ::testing::PrintToString(client->sent);
}

TEST_F(DeliveryTest, LoadingMergesStoredThenMemoryKeepingTheNewestTwenty) {
    client->refuse = true;
    store().stored = events(0, 15);
    for (int i = 15; i < 25; ++i) coordinator.record(event(i));
    EXPECT_THROW(wait(coordinator.bind(connection())), PosClientErrorDeliveryException);
    EXPECT_EQ(typesOf(coordinator.pendingEvents()), types(5, 25));
    EXPECT_EQ(typesOf(store().stored), types(5, 25));
    EXPECT_EQ(client->sent, std::vector<std::string>{"E5"});
}

TEST_F(DeliveryTest, AnEventInFileAndMemoryIsKeptOnceInItsStoredPlace) {
    client->refuse = true;
    const auto second = event(2);
    store().stored = {event(1), second};
    coordinator.record(event(3));
    coordinator.record(second);
    EXPECT_THROW(wait(coordinator.bind(connection())), PosClientErrorDeliveryException);
    EXPECT_EQ(typesOf(coordinator.pendingEvents()), (std::vector<std::string>{"E1", "E2", "E3"}));
}

TEST_F(DeliveryTest, ARefusedEventStaysAtTheHeadUntilTheNextRecordOrBind) {
    client->refuse = true;
    wait(coordinator.bind(connection()));
    EXPECT_THROW(wait(coordinator.record(event(1))), PosClientErrorDeliveryException);
    EXPECT_THROW(wait(coordinator.record(event(2))), PosClientErrorDeliveryException);
    EXPECT_EQ(client->sent, (std::vector<std::string>{"E1", "E1"}));
    EXPECT_EQ(typesOf(store().stored), types(1, 3));
    client->refuse = false;
    wait(coordinator.bind(connection()));
    EXPECT_EQ(client->sent, (std::vector<std::string>{"E1", "E1", "E1", "E2"}));
    EXPECT_TRUE(store().stored.empty());
}

TEST_F(DeliveryTest, RebindingTheSameScopeKeepsMemoryAnotherScopeDropsIt) {
    client->refuse = true;
    wait(coordinator.bind(connection()));
    EXPECT_ANY_THROW(wait(coordinator.record(event(1))));
    EXPECT_ANY_THROW(wait(coordinator.bind(connection())));
    EXPECT_EQ(typesOf(coordinator.pendingEvents()), types(1, 2));
    wait(coordinator.bind(connection("branch-2")));
    EXPECT_TRUE(coordinator.pendingEvents().empty());
    // The other scope's file is kept for when it is bound again.
    EXPECT_EQ(typesOf(store().stored), types(1, 2));
}

TEST_F(DeliveryTest, ClearingAnotherScopeLeavesTheBoundOneAlone) {
    client->refuse = true;
    store(connection("branch-2")).stored = events(7, 9);
    wait(coordinator.bind(connection()));
    EXPECT_ANY_THROW(wait(coordinator.record(event(1))));
    wait(coordinator.clearForConnection(connection("branch-2")));
    EXPECT_TRUE(store(connection("branch-2")).stored.empty());
    EXPECT_EQ(typesOf(coordinator.pendingEvents()), types(1, 2));
    EXPECT_EQ(typesOf(store().stored), types(1, 2));
    // Clearing the bound scope unbinds and deletes its file.
    wait(coordinator.clear());
    EXPECT_TRUE(coordinator.pendingEvents().empty());
    EXPECT_TRUE(store().stored.empty());
}

TEST_F(DeliveryTest, ADamagedQueueStopsDeliveryUntilCleared) {
    store().damaged = true;
    wait(coordinator.bind(connection()));
    for (int i = 0; i < 25; ++i) wait(coordinator.record(event(i)));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(coordinator.pendingEvents().size(), 20u);
    wait(coordinator.clear());
    wait(coordinator.bind(connection()));
    wait(coordinator.record(event(30)));
    EXPECT_EQ(client->sent, std::vector<std::string>{"E30"});
}

TEST_F(DeliveryTest, AFailedSaveAfterDeliveryPutsTheEventBackToBeSentAgain) {
    wait(coordinator.bind(connection()));
    store().stored = {};
    // Delivered, but the queue file cannot be rewritten: memory keeps matching the file.
    client->hold = std::make_shared<QPromise<void>>();
    client->hold->start();
    auto recorded = coordinator.record(event(1));
    store().failSaves = true;
    client->hold->finish();
    client->hold.reset();
    wait(std::move(recorded));
    EXPECT_EQ(typesOf(coordinator.pendingEvents()), types(1, 2));
    store().failSaves = false;
    wait(coordinator.bind(connection()));
    EXPECT_EQ(client->sent, (std::vector<std::string>{"E1", "E1"}));
    EXPECT_TRUE(coordinator.pendingEvents().empty());
}

TEST_F(DeliveryTest, TheBridgeHandsReportedErrorsToTheCoordinator) {
    wait(coordinator.bind(connection()));
    const auto installed = PosClientErrorReportingBridge::install(coordinator.reporter());
    reportPosClientError("platform_error", std::runtime_error("x"));
    PosClientErrorReportingBridge::clearIfInstalled(installed);
    // The reporter starts on the caller's turn; this fake sender answers at once.
    EXPECT_EQ(client->sent, std::vector<std::string>{"std.runtime_error"});
}
