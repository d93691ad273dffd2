#include "core/catalog_transport/catalog_definition.h"

#include <gtest/gtest.h>

#include "core/catalog_transport/catalog_validator_token.h"
#include "core/catalog_transport/issued_catalog_core_hash.h"
#include "core/catalog_transport/json_writer.h"
#include "core/common/pos_exception.h"
#include "stock_fixture.h"
#include "support/failure_message.h"

namespace norvek::catalog {
namespace {

using namespace testing;
using norvek::testing::failureMessage;
using norvek::testing::kNoFailure;

const std::string kMac(43, 'A');  // 32 zero bytes
const std::string kOwner(64, 'a');

std::string tokenFor(const ValidatedGraph& graph, int version = 3, const std::string& id = "def1") {
    return "cc" + std::to_string(version) + "." + id + "." + issuedCatalogCoreHash(graph) + "." + kMac;
}

std::string emptyRoles(const std::string& extraField = "", const std::string& products = "[]") {
    std::string role =
        R"({"categories":[],"prepStations":[],"menus":[],"suppliers":[],"modifierGroups":[],"products":)" + products +
        R"(,"combos":[],"priceLists":[],"wholesaleAccounts":[],"inventoryLevels":[])" + extraField + "}";
    return R"({"catalog":)" + role + R"(,"managementCatalog":)" + role + "}";
}

TEST(CatalogValidatorToken, AcceptsOnlyCanonicalTokensOfTheVersion) {
    const std::string core(43, 'Q');
    const std::string coreB = std::string(42, 'A') + "B";  // spare low bits set
    struct Case {
        const char* name;
        std::string token;
        int version;
        bool valid;
    } cases[] = {
        {"v3 token", "cc3.abc_-1." + core + "." + kMac, 3, true},
        {"v2 token", "cc2.abc." + core + "." + kMac, 2, true},
        {"v3 token given for v2", "cc3.abc." + core + "." + kMac, 2, false},
        {"id of 24", "cc3." + std::string(24, 'x') + "." + core + "." + kMac, 3, true},
        {"id of 25", "cc3." + std::string(25, 'x') + "." + core + "." + kMac, 3, false},
        {"core of 42", "cc3.abc." + std::string(42, 'Q') + "." + kMac, 3, false},
        {"core of 44", "cc3.abc." + std::string(44, 'Q') + "." + kMac, 3, false},
        {"core ending in B", "cc3.abc." + coreB + "." + kMac, 3, false},
        {"version 4", "cc3.abc." + core + "." + kMac, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hash = catalogProtocolCoreHash(c.token, c.version);
        EXPECT_EQ(hash.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*hash, core);
        }
    }
    EXPECT_TRUE(validCatalogValidator("cc2.abc." + core + "." + kMac));
    EXPECT_FALSE(catalogValidatorCoreHash("cc3.abc." + core + "." + kMac).has_value());
}

TEST(CatalogDefinition, BuildsOnlyFromCompleteContentMatchingTheToken) {
    const auto good = graphOf(emptyRoles());
    const auto other = graphOf(emptyRoles("", R"([{"id":"p9"}])"));
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* expected;
    } cases[] = {
        {"valid v2", [&] { CatalogDefinition(good, kOwner, tokenFor(good, 2), {.protocolVersion = 2}); }, kNoFailure},
        {"empty owner", [&] { CatalogDefinition(good, "", tokenFor(good, 2)); },
         "Invalid catalog definition identity."},
        {"v3 token for v2", [&] { CatalogDefinition(good, kOwner, tokenFor(good, 3)); },
         "Invalid catalog definition identity."},
        {"version 4", [&] { CatalogDefinition(good, kOwner, tokenFor(good, 3), {.protocolVersion = 4}); },
         "Invalid catalog definition identity."},
        {"one role",
         [&] {
             auto g = graphOf(R"({"catalog":{}})");
             CatalogDefinition(g, kOwner, tokenFor(g, 2));
         },
         "Unknown catalog definition roles."},
        {"eleventh key",
         [&] {
             auto g = graphOf(emptyRoles(R"(,"offers":[])"));
             CatalogDefinition(g, kOwner, tokenFor(g, 2));
         },
         "Incomplete catalog definition."},
        {"products an object",
         [&] {
             auto g = graphOf(emptyRoles("", "{}"));
             CatalogDefinition(g, kOwner, tokenFor(g, 2));
         },
         "Incomplete catalog definition."},
        {"content differs from token", [&] { CatalogDefinition(other, kOwner, tokenFor(good, 2)); },
         "Catalog definition content hash mismatch."},
        {"v3 without branch", [&] { CatalogDefinition(good, kOwner, tokenFor(good, 3), {.protocolVersion = 3}); },
         "Missing v3 branch."},
        {"v3 with branch",
         [&] {
             auto g = graphOf(catalogue());
             CatalogDefinition(g, kOwner, tokenFor(g, 3), {.protocolVersion = 3, .stockBranchId = "b1"});
         },
         kNoFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<core::FormatError>(c.build), c.expected);
    }
}

TEST(CatalogDefinition, ReissuesOnlyUnderTheSameCore) {
    const auto graph = graphOf(emptyRoles());
    const CatalogDefinition definition(graph, kOwner, tokenFor(graph, 2, "first"));
    const auto reissued = definition.retainVerifiedGraph(tokenFor(graph, 2, "second"), std::string(64, 'f'));
    EXPECT_EQ(reissued.validator(), tokenFor(graph, 2, "second"));
    EXPECT_EQ(reissued.snapshotMac(), std::string(64, 'f'));
    EXPECT_EQ(reissued.graph().identity(), graph.identity());
    const auto otherCore = tokenFor(graphOf(emptyRoles("", R"([1])")), 2);
    EXPECT_EQ(failureMessage<core::FormatError>([&] { definition.retainVerifiedGraph(otherCore); }),
              "Retained catalog definition identity changed.");
    EXPECT_EQ(
        failureMessage<core::FormatError>([&] { definition.retainVerifiedGraph(std::nullopt, std::string(64, 'F')); }),
        "Retained catalog definition identity changed.");
}

TEST(CatalogDefinition, OpensCurrentOnlyWithTheMatchingStockAuthority) {
    const auto plain = graphOf(emptyRoles());
    const CatalogDefinition v2(plain, kOwner, tokenFor(plain, 2));
    const auto stocked = graphOf(catalogue());
    const CatalogDefinition v3(stocked, kOwner, tokenFor(stocked, 3), {.protocolVersion = 3, .stockBranchId = "b1"});
    const auto overlayValue = CatalogStockOverlayV3::parse(decodeJsonText(overlay()), "b1");
    EXPECT_EQ(encodeJsonText(v2.openCurrent(nullptr)), encodeJsonText(decodeJsonText(emptyRoles())));
    EXPECT_EQ(failureMessage<core::FormatError>([&] { v2.openCurrent(&overlayValue); }),
              "Missing current v3 stock authority.");
    EXPECT_EQ(failureMessage<core::FormatError>([&] { v3.openCurrent(nullptr); }),
              "Missing current v3 stock authority.");
    EXPECT_EQ(failureMessage<core::FormatError>([&] { v3.openCurrent(&overlayValue); }), kNoFailure);
}

}  // namespace
}  // namespace norvek::catalog
