#include "core/offline/sync/offline_legacy_timestamps.h"

#include "core/offline/sync/offline_exchange_store.h"
#include "support/fake_clock.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>

using nlohmann::json;
using norvek::testing::waitForResult;

namespace norvek::offline {
namespace {

// 2024-03-01T10:00:05Z
const OfflineInstant kStored = offlineInstantFromSeconds(1'709'287'205);

std::vector<std::string> texts(const std::vector<OfflineInstant>& instants) {
    std::vector<std::string> out;
    for (const auto& i : instants) out.push_back(offlineInstantText(i));
    return out;
}

json nested(int depth, const std::string& leaf) {
    json value = leaf;
    for (int i = 0; i < depth; ++i) value = json{{"k", value}};
    return value;
}

TEST(LegacyTimestampCandidates, OnlyExactTextsInTheStoredSecond) {
    struct Case {
        const char* name;
        json payload;
        std::vector<std::string> expected;
    } cases[] = {
        {"milliseconds in the same second", {{"at", "2024-03-01T10:00:05.123Z"}}, {"2024-03-01T10:00:05.123Z"}},
        {"another second", {{"at", "2024-03-01T10:00:06.123Z"}}, {}},
        {"trailing zeros print differently", {{"at", "2024-03-01T10:00:05.120000Z"}}, {}},
        {"microseconds", json::array({"2024-03-01T10:00:05.120001Z"}), {"2024-03-01T10:00:05.120001Z"}},
        {"no fraction part", {{"at", "2024-03-01T10:00:05.000Z"}}, {}},
        {"an offset is not the envelope form", {{"at", "2024-03-01T12:00:05.123+02:00"}}, {}},
        {"repeats count once",
         {{"a", "2024-03-01T10:00:05.5Z"}, {"b", "2024-03-01T10:00:05.500Z"}, {"c", "2024-03-01T10:00:05.500Z"}},
         {"2024-03-01T10:00:05.500Z"}},
        {"depth four is found", nested(4, "2024-03-01T10:00:05.444Z"), {"2024-03-01T10:00:05.444Z"}},
        {"depth five is not", nested(5, "2024-03-01T10:00:05.444Z"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(legacyTimestampCandidates(c.payload, kStored)), c.expected);
    }
}

TEST(LegacyTimestampCandidates, AtMostTwelveTimes) {
    json payload = json::array();
    for (int i = 1; i <= 20; ++i) {
        char text[40];
        std::snprintf(text, sizeof text, "2024-03-01T10:00:05.%03dZ", i);
        payload.push_back(text);
    }
    const auto found = texts(legacyTimestampCandidates(payload, kStored));
    ASSERT_EQ(found.size(), 12u);
    EXPECT_EQ(found.front(), "2024-03-01T10:00:05.001Z");
    EXPECT_EQ(found.back(), "2024-03-01T10:00:05.012Z");
}

class LegacyRecoveryTest : public ::testing::Test {
protected:
    LegacyRecoveryTest()
        : database(QDir(support.path()).filePath("legacy.sqlite").toStdString(), clock), store(database) {
        waitForResult(database.metadataText("warm-up"));
    }
    ~LegacyRecoveryTest() override { waitForResult(database.close()); }

    void row(const std::string& id, std::int64_t sequence, const std::string& status,
             std::optional<std::string> lastError = std::nullopt, std::int64_t happenedAt = 1'767'225'000) {
        SQLite::Database db(database.path(), SQLite::OPEN_READWRITE);
        SQLite::Statement s(
            db,
            "INSERT INTO offline_outbox (mutation_id, sequence, domain, action, aggregate_type, "
            "aggregate_id, happened_at, dependency_ids_json, policy_refs_json, payload_version, "
            "encrypted_payload, fingerprint, signature, status, last_error_code, created_at, updated_at) "
            "VALUES (?, ?, 'sales', 'sale.create', 'sale', ?, ?, '[]', '[]', '1', '{}', 'f', 's', ?, ?, 1, 1)");
        s.bind(1, id);
        s.bind(2, sequence);
        s.bind(3, "agg-" + id);
        s.bind(4, happenedAt);
        s.bind(5, status);
        if (lastError)
            s.bind(6, *lastError);
        else
            s.bind(6);
        s.exec();
    }
    std::string state(const std::string& id) {
        SQLite::Database db(database.path(), SQLite::OPEN_READONLY);
        SQLite::Statement s(db,
                            "SELECT status || '/' || IFNULL(happened_at_microseconds, '-') || '/' || "
                            "IFNULL(last_error_code, '-') FROM offline_outbox WHERE mutation_id = ?");
        s.bind(1, id);
        s.executeStep();
        return s.getColumn(0).getString();
    }

    norvek::testing::TempAppSupport support;
    norvek::testing::FakeClock clock;
    OfflineDatabase database;
    OfflineExchangeStore store;
};

TEST_F(LegacyRecoveryTest, RepairsProvenRowsAndMovesItsCursor) {
    const std::string integrity = OfflineExchangeStore::kIntegrityFailedCode;
    row("pending", 1, "pending");
    row("quarantined", 2, "reviewRequired", integrity);
    row("other-review", 3, "reviewRequired", std::string("OFFLINE_TIMESTAMP_TOO_OLD"));
    row("unproven", 4, "pending");
    row("too-old", 5, "pending", std::nullopt, 1'767'225'600 - OfflineExchangeStore::kExpirySeconds - 1);
    row("verifier-fails", 6, "retry");
    std::vector<std::string> asked;
    auto verifier = [&asked](OfflineMutationRecord record) -> QCoro::Task<std::optional<OfflineInstant>> {
        asked.push_back(record.mutationId);
        if (record.mutationId == "unproven") co_return std::nullopt;
        if (record.mutationId == "verifier-fails") throw std::runtime_error("broken");
        co_return record.happenedAt + std::chrono::microseconds(250'000);
    };
    const auto now = offlineInstantOf(clock.now());
    EXPECT_EQ(waitForResult(store.recoverLegacyMutationTimestamps(now, verifier)), 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"pending", "quarantined", "unproven", "verifier-fails"}));
    EXPECT_EQ(state("pending"), "pending/1767225000250000/-");
    EXPECT_EQ(state("quarantined"), "pending/1767225000250000/-");
    EXPECT_EQ(state("other-review"), "reviewRequired/-/OFFLINE_TIMESTAMP_TOO_OLD");
    EXPECT_EQ(state("unproven"), "pending/-/-");
    EXPECT_EQ(waitForResult(database.metadataText(OfflineExchangeStore::kLegacyRecoveryKey)), "6");

    // Nothing beyond the cursor: the next call wraps to the start.
    asked.clear();
    EXPECT_EQ(waitForResult(store.recoverLegacyMutationTimestamps(now, verifier)), 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(waitForResult(database.metadataText(OfflineExchangeStore::kLegacyRecoveryKey)), "0");
    waitForResult(store.recoverLegacyMutationTimestamps(now, verifier));
    EXPECT_EQ(asked, (std::vector<std::string>{"unproven", "verifier-fails"}));
}

}  // namespace
}  // namespace norvek::offline
