#include "features/device_sync/device_sync_local_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/issued_catalog_core_hash.h"
#include "core/catalog_transport/json_text.h"
#include "features/device_sync/catalog_definition_owner.h"

namespace norvek::device_sync {
namespace {

core::DeviceConnection connection() {
    return {.apiKey = "key-1",
            .apiBaseUrl = "https://api.example.test",
            .deviceType = "MAIN_POS",
            .deviceId = "d1",
            .businessId = "biz",
            .branchId = "b1",
            .credentialVersion = 1};
}

catalog::CatalogDefinition definitionFor(const core::DeviceConnection& c) {
    const std::string role =
        R"({"categories":[],"prepStations":[],"menus":[],"suppliers":[],"modifierGroups":[],"products":[{"id":"p1","inventoryLevels":[],"variants":[]}],"combos":[],"priceLists":[],"wholesaleAccounts":[],"inventoryLevels":[]})";
    auto graph = catalog::encodeCurrentGraph(
        catalog::decodeJsonText(R"({"catalog":)" + role + R"(,"managementCatalog":)" + role + "}"));
    const auto token = "cc3.d." + catalog::issuedCatalogCoreHash(graph) + "." + std::string(43, 'A');
    return catalog::CatalogDefinition(
        graph, catalogDefinitionOwner(c), token,
        {.protocolVersion = 3, .snapshotMac = std::string(64, 'b'), .stockBranchId = "b1"});
}

std::optional<std::string> loadedValidator(DeviceSyncLocalStore& store, const core::DeviceConnection& c) {
    const auto loaded = QCoro::waitFor(store.loadCurrentCatalogDefinition(c));
    return loaded ? std::optional(loaded->validator()) : std::nullopt;
}

TEST(DeviceSyncLocalStore, LoadsBackOnlyAnIntactDefinitionOfThisOwner) {
    QTemporaryDir dir;
    DeviceSyncLocalStore store(dir.path());
    EXPECT_EQ(loadedValidator(store, connection()), std::nullopt);  // nothing stored yet

    const auto definition = definitionFor(connection());
    store.storeCatalogDefinition(connection(), definition);
    const auto loaded = QCoro::waitFor(store.loadCurrentCatalogDefinition(connection()));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->validator(), definition.validator());
    EXPECT_EQ(loaded->snapshotMac(), definition.snapshotMac());
    EXPECT_EQ(loaded->stockBranchId(), "b1");

    // The same credential under another device id is another owner.
    EXPECT_EQ(loadedValidator(store, connection().copyWith({.deviceId = std::optional<std::string>("d2")})),
              std::nullopt);
    auto withoutBusiness = connection();
    withoutBusiness.businessId.reset();
    EXPECT_EQ(loadedValidator(store, withoutBusiness), std::nullopt);

    // A changed graph file no longer matches its sealed record.
    for (const auto& name : QDir(dir.path()).entryList({"*.dag.json"})) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        auto bytes = file.readAll();
        bytes.replace("\"p1\"", "\"p2\"");
        file.seek(0);
        file.write(bytes);
    }
    EXPECT_EQ(loadedValidator(store, connection()), std::nullopt);
}

TEST(DeviceSyncLocalStore, RevisionTokensAreReplacedAndBounded) {
    DeviceSyncLocalStore store(QDir::tempPath());
    const auto first = store.revisionFor(connection());
    EXPECT_EQ(store.revisionFor(connection()), first);
    const auto changed = store.noteSnapshotChanged(connection());
    EXPECT_NE(changed, first);
    EXPECT_EQ(store.revisionFor(connection()), changed);
    for (int i = 0; i < 256; ++i) store.revisionFor(connection().copyWith({.credentialVersion = 100 + i}));
    // The oldest connection's token was dropped: it gets a new one.
    EXPECT_NE(store.revisionFor(connection()), changed);
}

}  // namespace
}  // namespace norvek::device_sync
