#include "features/device_sync/device_sync_snapshot_source.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/catalog_transport/json_writer.h"
#include "features/device_sync/catalog_snapshot_sync.h"
#include "support/backoffice_sim_fixture.h"
#include "support/wait_for_result.h"

namespace norvek::device_sync {
namespace {

class DeviceSyncSnapshotSourceTest : public testing::BackofficeSimTest {
protected:
    core::DeviceConnection connection() const {
        return {.apiKey = "key-1",
                .apiBaseUrl = baseUrl().toString().toStdString(),
                .deviceType = "MAIN_POS",
                .deviceId = "d1",
                .businessId = "biz",
                .branchId = "b1",
                .credentialVersion = 4};
    }

    QTemporaryDir dir_;
    DeviceSyncLocalStore store_{dir_.path()};
    core::DeviceHttpTransport transport_;
};

#define NORVEK_EMPTY_ROLE \
    R"({"categories":[],"prepStations":[],"menus":[],"suppliers":[],"modifierGroups":[],"products":[],"combos":[],"priceLists":[],"wholesaleAccounts":[],"inventoryLevels":[]})"
constexpr const char* kData = R"({"catalog":)" NORVEK_EMPTY_ROLE R"(,"managementCatalog":)" NORVEK_EMPTY_ROLE "}";
constexpr const char* kReply =
    R"({"ok":true,"data":{"catalog":)" NORVEK_EMPTY_ROLE R"(,"managementCatalog":)" NORVEK_EMPTY_ROLE "}}";
#undef NORVEK_EMPTY_ROLE

TEST_F(DeviceSyncSnapshotSourceTest, NotModifiedConditionalReplyIsRepeatedAsACompleteRequest) {
    int calls = 0;
    sim().route("GET", "/devices/settings/snapshot", [&](const sim::SimRequest&, sim::BackofficeSim&) {
        if (++calls == 1) return sim::SimResponse::text("", 304);
        return sim::SimResponse::text(kReply);
    });
    auto source = std::make_shared<DeviceSyncSnapshotSource>(connection(), store_, transport_, std::string("\"e1\""));
    const auto outcome = testing::waitForResult(syncCatalogSnapshot(source, true));
    ASSERT_TRUE(outcome.data.has_value());
    EXPECT_EQ(catalog::encodeJsonText(*outcome.data), kData);

    const auto requests = sim().requestsTo("/devices/settings/snapshot");
    ASSERT_EQ(requests.size(), 2);
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("x-api-key"), "key-1");
        EXPECT_EQ(request.header("x-device-type"), "MAIN_POS");
        EXPECT_EQ(request.header("x-device-credential-version"), "4");
        EXPECT_EQ(request.header("x-norvek-settings-transport"), "json-dag-v1");
    }
    EXPECT_EQ(requests[0].header("x-norvek-catalog-definition"), "issued-core-v3");
    EXPECT_TRUE(requests[0].header("if-none-match").isEmpty());  // a conditional request carries no entity tag
    EXPECT_TRUE(requests[1].header("x-norvek-catalog-definition").isEmpty());
}

}  // namespace
}  // namespace norvek::device_sync
