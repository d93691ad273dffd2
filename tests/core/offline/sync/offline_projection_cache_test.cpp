#include "core/offline/sync/offline_projection_cache.h"

#include "core/offline/offline_replica_fixture.h"

#include <gtest/gtest.h>

using nlohmann::json;
using norvek::testing::waitForResult;

namespace norvek::offline {
namespace {

OfflinePlainProjectionWrite order(std::int64_t version, json data, bool tombstone = false) {
    OfflinePlainProjectionWrite w;
    w.partition = "orders";
    w.entityType = "order";
    w.entityId = "A-17";
    w.version = version;
    w.data = std::move(data);
    w.tombstone = tombstone;
    return w;
}

struct ProjectionCacheTest : ::testing::Test {
    testing::ReplicaFixture replica;
    OfflineCipher cipher{testing::testDeviceKeys().masterKey, testing::testDeviceKeys().version};
    OfflineProjectionCache cache{*replica.database, cipher, "device-1", "branch-1"};

    std::optional<json> read() {
        auto data = waitForResult(replica.runtime->readProjection("orders", "order", "A-17"));
        if (!data) return std::nullopt;
        return data->json();
    }
};

TEST_F(ProjectionCacheTest, NewerOrEqualVersionsReplaceOlderOnesStay) {
    EXPECT_EQ(OfflineProjectionCache::changeIdOf(order(3, {})), "local-cache:orders:order:A-17:3");
    waitForResult(cache.cacheProjection(order(5, {{"state", "five"}})));
    struct Case {
        std::int64_t version;
        const char* state;
        const char* expected;
    } cases[] = {
        {3, "three", "five"},
        {5, "five again", "five again"},
        {6, "six", "six"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        waitForResult(cache.cacheProjection(order(c.version, {{"state", c.state}})));
        ASSERT_TRUE(read().has_value());
        EXPECT_EQ((*read())["state"], c.expected);
    }
    waitForResult(cache.cacheProjection(order(7, {{"state", "gone"}}, true)));
    EXPECT_FALSE(read().has_value());
    EXPECT_EQ(replica.scalar("SELECT tombstone FROM offline_projections WHERE entity_id = 'A-17'"), 1);
}

TEST_F(ProjectionCacheTest, PinnedRowsKeepTheirDataAndRecordOneConflictPerVersion) {
    OfflineMutationIntent intent;
    intent.mutationId = "m-1";
    intent.domain = "orders";
    intent.action = "order.hold_v1";
    intent.aggregateType = "order";
    intent.aggregateId = "A-17";
    intent.happenedAt = offlineInstantFromMicros(1'767'225'600'000'000);
    intent.payloadVersion = "1";
    intent.payload = {{"hold", true}};
    waitForResult(replica.runtime->commit(intent, order(1, {{"state", "local"}})));

    waitForResult(cache.cacheProjection(order(4, {{"state", "server"}})));
    waitForResult(cache.cacheProjection(order(4, {{"state", "server again"}})));
    EXPECT_EQ((*read())["state"], "local");
    EXPECT_EQ(replica.scalar("SELECT COUNT(*) FROM offline_conflicts WHERE status = 'unresolved' AND "
                             "conflict_id = 'change:local-cache:orders:order:A-17:4'"),
              1);
}

}  // namespace
}  // namespace norvek::offline
