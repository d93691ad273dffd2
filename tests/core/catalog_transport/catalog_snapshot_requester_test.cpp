#include "core/catalog_transport/catalog_snapshot_requester.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/catalog_transport/catalog_definition_base_changed.h"
#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/issued_catalog_core_hash.h"
#include "core/catalog_transport/json_writer.h"
#include "stock_fixture.h"

namespace norvek::catalog {
namespace {

using namespace testing;

const std::string kOwner(64, 'a');
const std::string kMac(43, 'A');

std::string token(const std::string& id) {
    return "cc3." + id + "." + issuedCatalogCoreHash(graphOf(catalogue())) + "." + kMac;
}

std::string reuseReply() {
    return R"({"ok":true,"data":{"catalog":{},"managementCatalog":{},"settings":{"tax":15}},"catalogDefinition":{"format":"norvek-catalog-core","version":3,"fields":"two-role-ten-fields-static-stock-v1","mode":"reuse","validator":")" +
           token("next") + R"(","basedOnValidator":")" + token("held") + R"("},"catalogStock":)" + overlay() + "}";
}

std::string completeReply() {
    const std::string bare =
        R"({"categories":[],"prepStations":[],"menus":[],"suppliers":[],"modifierGroups":[],"products":[],"combos":[],"priceLists":[],"wholesaleAccounts":[],"inventoryLevels":[]})";
    return R"({"ok":true,"data":{"catalog":)" + bare + R"(,"managementCatalog":)" + bare + "}}";
}

class FakeSource : public CatalogSnapshotSource {
public:
    bool ownerCurrent = true;
    SnapshotRevision revision = std::make_shared<int>(1);
    std::optional<CatalogDefinition> held;
    std::deque<CatalogSnapshotReply> replies;
    std::vector<CatalogSnapshotRequest> requests;
    bool moveRevisionOnFirstSend = false;

    bool ownerIsCurrent() override { return ownerCurrent; }
    std::string owner() override { return kOwner; }
    std::string branchId() override { return "b1"; }
    SnapshotRevision currentRevision() override { return revision; }
    QCoro::Task<std::optional<CatalogDefinition>> loadHeldDefinition() override {
        std::optional<CatalogDefinition> copy = held;  // g++ 12 moves from a member named in co_return
        co_return copy;
    }
    std::optional<std::string> entityTag() override { return std::string("\"etag-1\""); }
    QCoro::Task<CatalogSnapshotReply> send(CatalogSnapshotRequest request) override {
        requests.push_back(request);
        if (moveRevisionOnFirstSend && requests.size() == 1) revision = std::make_shared<int>(2);
        if (replies.empty()) co_return CatalogSnapshotReply{599, std::nullopt, "unexpected request"};
        auto reply = replies.front();
        replies.pop_front();
        co_return reply;
    }
};

std::shared_ptr<FakeSource> sourceHoldingTheDefinition() {
    auto source = std::make_shared<FakeSource>();
    source->held =
        CatalogDefinition(graphOf(catalogue()), kOwner, token("held"),
                          {.protocolVersion = 3, .snapshotMac = std::string(64, 'e'), .stockBranchId = "b1"});
    return source;
}

const std::optional<std::string> kMarker = std::string("json-dag-v1");

CatalogSnapshotReply dagReply(const std::string& json) {
    return {200, kMarker, graphDocumentJson(encodeCurrentGraph(decodeJsonText(json)))};
}

// waitFor cannot carry exceptions, so outcomes are caught inside the coroutine.
QCoro::Task<std::string> run(std::shared_ptr<FakeSource> source, CatalogRequester requester, bool conditional) {
    try {
        auto outcome = co_await requestCatalogSnapshot(source, requester, conditional);
        co_return outcome.data ? encodeJsonText(*outcome.data) : std::string("not modified");
    } catch (const core::PosException& e) {
        co_return std::string(e.what());
    }
}

QCoro::Task<std::string> runConditionalOnce(std::shared_ptr<FakeSource> source) {
    try {
        co_await requestConditionalCatalog(source, CatalogRequester::deviceSync, std::make_shared<int>(0));
        co_return std::string("resolved");
    } catch (const CatalogDefinitionBaseChanged& e) {
        co_return std::string("base changed: ") + e.what();
    } catch (const core::FormatError& e) {
        co_return std::string(e.what());
    }
}

