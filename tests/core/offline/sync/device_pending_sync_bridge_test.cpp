#include "core/offline/sync/device_pending_sync_bridge.h"
#include "core/offline/sync/device_pending_review_exception.h"

#include "support/wait_for_result.h"

#include <gtest/gtest.h>

namespace norvek::offline {
namespace {

using core::DeviceConnection;
using testing::waitForResult;

DeviceConnection connection(int credentialVersion = 1) {
    DeviceConnection c;
    c.apiKey = "key-bridge";
    c.apiBaseUrl = "https://api.example.test";
    c.deviceType = "pos";
    c.deviceId = "device-1";
    c.businessId = "business-1";
    c.branchId = "branch-1";
    c.credentialVersion = credentialVersion;
    return c;
}

DevicePendingSyncRunner runnerAnswering(int waiting) {
    return std::make_shared<const DevicePendingSyncRunnerFn>([waiting]() -> QCoro::Task<DevicePendingSyncSummary> {
        co_return DevicePendingSyncSummary{.waitingCount = waiting};
    });
}

DevicePendingReviewSender senderAnswering(int needsReview, std::optional<std::string>* seenEmployee = nullptr) {
    return std::make_shared<const DevicePendingReviewSenderFn>(
        [needsReview, seenEmployee](DevicePendingReviewItem,
                                    std::optional<std::string> employee) -> QCoro::Task<DevicePendingSyncSummary> {
            if (seenEmployee) *seenEmployee = employee;
            co_return DevicePendingSyncSummary{.needsReviewCount = needsReview};
        });
}

TEST(DevicePendingSyncBridge, SecondRegistrationWinsAndTheReplacedOwnerCannotClearIt) {
    const auto first = runnerAnswering(1);
    const auto second = runnerAnswering(2);
    DevicePendingSyncBridge::registerFor(connection(), first, senderAnswering(10));
    DevicePendingSyncBridge::registerFor(connection(), second, senderAnswering(20));
    DevicePendingSyncBridge::clear(connection(), first);

    auto summary = waitForResult(DevicePendingSyncBridge::synchronize(connection()));
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->waitingCount, 2);
    std::optional<std::string> employee;
    DevicePendingSyncBridge::registerFor(connection(), second, senderAnswering(20, &employee));
    auto reviewed = waitForResult(DevicePendingSyncBridge::sendForReview(connection(), {}, "emp-7"));
    EXPECT_EQ(reviewed.needsReviewCount, 20);
    EXPECT_EQ(employee, "emp-7");

    DevicePendingSyncBridge::clear(connection(), second);
    EXPECT_FALSE(waitForResult(DevicePendingSyncBridge::synchronize(connection())).has_value());
    EXPECT_FALSE(DevicePendingSyncBridge::canSendForReview(connection()));
}

TEST(DevicePendingSyncBridge, OtherConnectionValuesFindNothing) {
    const auto runner = runnerAnswering(1);
    DevicePendingSyncBridge::registerFor(connection(1), runner, senderAnswering(1));
    EXPECT_TRUE(DevicePendingSyncBridge::canSendForReview(connection(1)));
    EXPECT_FALSE(DevicePendingSyncBridge::canSendForReview(connection(2)));
    EXPECT_FALSE(waitForResult(DevicePendingSyncBridge::synchronize(connection(2))).has_value());
    try {
        waitForResult(DevicePendingSyncBridge::sendForReview(connection(2), {}, std::nullopt));
        FAIL() << "sending without a sender must fail";
    } catch (const DevicePendingReviewException& e) {
        EXPECT_EQ(e.userMessage(), "Sync is starting. Try again in a moment.");
    }
    DevicePendingSyncBridge::clear(connection(1), runner);
}

TEST(DevicePendingSyncBridge, ChangeTitles) {
    struct Case {
        std::string domain;
        std::string action;
        std::string title;
    } cases[] = {
        {"", "offline_sale_v" + std::string(200'000, '9'), "Offline sale"},
        {"sales", ".V" + std::string(200'000, '7'), "Sales"},
        {"sales", "cash.complete_v2", "Cash sale"},
        {"anything", "cash.complete.V12", "Cash sale"},
        {"inventory", "_v3", "Inventory"},
        {"", "", "Offline change"},
        {"lan", "lan.cash-continuation.v1", "Lan cash continuation"},
        {"", "stockAdjust__done", "Stock adjust done"},
        {"", "offline_sale", "Offline sale"},
        {"", "session.snapshot_v1", "Staff session"},
        {"inventoryBatch", "", "Inventory batch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.domain + "/" + c.action.substr(0, 40));
        EXPECT_EQ(DevicePendingSyncBridge::offlineChangeTitle(c.domain, c.action), c.title);
    }
}

TEST(DevicePendingSyncBridge, ChangeReasons) {
    struct Case {
        std::optional<std::string> code;
        std::optional<std::string> reason;
    };
    // Built apart: g++ 12 misreads string concatenation inside the table as out of bounds.
    const std::string longCode(200'000, 'A');
    std::string longText = longCode;
    longText.push_back('a');
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"   ", std::nullopt},
        {"  OFFLINE_DEPENDENCY_BLOCKED \n", "It depends on another change that could not sync."},
        {"OFFLINE_TIMESTAMP_TOO_OLD_LOCAL_RECOVERY_REQUIRED",
         "It was offline for more than 14 days, so it could not sync automatically."},
        {"CASHUP_VARIANCE_NOTES_REQUIRED", "A note explaining the cash difference is required."},
        {"SOME_UNKNOWN_CODE_42", std::nullopt},
        {"  The till was closed. ", "The till was closed."},
        {"offline_lower_case", "offline_lower_case"},
        {longCode, std::nullopt},
        {longText, longText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or("<none>").substr(0, 40));
        std::optional<std::string_view> code;
        if (c.code) code = *c.code;
        EXPECT_EQ(DevicePendingSyncBridge::offlineChangeReason(code), c.reason);
    }
}

TEST(DevicePendingSyncBridge, KindTexts) {
    EXPECT_EQ(devicePendingReviewKindText(DevicePendingReviewKind::reviewRequired),
              "DevicePendingReviewKind.reviewRequired");
    EXPECT_EQ(devicePendingReviewKindText(DevicePendingReviewKind::failed), "DevicePendingReviewKind.failed");
}

}  // namespace
}  // namespace norvek::offline
