#include "core/catalog_transport/catalog_stock_overlay_v3.h"

#include <gtest/gtest.h>

#include "core/catalog_transport/json_writer.h"
#include "core/catalog_transport/static_stock_core_v3.h"
#include "core/common/pos_exception.h"
#include "stock_fixture.h"
#include "support/failure_message.h"

namespace norvek::catalog {
namespace {

using namespace testing;
using norvek::testing::failureMessage;
using norvek::testing::kNoFailure;

constexpr const char* kInvalid = "Invalid v3 stock overlay; complete recovery required.";

std::string dynamicWith(const std::string& onHand, const std::string& exact, const std::string& version,
                        const std::string& updatedAt) {
    return R"("onHand":)" + onHand + (exact.empty() ? "" : R"(,"onHandExact":")" + exact + "\"") + R"(,"version":)" +
           version + R"(,"updatedAt":")" + updatedAt + "\"";
}

TEST(CatalogStockOverlayV3, ChecksEveryRow) {
    const std::string ts = "2024-05-02T10:00:00.000Z";
    struct Case {
        const char* name;
        std::string rows;
        const char* expected;
    } cases[] = {
        {"exact 12.50 for 12.5", "[" + row("L1", "p1", dynamicWith("12.5", "12.50", "3", ts)) + "]", kNoFailure},
        {"exact 12.50 for 12.49", "[" + row("L1", "p1", dynamicWith("12.49", "12.50", "3", ts)) + "]", kInvalid},
        {"exact 1e3", "[" + row("L1", "p1", dynamicWith("1000", "1e3", "3", ts)) + "]", kInvalid},
        {"no milliseconds", "[" + row("L1", "p1", dynamicWith("1", "", "3", "2024-05-01T09:30:00Z")) + "]", kInvalid},
        {"offset instead of Z", "[" + row("L1", "p1", dynamicWith("1", "", "3", "2024-05-01T09:30:00.000+00:00")) + "]",
         kInvalid},
        {"February 30th", "[" + row("L1", "p1", dynamicWith("1", "", "3", "2024-02-30T09:30:00.000Z")) + "]", kInvalid},
        {"version 3.0", "[" + row("L1", "p1", dynamicWith("1", "", "3.0", ts)) + "]", kNoFailure},
        {"version 3.5", "[" + row("L1", "p1", dynamicWith("1", "", "3.5", ts)) + "]", kInvalid},
        {"version -1", "[" + row("L1", "p1", dynamicWith("1", "", "-1", ts)) + "]", kInvalid},
        {"version 2^53", "[" + row("L1", "p1", dynamicWith("1", "", "9007199254740992", ts)) + "]", kInvalid},
        {"version missing", "[" + row("L1", "p1", R"("onHand":1,"updatedAt":")" + ts + "\"") + "]", kInvalid},
        {"two rows for one product", "[" + row("L1", "p1") + "," + row("L9", "p1") + "]", kInvalid},
        {"same id twice", "[" + row("L1", "p1") + "," + row("L1", "p2") + "]", kInvalid},
        {"unknown member", "[" + row("L1", "p1", dynamicWith("1", "", "3", ts) + R"(,"note":"x")") + "]", kInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<core::FormatError>([&] {
                      CatalogStockOverlayV3::parse(decodeJsonText(overlay(c.rows, R"(["L1"])", R"(["L1"])")), "b1");
                  }),
                  c.expected);
    }
}

TEST(CatalogStockOverlayV3, RefusesAnotherBranchOrAnUnknownRootId) {
    EXPECT_EQ(failureMessage<core::FormatError>([] { CatalogStockOverlayV3::parse(decodeJsonText(overlay()), "b2"); }),
              kInvalid);
    EXPECT_EQ(failureMessage<core::FormatError>([] {
                  CatalogStockOverlayV3::parse(
                      decodeJsonText(overlay(std::string("[") + row("L1", "p1") + "]", R"(["L7"])")), "b1");
              }),
              kInvalid);
    EXPECT_EQ(failureMessage<core::FormatError>([] { CatalogStockOverlayV3::parse(decodeJsonText(overlay()), "b1"); }),
              kNoFailure);
}

