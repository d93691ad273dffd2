#include "core/catalog_transport/conditional_catalog.h"

#include <gtest/gtest.h>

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

const std::string kOwner(64, 'a');
const std::string kMac(43, 'A');

std::string token(const std::string& id, const std::string& core) { return "cc3." + id + "." + core + "." + kMac; }
std::string coreOfFixture() { return issuedCatalogCoreHash(graphOf(catalogue())); }

std::string block(const std::string& mode, const std::string& validator, const std::string& extra = "") {
    return R"({"format":"norvek-catalog-core","version":3,"fields":"two-role-ten-fields-static-stock-v1","mode":")" +
           mode + R"(","validator":")" + validator + "\"" + extra + "}";
}

// Replacement data: the fixture's roles with one extra member on the sales role, plus settings.
std::string replaceData() {
    auto withOffers = role(defaultRootLevels());
    withOffers.pop_back();
    withOffers += R"(,"offers":[{"id":"o1"}]})";
    return R"({"catalog":)" + withOffers + R"(,"managementCatalog":)" + role(defaultRootLevels()) +
           R"(,"settings":{"tax":15}})";
}

constexpr const char* kReuseData =
    R"({"catalog":{"offers":[{"id":"o1"}]},"managementCatalog":{},"settings":{"tax":15}})";

std::string reply(const std::string& data, const std::string& blockJson, const std::string& stock = overlay()) {
    std::string out = R"({"ok":true,"data":)" + data;
    if (!blockJson.empty()) out += R"(,"catalogDefinition":)" + blockJson;
    if (!stock.empty()) out += R"(,"catalogStock":)" + stock;
    return out + "}";
}

CatalogDefinition heldDefinition(const std::string& id = "held") {
    return CatalogDefinition(graphOf(catalogue()), kOwner, token(id, coreOfFixture()),
                             {.protocolVersion = 3, .stockBranchId = "b1"});
}

JsonData resolve(const std::string& replyJson, const std::optional<CatalogDefinition>& known = std::nullopt,
                 bool negotiated = true) {
    return resolveConditionalCatalogV3(decodeJsonText(replyJson), "b1", known, negotiated, kOwner);
}

TEST(ConditionalCatalog, ReuseGivesTheSameCatalogueAsTheReplacement) {
    const auto replaced = resolve(reply(replaceData(), block("replace", token("r1", coreOfFixture()))));
    const auto reused =
        resolve(reply(kReuseData, block("reuse", token("r2", coreOfFixture()),
                                        R"(,"basedOnValidator":")" + token("held", coreOfFixture()) + "\"")),
                heldDefinition());
    EXPECT_EQ(encodeJsonText(reused), encodeJsonText(replaced));
    // Roles hold the ten fields with stock applied, then the reply's own members.
    auto catalog = reused.asMap()->get("catalog").asMap();
    EXPECT_EQ(catalog->keyList().back(), "offers");
    EXPECT_EQ(catalog->get("inventoryLevels").asList()->at(0).asMap()->get("id").asString(), "L3");

    auto* conditional = dynamic_cast<ConditionalCatalogData*>(reused.asMap().get());
    ASSERT_NE(conditional, nullptr);
    EXPECT_EQ(conditional->definition().validator(), token("r2", coreOfFixture()));
    EXPECT_EQ(encodeJsonText(JsonData(conditional->forkRawReuse())), encodeJsonText(reused));
    auto* replacement = dynamic_cast<ConditionalCatalogData*>(replaced.asMap().get());
    EXPECT_EQ(failureMessage<core::FormatError>([&] { replacement->forkRawReuse(); }), "No retained reuse overlay.");
}

TEST(ConditionalCatalog, RefusesRepliesThatDoNotFitTheRequest) {
    const auto core = coreOfFixture();
    const auto held = heldDefinition();
    const auto basedOnHeld = R"(,"basedOnValidator":")" + token("held", core) + "\"";
    const auto otherCore = issuedCatalogCoreHash(graphOf(R"({"x":1})"));
    auto incomplete = replaceData();
    incomplete.replace(incomplete.find(R"("combos":[],)"), 12, "");
    struct Case {
        const char* name;
        std::string reply;
        bool negotiated;
        const char* expected;
    } cases[] = {
        {"not negotiated", reply(replaceData(), block("replace", token("r1", core))), false,
         "Invalid v3 catalog response."},
        {"cc2 validator", reply(replaceData(), block("replace", "cc2.r1." + core + "." + kMac)), true,
         "Invalid v3 catalog response."},
        {"extra block member", reply(replaceData(), block("replace", token("r1", core), R"(,"x":1)")), true,
         "Invalid v3 catalog response."},
        {"no overlay", reply(replaceData(), block("replace", token("r1", core)), ""), true,
         "Invalid v3 stock overlay; complete recovery required."},
        {"replace with base", reply(replaceData(), block("replace", token("r1", core), basedOnHeld)), true,
         "Unexpected v3 base."},
        {"replace missing a list", reply(incomplete, block("replace", token("r1", core))), true,
         "Incomplete v3 replacement."},
        {"replace with wrong token", reply(replaceData(), block("replace", token("r1", otherCore))), true,
         "Catalog definition content hash mismatch."},
        {"unknown mode", reply(kReuseData, block("patch", token("r1", core))), true, "Unknown v3 mode."},
        {"reuse of an older definition",
         reply(kReuseData, block("reuse", token("r2", core), R"(,"basedOnValidator":")" + token("older", core) + "\"")),
         true, "Missing v3 base."},
        {"reuse under another core", reply(kReuseData, block("reuse", token("r2", otherCore), basedOnHeld)), true,
         "Retained catalog definition identity changed."},
        {"reuse carrying products",
         reply(R"({"catalog":{"products":[]},"managementCatalog":{}})", block("reuse", token("r2", core), basedOnHeld)),
         true, "Ambiguous v3 reuse."},
        {"stock without a block", reply(replaceData(), ""), true, "Unmarked v3 stock."},
        {"plain reply not ok", R"({"ok":false,"data":{}})", true, "Incomplete v3 legacy recovery."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<core::FormatError>([&] { resolve(c.reply, held, c.negotiated); }), c.expected);
    }
}

