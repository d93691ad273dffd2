#include "core/offline/application/offline_runtime.h"
#include "core/network/async_latch.h"
#include "core/offline/offline_replica_fixture.h"

#include <gtest/gtest.h>

using namespace norvek::offline;
using norvek::offline::testing::ReplicaFixture;
using norvek::testing::waitForResult;

namespace {

using Action = std::function<QCoro::Task<void>(OfflineTransaction)>;

}  // namespace

TEST(OfflineRuntimeTransactions, RunInTheOrderAskedEvenWhenTheFirstWaits) {
    ReplicaFixture f;
    std::vector<std::string> events;
    norvek::core::AsyncLatch slowWork;
    Action first = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        events.push_back("first starts");
        co_await f.database->writeMetadataText("k", std::string("first"), tx);
        co_await slowWork;
        events.push_back("first ends");
    };
    Action second = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        const auto seen = co_await f.database->metadataText("k", tx);
        events.push_back("second sees " + seen.value_or("nothing"));
    };
    auto one = f.runtime->runTransaction<void>(first);
    auto two = f.runtime->runTransaction<void>(second);
    QTimer::singleShot(20, [&] { slowWork.open(); });
    waitForResult(std::move(one));
    waitForResult(std::move(two));
    EXPECT_EQ(events, (std::vector<std::string>{"first starts", "first ends", "second sees first"}));
}

TEST(OfflineRuntimeTransactions, AFailedTransactionRollsBackAndDoesNotBlockTheNext) {
    ReplicaFixture f;
    Action failing = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        co_await f.database->writeMetadataText("k", std::string("lost"), tx);
        throw std::runtime_error("refused");
    };
    Action next = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        co_await f.database->writeMetadataText("n", std::string("kept"), tx);
    };
    auto one = f.runtime->runTransaction<void>(failing);
    auto two = f.runtime->runTransaction<void>(next);
    EXPECT_THROW(waitForResult(std::move(one)), std::runtime_error);
    waitForResult(std::move(two));
    EXPECT_EQ(waitForResult(f.database->metadataText("k")), std::nullopt);
    EXPECT_EQ(waitForResult(f.database->metadataText("n")), "kept");
}

TEST(OfflineRuntimeTransactions, NestedCallsJoinAndAnEscapingFailureRollsBackTheOuter) {
    ReplicaFixture f;
    bool innerRanInside = false;
    Action inner = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        // Sees the outer transaction's own write at once: it runs inside it, not after it.
        innerRanInside = (co_await f.database->metadataText("outer", tx)) == "written";
        co_await f.database->writeMetadataText("inner", std::string("written"), tx);
        throw std::runtime_error("inner failed");
    };
    Action outer = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        co_await f.database->writeMetadataText("outer", std::string("written"), tx);
        co_await f.runtime->runTransaction<void>(inner, tx);
    };
    EXPECT_THROW(waitForResult(f.runtime->runTransaction<void>(outer)), std::runtime_error);
    EXPECT_TRUE(innerRanInside);
    EXPECT_EQ(waitForResult(f.database->metadataText("outer")), std::nullopt);
    EXPECT_EQ(waitForResult(f.database->metadataText("inner")), std::nullopt);
}

TEST(OfflineRuntimeTransactions, ASecondRuntimeOverAnotherDatabaseQueuesOnItsOwn) {
    ReplicaFixture f;
    auto otherDatabase = waitForResult(OfflineDatabaseFactory::instance().open("fedcba9876543210fedcba9876543210"));
    auto other = f.makeRuntime(otherDatabase);
    std::vector<std::string> events;
    Action onOther = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        EXPECT_FALSE(tx.belongsTo(*f.database));
        co_await otherDatabase->writeMetadataText("k", std::string("other"), tx);
        events.push_back("other");
    };
    Action first = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        co_await other->runTransaction<void>(onOther, tx);
        events.push_back("first");
    };
    waitForResult(f.runtime->runTransaction<void>(first));
    EXPECT_EQ(events, (std::vector<std::string>{"other", "first"}));
    EXPECT_EQ(waitForResult(otherDatabase->metadataText("k")), "other");
    other.reset();
    waitForResult(otherDatabase->close());
}