TEST(CatalogSnapshotRequester, ConditionalReuseAnnouncesTheSealedDefinition) {
    auto source = sourceHoldingTheDefinition();
    source->replies.push_back(dagReply(reuseReply()));
    auto probe = sourceHoldingTheDefinition();
    probe->replies.push_back(dagReply(reuseReply()));
    EXPECT_EQ(QCoro::waitFor(runConditionalOnce(probe)), "resolved");
    const auto data = QCoro::waitFor(run(source, CatalogRequester::deviceSync, true));
    EXPECT_NE(data.find(R"("settings":{"tax":15})"), std::string::npos);
    ASSERT_EQ(source->requests.size(), 1u);
    const auto& headers = source->requests[0].headers;
    EXPECT_NE(std::find(headers.begin(), headers.end(),
                        std::pair<std::string, std::string>{"X-Norvek-Known-Catalog-Core", token("held")}),
              headers.end());
    EXPECT_NE(std::find(headers.begin(), headers.end(),
                        std::pair<std::string, std::string>{"X-Norvek-Settings-Transport", "json-dag-v1"}),
              headers.end());
}

TEST(CatalogSnapshotRequester, MovedSnapshotRaisesBaseChangedAndIsRepeatedComplete) {
    auto source = sourceHoldingTheDefinition();
    source->moveRevisionOnFirstSend = true;
    source->replies.push_back(dagReply(reuseReply()));
    EXPECT_EQ(QCoro::waitFor(runConditionalOnce(source)), "base changed: The authenticated catalog base changed.");

    auto again = sourceHoldingTheDefinition();
    again->moveRevisionOnFirstSend = true;
    again->replies.push_back(dagReply(reuseReply()));
    again->replies.push_back({200, std::nullopt, completeReply()});
    EXPECT_EQ(QCoro::waitFor(run(again, CatalogRequester::deviceSync, true)),
              encodeJsonText(decodeJsonText(completeReply()).asMap()->get("data")));
    ASSERT_EQ(again->requests.size(), 2u);
    EXPECT_TRUE(again->requests[0].conditional);
    EXPECT_FALSE(again->requests[1].conditional);
}

TEST(CatalogSnapshotRequester, AnswersEachStatusAsTheRequesterMust) {
    struct Case {
        const char* name;
        CatalogRequester requester;
        bool conditional;
        std::vector<CatalogSnapshotReply> replies;
        std::string expected;
    } cases[] = {
        {"304 then complete",
         CatalogRequester::deviceSync,
         true,
         {{304, std::nullopt, ""}, {200, std::nullopt, completeReply()}},
         encodeJsonText(decodeJsonText(completeReply()).asMap()->get("data"))},
        {"repeat answered 304 in device sync",
         CatalogRequester::deviceSync,
         true,
         {{304, std::nullopt, ""}, {304, std::nullopt, ""}},
         "Full catalog retry returned HTTP304."},
        {"repeat answered 204 in the catalogue client",
         CatalogRequester::catalogClient,
         true,
         {{204, std::nullopt, ""}, {204, std::nullopt, ""}},
         "Full catalog retry returned HTTP204."},
        {"complete answered 500",
         CatalogRequester::deviceSync,
         false,
         {{500, std::nullopt, "{}"}},
         "Full catalog retry requires HTTP200."},
        {"complete with an entity tag answered 304",
         CatalogRequester::deviceSync,
         false,
         {{304, std::nullopt, ""}},
         "not modified"},
        {"marker on the reply of a complete request",
         CatalogRequester::deviceSync,
         false,
         {{200, std::string("json-dag-v2"), "{}"}},
         "Unsupported settings transport."},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = sourceHoldingTheDefinition();
        source->replies.assign(c.replies.begin(), c.replies.end());
        EXPECT_EQ(QCoro::waitFor(run(source, c.requester, c.conditional)), c.expected);
    }
}

TEST(CatalogSnapshotRequester, OwnerChangeEndsTheRequest) {
    auto source = sourceHoldingTheDefinition();
    source->ownerCurrent = false;
    EXPECT_EQ(QCoro::waitFor(run(source, CatalogRequester::deviceSync, true)), "The catalog sync owner changed.");
    EXPECT_EQ(QCoro::waitFor(run(source, CatalogRequester::catalogClient, true)),
              "The sales catalog owner changed before processing.");
    EXPECT_TRUE(source->requests.empty());
}

}  // namespace
}  // namespace norvek::catalog