TEST(ConditionalCatalog, PlainCompleteReplyToAConditionalRequestIsItsDataMap) {
    const auto withStock = catalogue(role("[" + row("L1", "p1") + "]"));
    auto data = withStock;
    // Product levels need "onHand" too in a legacy reply.
    std::string fullRole = role("[" + row("L1", "p1") + "]");
    for (auto pos = fullRole.find(staticLevel("L1", "p1")); pos != std::string::npos;
         pos = fullRole.find(staticLevel("L1", "p1")))
        fullRole.replace(pos, staticLevel("L1", "p1").size(), row("L1", "p1"));
    for (auto pos = fullRole.find(staticLevel("L2", "ip1")); pos != std::string::npos;
         pos = fullRole.find(staticLevel("L2", "ip1")))
        fullRole.replace(pos, staticLevel("L2", "ip1").size(), row("L2", "ip1"));
    const auto complete = R"({"catalog":)" + fullRole + R"(,"managementCatalog":)" + fullRole + "}";
    const auto resolved = resolve(reply(complete, "", ""));
    EXPECT_EQ(dynamic_cast<ConditionalCatalogData*>(resolved.asMap().get()), nullptr);
    EXPECT_EQ(encodeJsonText(resolved), encodeJsonText(decodeJsonText(complete)));
    EXPECT_EQ(failureMessage<core::FormatError>(
                  [&] { validateCompleteCatalogRecovery(decodeJsonText(reply(complete, "", ""))); }),
              kNoFailure);
    EXPECT_EQ(failureMessage<core::FormatError>([&] { resolve(reply(withStock, "", "")); }),
              "Invalid v3 stock overlay; complete recovery required.");
}

TEST(ConditionalCatalog, CompleteRecoveryRefusesProtocolMembersAndGaps) {
    struct Case {
        const char* name;
        std::string reply;
        const char* expected;
    } cases[] = {
        {"with a stock overlay", reply(replaceData(), "", overlay()),
         "A complete legacy recovery cannot contain catalog protocol metadata."},
        {"with a definition block", reply(replaceData(), block("replace", token("r", coreOfFixture())), ""),
         "A complete legacy recovery cannot contain catalog protocol metadata."},
        {"a role missing", reply(R"({"catalog":{}})", "", ""), "Full catalog recovery was incomplete."},
        {"not ok", R"({"ok":false,"data":{}})", "Full catalog recovery was incomplete."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<core::FormatError>([&] { validateCompleteCatalogRecovery(decodeJsonText(c.reply)); }),
                  c.expected);
    }
}

TEST(ConditionalCatalog, VersionTwoResolverAndMetadataHelpers) {
    EXPECT_EQ(failureMessage<core::FormatError>(
                  [&] { resolveConditionalCatalog(decodeJsonText(reply(replaceData(), "")), true, kOwner); }),
              "V3 stock cannot enter the v2 resolver.");
    const auto plain = decodeJsonText(R"({"a":1})");
    EXPECT_TRUE(bindCatalogDefinitionBase(plain, std::make_shared<int>(1), "v", std::nullopt).identical(plain));
    EXPECT_TRUE(preserveCatalogDefinition(plain, plain).identical(plain));

    const auto resolved = resolve(reply(replaceData(), block("replace", token("r1", coreOfFixture()))));
    const SnapshotRevision revision = std::make_shared<int>(7);
    const auto bound = bindCatalogDefinitionBase(resolved, revision, "known", std::string(64, 'c'));
    auto* data = dynamic_cast<ConditionalCatalogData*>(bound.asMap().get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->fields().baseRevision, revision);
    EXPECT_EQ(data->fields().knownValidator, "known");
    const auto rebuilt = preserveCatalogDefinition(bound, decodeJsonText(R"({"catalog":{}})"));
    EXPECT_EQ(dynamic_cast<ConditionalCatalogData*>(rebuilt.asMap().get())->fields().baseRevision, revision);
}

}  // namespace
}  // namespace norvek::catalog