TEST(StaticStockCoreV3, HydratesLevelsFromTheOverlay) {
    StaticStockCoreV3 core(graphOf(catalogue()), "b1");
    const auto current = core.hydrate(CatalogStockOverlayV3::parse(decodeJsonText(overlay()), "b1"));
    auto catalog = current->get("catalog").asMap();
    // Root list follows the overlay's order; product lists drop "version", variant lists keep it.
    auto rootList = catalog->get("inventoryLevels").asList();
    ASSERT_EQ(rootList->length(), 2u);
    EXPECT_EQ(rootList->at(0).asMap()->get("id").asString(), "L3");
    EXPECT_EQ(rootList->at(0).asMap()->get("version").asInt(), 3);
    auto product = catalog->get("products").asList()->at(0).asMap();
    auto productLevel = product->get("inventoryLevels").asList()->at(0).asMap();
    EXPECT_FALSE(productLevel->containsKey("version"));
    EXPECT_EQ(productLevel->get("onHandExact").asString(), "12.50");
    EXPECT_EQ(product->get("name").asString(), "Tea");
    auto variantLevel = product->get("variants")
                            .asList()
                            ->at(0)
                            .asMap()
                            ->get("inventoryProduct")
                            .asMap()
                            ->get("inventoryLevels")
                            .asList()
                            ->at(0)
                            .asMap();
    EXPECT_TRUE(variantLevel->containsKey("version"));
}

TEST(StaticStockCoreV3, RefusesOverlaysThatDoNotFit) {
    StaticStockCoreV3 core(graphOf(catalogue()), "b1");
    const std::string allRows = "[" + row("L1", "p1") + "," + row("L2", "ip1") + "," + row("L3", "p3") + "]";
    auto changedStatic = row("L1", "p1");
    changedStatic.replace(changedStatic.find("\"reorderPoint\":5"), 16, "\"reorderPoint\":6");
    struct Case {
        const char* name;
        std::string overlayJson;
    } cases[] = {
        {"root order leaves out an id", overlay(allRows, R"(["L3"])")},
        {"row missing for a variant level", overlay("[" + row("L1", "p1") + "," + row("L3", "p3") + "]")},
        {"static part differs", overlay("[" + changedStatic + "," + row("L2", "ip1") + "," + row("L3", "p3") + "]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<core::FormatError>(
                      [&] { core.hydrate(CatalogStockOverlayV3::parse(decodeJsonText(c.overlayJson), "b1")); }),
                  kInvalid);
    }
}

TEST(StaticStockCoreV3, RefusesDefinitionsWithStockOutOfOrder) {
    const auto descending = "[" + staticLevel("L3", "p3") + "," + staticLevel("L1", "p1") + "]";
    const auto strayLevels = std::string(R"([{"id":"c1","inventoryLevels":[]}])");
    auto withDynamic = role(defaultRootLevels());
    withDynamic.replace(withDynamic.find("\"createdAt\""), 0, "\"onHand\":1,");
    struct Case {
        const char* name;
        std::string definition;
        const char* branch;
        const char* expected;
    } cases[] = {
        {"in order", catalogue(), "b1", kNoFailure},
        {"descending root ids", catalogue(role(descending)), "b1", kInvalid},
        {"category carrying levels", catalogue(role(defaultRootLevels(), strayLevels)), "b1", kInvalid},
        {"level with a dynamic member", catalogue(withDynamic), "b1", kInvalid},
        {"other branch", catalogue(), "b2", kInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<core::FormatError>([&] { StaticStockCoreV3(graphOf(c.definition), c.branch); }),
                  c.expected);
    }
}

TEST(ValidateLegacyStockV3, RequiresOnHandWhereLevelsAre) {
    const auto withOnHand = "[" + row("L1", "p1") + "]";
    auto full = catalogue(role(withOnHand));
    // Management role without stock on a product level, but its products carry no levels at all.
    const std::string bare =
        R"({"categories":[],"prepStations":[],"menus":[],"suppliers":[],"modifierGroups":[],"products":[{"id":"p1"}],"combos":[],"priceLists":[],"wholesaleAccounts":[],"inventoryLevels":[]})";
    struct Case {
        const char* name;
        std::string data;
        const char* expected;
    } cases[] = {
        {"no levels on products", R"({"catalog":)" + bare + R"(,"managementCatalog":)" + bare + "}", kNoFailure},
        {"product level without onHand", full, kInvalid},
        {"role missing", R"({"catalog":)" + bare + "}", kInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<core::FormatError>([&] { validateLegacyStockV3(decodeJsonText(c.data)); }),
                  c.expected);
    }
}

}  // namespace
}  // namespace norvek::catalog
