#include "features/device_sync/catalog_snapshot_sync.h"

#include <gtest/gtest.h>

#include "features/device_sync/device_sync_exception.h"

namespace norvek::device_sync {
namespace {

class OneReplySource : public catalog::CatalogSnapshotSource {
public:
    explicit OneReplySource(catalog::CatalogSnapshotReply reply) : reply_(std::move(reply)) {}
    bool ownerIsCurrent() override { return true; }
    std::string owner() override { return std::string(64, 'a'); }
    std::string branchId() override { return "b1"; }
    catalog::SnapshotRevision currentRevision() override { return revision_; }
    QCoro::Task<std::optional<catalog::CatalogDefinition>> loadHeldDefinition() override { co_return std::nullopt; }
    std::optional<std::string> entityTag() override { return std::nullopt; }
    QCoro::Task<catalog::CatalogSnapshotReply> send(catalog::CatalogSnapshotRequest) override {
        catalog::CatalogSnapshotReply reply = reply_;
        co_return reply;
    }

private:
    catalog::CatalogSnapshotReply reply_;
    catalog::SnapshotRevision revision_ = std::make_shared<int>(1);
};

QCoro::Task<std::string> run(catalog::CatalogSnapshotReply reply) {
    try {
        co_await syncCatalogSnapshot(std::make_shared<OneReplySource>(std::move(reply)), false);
        co_return std::string("synced");
    } catch (const DeviceSyncException& e) {
        co_return e.userMessage() + " " + e.code();
    }
}

TEST(SyncCatalogSnapshot, ReportsAFinalFormatErrorAsTheSyncFailure) {
    struct Case {
        const char* name;
        catalog::CatalogSnapshotReply reply;
        const char* expected;
    } cases[] = {
        {"refused credential",
         {401, std::nullopt, R"({"ok":false})"},
         "Device authorization was denied. SYNC_AUTHORIZATION_DENIED"},
        {"deactivated", {403, std::nullopt, "{}"}, "Device authorization was denied. SYNC_AUTHORIZATION_DENIED"},
        {"server error", {500, std::nullopt, "{}"}, "Sync response was not valid JSON. SYNC_RESPONSE_INVALID"},
        {"incomplete catalogue",
         {200, std::nullopt, R"({"ok":true,"data":{}})"},
         "Sync response was not valid JSON. SYNC_RESPONSE_INVALID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QCoro::waitFor(run(c.reply)), c.expected);
    }
}

}  // namespace
}  // namespace norvek::device_sync
