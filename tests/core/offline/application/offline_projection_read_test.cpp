#include "core/offline/application/offline_runtime.h"
#include "core/offline/offline_replica_fixture.h"
#include "support/failure_message.h"

#include <gtest/gtest.h>

using namespace norvek::offline;
using nlohmann::json;
using norvek::offline::testing::ReplicaFixture;
using norvek::testing::failureMessage;
using norvek::testing::kNoFailure;
using norvek::testing::waitForResult;

namespace {

// Stores `text` sealed as the runtime seals projection data.
void store(ReplicaFixture& f, const std::string& partition, const std::string& type, const std::string& id,
           const std::string& text, bool tombstone = false, std::int64_t updatedAt = 100) {
    auto context = f.runtime->context("offline-projection", partition + ":" + type + ":" + id);
    const auto sealed = waitForResult(f.runtime->cipher().encryptString(text, context));
    OfflineProjectionsCompanion row;
    row.partition = partition;
    row.entityType = type;
    row.entityId = id;
    row.version = 1;
    row.encryptedData = sealed.toJson().dump();
    row.tombstone = tombstone;
    row.updatedAt = offlineInstantFromSeconds(updatedAt);
    waitForResult(f.database->offlineProjections().upsert(row));
}

}  // namespace

TEST(OfflineProjectionReads, TombstonesAreRowsWithoutData) {
    ReplicaFixture f;
    store(f, "catalog", "product", "p-1", R"({"name":"Tea"})", true);
    EXPECT_EQ(waitForResult(f.runtime->readProjection("catalog", "product", "p-1")), std::nullopt);
    const auto row = waitForResult(f.database->projection("catalog", "product", "p-1"));
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(row->tombstone);
    EXPECT_EQ(waitForResult(f.runtime->decryptProjection(*row)).json(), json({{"name", "Tea"}}));
    const auto serialized = waitForResult(f.runtime->decryptCatalogProjectionWithSerializedData(*row));
    EXPECT_EQ(serialized.serializedJson, R"({"name":"Tea"})");

    // Sealed under another record id: it does not open.
    auto moved = *row;
    moved.entityId = "p-2";
    EXPECT_THROW(waitForResult(f.runtime->decryptProjection(moved)), std::exception);
}

TEST(OfflineProjectionReads, ListsNewestFirstThenByEntityId) {
    ReplicaFixture f;
    store(f, "sales", "sale", "b", "{}", false, 200);
    store(f, "sales", "sale", "c", "{}", false, 100);
    store(f, "sales", "sale", "a", "{}", false, 200);
    store(f, "sales", "sale", "d", "{}", true, 300);
    store(f, "sales", "note", "e", "{}", false, 50);
    std::vector<std::string> ids;
    for (const auto& record : waitForResult(f.database->projections("sales", std::string("sale"))))
        ids.push_back(record.entityId);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
    ids.clear();
    for (const auto& record : waitForResult(f.database->projections("sales", std::nullopt, true)))
        ids.push_back(record.entityId);
    EXPECT_EQ(ids, (std::vector<std::string>{"d", "a", "b", "c", "e"}));
}

TEST(OfflineProjectionReads, RowsForIdsInBatchesOf250) {
    ReplicaFixture f;
    std::vector<std::string> ids;
    for (int i = 0; i < 251; ++i) ids.push_back("p-" + std::to_string(i));
    EXPECT_EQ(OfflineDatabase::idBatches(ids).size(), 2u);
    EXPECT_EQ(OfflineDatabase::idBatches(ids).back(), (std::vector<std::string>{"p-250"}));
    EXPECT_EQ(OfflineDatabase::idBatches({"p-1", "p-1", "p-2"}),
              (std::vector<std::vector<std::string>>{{"p-1", "p-2"}}));

    store(f, "catalog", "product", "p-0", "{}");
    store(f, "catalog", "product", "p-250", "{}", true);
    store(f, "catalog", "combo", "p-1", "{}");
    store(f, "other", "product", "p-2", "{}");
    std::vector<std::string> found;
    for (const auto& record : waitForResult(f.database->projectionRowsForIds(ids, "product")))
        found.push_back(record.entityId);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"p-0", "p-250"}));
}

TEST(OfflineProjectionReads, DecodingFailuresAndTheSettingsFrame) {
    struct Case {
        const char* name;
        std::string entityId;
        std::string text;
        const char* message;
    } cases[] = {
        {"array instead of object", "device-1", "[1,2]", "Offline projection payload is invalid."},
        {"frame of another version", "device-1", "NORVEK-CATALOG-SETTINGS-DAG2\n{}",
         "Catalog settings projection frame is invalid."},
        {"frame without line feed", "device-1", "NORVEK-CATALOG-SETTINGS-DAG1{}",
         "Catalog settings projection frame is invalid."},
        {"frame under another entity id", "device-2", "NORVEK-CATALOG-SETTINGS-DAG2\n{}", "Invalid JSON."},
        {"framed document that is no graph", "device-1", "NORVEK-CATALOG-SETTINGS-DAG1\n{}", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto message = failureMessage(
            [&] { decodeOfflineProjectionData(c.text, "device-1", c.entityId, "catalog_settings", "configuration"); });
        if (c.message) {
            EXPECT_EQ(message, c.message);
        } else {
            EXPECT_NE(message, kNoFailure);  // the graph check's own failure
        }
    }
    const auto plain =
        decodeOfflineProjectionData(R"({"b":1,"a":2})", "device-1", "device-1", "catalog_settings", "configuration");
    EXPECT_FALSE(plain.isLazy());
    EXPECT_EQ(plain.json(), json({{"a", 2}, {"b", 1}}));

    ReplicaFixture f;
    store(f, "sales", "sale", "s-1", "{}");
    const auto row = waitForResult(f.database->projection("sales", "sale", "s-1"));
    EXPECT_EQ(failureMessage([&] { waitForResult(f.runtime->decryptCatalogProjectionWithSerializedData(*row)); }),
              "partition: Authenticated JSON reuse is only available for catalog projections. (sales)");
}

TEST(OfflineProjectionReads, SnapshotReplicaMarker) {
    const auto syncTime = offlineInstantFromMicros(1'767'225'600'120'000);
    EXPECT_EQ(offlineSnapshotReplicaMarker(std::string(" W/\"7\" "), syncTime), "v3:etag: W/\"7\" ");
    EXPECT_EQ(offlineSnapshotReplicaMarker(std::string("   "), syncTime), "v3:time:2026-01-01T00:00:00.120Z");
    EXPECT_EQ(offlineSnapshotReplicaMarker(std::nullopt, syncTime), "v3:time:2026-01-01T00:00:00.120Z");
}
