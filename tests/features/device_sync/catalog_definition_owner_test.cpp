#include "features/device_sync/catalog_definition_owner.h"

#include <gtest/gtest.h>

#include "core/common/bytes.h"

namespace norvek::device_sync {
namespace {

core::DeviceConnection connection() {
    return {.apiKey = "key-1",
            .apiBaseUrl = "https://api.example.test/",
            .deviceType = "MAIN_POS",
            .deviceId = " d1 ",
            .businessId = "biz",
            .branchId = "b1",
            .credentialVersion = 2};
}

TEST(CatalogDefinitionOwner, IsTheIntegrityTagOfTheOwnerFields) {
    // Written out by hand: the canonical tagged text with keys in code-unit order, keyed by the API key.
    const std::string tagged =
        R"({"deviceType":"MAIN_POS","payload":{"api":"https://api.example.test","branch":"b1","business":"biz",)"
        R"("credentialVersion":2,"device":"d1","localFormatVersion":3,)"
        R"("projection":"norvek-catalog-core/v3/two-role-ten-fields-static-stock-v1","type":"MAIN_POS"},)"
        R"("purpose":"catalog-definition-owner:v3"})";
    const auto expected = core::hexLower(core::hmacSha256(core::bytesOf("key-1"), core::bytesOf(tagged)));
    EXPECT_EQ(catalogDefinitionOwner(connection()), expected);
}

TEST(CatalogDefinitionOwner, ChangesWithEveryOwnerField) {
    const auto base = catalogDefinitionOwner(connection());
    core::DeviceConnectionChanges changes[] = {
        {.branchId = std::optional<std::string>("b2")},
        {.deviceId = std::optional<std::string>("d2")},
        {.deviceType = std::string("MINI_POS")},
        {.credentialVersion = 3},
    };
    for (const auto& change : changes) EXPECT_NE(catalogDefinitionOwner(connection().copyWith(change)), base);
    EXPECT_TRUE(catalogOwnerDataComplete(connection()));
    EXPECT_FALSE(catalogOwnerDataComplete(connection().copyWith({.branchId = std::optional<std::string>()})));
}

}  // namespace
}  // namespace norvek::device_sync
