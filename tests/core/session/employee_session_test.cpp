#include "core/session/employee_session.h"
#include "core/session/employee_session_authority_owner.h"

#include <gtest/gtest.h>

using namespace norvek::core;
using namespace std::chrono_literals;

namespace {

const EmployeeSession::TimePoint kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + 9h;

EmployeeSession::Fields fields(std::vector<std::string> permissions) {
    return {.employeeId = "emp-1",
            .name = "Ada Lovelace",
            .permissions = std::move(permissions),
            .employeeSessionToken = "token",
            .employeeSessionExpiresAt = kNow + 1h};
}

EmployeeSession sessionWith(std::vector<std::string> permissions) {
    return EmployeeSession(fields(std::move(permissions)));
}

}  // namespace

TEST(EmployeeSession, OnlineValidityNeedsANonBlankTokenAndAStrictlyLaterExpiry) {
    struct Case {
        const char* name;
        std::optional<std::string> token;
        std::optional<EmployeeSession::TimePoint> expiry;
        bool valid;
    } cases[] = {
        {"token and future expiry", "token", kNow + 1h, true},
        {"expiry equal to the moment", "token", kNow, false},
        {"one microsecond later", "token", kNow + 1us, true},
        {"blank token", " \t ", kNow + 1h, false},
        {"empty token", "", kNow + 1h, false},
        {"no token (offline)", std::nullopt, kNow + 1h, false},
        {"no expiry", "token", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = fields({});
        f.employeeSessionToken = c.token;
        f.employeeSessionExpiresAt = c.expiry;
        EXPECT_EQ(EmployeeSession(f).hasValidOnlineEmployeeSessionAt(kNow), c.valid);
    }
}

TEST(EmployeeSession, ApprovalWindowDefaultsToTheSessionExpiry) {
    const auto restored = sessionWith({"orders.manage"});
    EXPECT_EQ(restored.employeeApprovalExpiresAt(), kNow + 1h);
    EXPECT_TRUE(restored.hasFreshApprovalSessionAt(kNow + 59min));
    EXPECT_FALSE(restored.hasFreshApprovalSessionAt(kNow + 1h));

    auto shortWindow = fields({"orders.manage"});
    shortWindow.employeeApprovalExpiresAt = kNow + 5min;
    EXPECT_FALSE(EmployeeSession(shortWindow).hasFreshApprovalSessionAt(kNow + 10min));

    EmployeeSession offline({.employeeId = "emp-1", .name = "Ada", .permissions = {"business.manage"}});
    EXPECT_FALSE(offline.hasValidOnlineEmployeeSessionAt(kNow));
    EXPECT_FALSE(offline.hasFreshApprovalSessionAt(kNow));
    EXPECT_FALSE(offline.canReuseApprovalFor("refund.approve", kNow));
}

TEST(EmployeeSession, NamedPermissionTests) {
    using Getter = bool (EmployeeSession::*)() const;
    struct Case {
        const char* name;
        Getter getter;
        bool businessManage;
        bool ownKeyOnly;
        std::vector<std::string> ownKeys;
    } cases[] = {
        {"canViewDayEnd", &EmployeeSession::canViewDayEnd, true, true, {"finance.close.review"}},
        {"canCashup", &EmployeeSession::canCashup, true, true, {"finance.cashup"}},
        {"canReviewCashup", &EmployeeSession::canReviewCashup, true, true, {"finance.cashup.review"}},
        {"canAccessCashup", &EmployeeSession::canAccessCashup, true, true, {"finance.close.review"}},
        {"canApplyDiscounts", &EmployeeSession::canApplyDiscounts, true, true, {"discounts.apply"}},
        {"canViewOwnOrders", &EmployeeSession::canViewOwnOrders, true, true, {"orders.view_own"}},
        {"canManageOrders", &EmployeeSession::canManageOrders, true, false, {"orders.view_own"}},
        {"canManageGiftCards", &EmployeeSession::canManageGiftCards, true, true, {"giftcards.manage"}},
        {"canSavePartialPayments", &EmployeeSession::canSavePartialPayments, true, true, {"sales.partial_payments"}},
        {"canVoidPayments", &EmployeeSession::canVoidPayments, true, true, {"sales.void_payments"}},
        {"canProcessSplitPayments", &EmployeeSession::canProcessSplitPayments, true, true, {"sales.split_payments"}},
        {"canApplyServiceCharges",
         &EmployeeSession::canApplyServiceCharges,
         false,
         true,
         {"sales.apply_service_charges"}},
        {"canRefundPayments", &EmployeeSession::canRefundPayments, true, true, {"sales.refund_payments"}},
    };
    const auto manager = sessionWith({"business.manage"});
    const auto nobody = sessionWith({"Business.Manage", "orders.manage "});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((manager.*c.getter)(), c.businessManage);
        EXPECT_EQ((sessionWith(c.ownKeys).*c.getter)(), c.ownKeyOnly);
        EXPECT_FALSE((nobody.*c.getter)());
    }
}

TEST(EmployeeSession, ApprovalsFollowTheActionTable) {
    struct Case {
        const char* action;
        std::vector<std::string> permissions;
        bool approve;
        bool reuse;
    } cases[] = {
        {"refund.approve", {"orders.manage"}, true, true},
        {"refund.approve", {"business.manage"}, true, true},
        {"cash.payout", {"business.manage"}, true, false},
        {"cash.payout", {"finance.cash_payout"}, true, false},
        {"tip.override_warning", {"tips.manage"}, true, true},
        {"discount.override", {"discounts.apply"}, false, false},
        {"offline_operations.enable", {"business.manage"}, false, false},
        {"kds.recall", {"business.manage"}, false, false},
        {"kds.force_complete", {"business.manage"}, false, false},
        {"employees.staff_change", {"business.manage"}, false, false},
        {"unknown.action", {"business.manage"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const auto session = sessionWith(c.permissions);
        EXPECT_EQ(session.canApproveDeviceAction(c.action), c.approve);
        EXPECT_EQ(session.canReuseApprovalFor(c.action, kNow), c.reuse);
    }
    EXPECT_FALSE(sessionWith({"orders.manage"}).canReuseApprovalFor("refund.approve", kNow + 2h));
}

TEST(EmployeeSession, CopyWithOnlyClocksIn) {
    auto f = fields({"orders.manage"});
    f.offlineSessionLease = nlohmann::json{{"employeeId", "emp-1"}};
    const EmployeeSession session(f);
    const auto clockedIn = session.copyWith();
    EXPECT_TRUE(clockedIn.isClockedIn());
    EXPECT_FALSE(session.isClockedIn());
    EXPECT_EQ(clockedIn.permissions(), session.permissions());
    EXPECT_EQ(clockedIn.employeeSessionToken(), session.employeeSessionToken());
    EXPECT_EQ(clockedIn.offlineSessionLease(), session.offlineSessionLease());
    EXPECT_THROW(EmployeeSession(EmployeeSession::Fields{}), std::invalid_argument);
}

TEST(EmployeeSessionAuthorityOwner, MatchesOnlyTheCapturedObject) {
    auto session = std::make_shared<const EmployeeSession>(fields({"orders.manage", "business.manage"}));
    const auto twin = std::make_shared<const EmployeeSession>(fields({"orders.manage", "business.manage"}));
    const auto owner = EmployeeSessionAuthorityOwner::tryCapture(session);
    ASSERT_TRUE(owner);
    EXPECT_TRUE(owner->matches(session));
    EXPECT_FALSE(owner->matches(twin));
    EXPECT_FALSE(owner->matches(nullptr));
    EXPECT_FALSE(EmployeeSessionAuthorityOwner::tryCapture(nullptr));

    // Permissions received in another order capture the same authority.
    const auto reordered = std::make_shared<const EmployeeSession>(fields({"business.manage", "orders.manage"}));
    const auto reorderedOwner = EmployeeSessionAuthorityOwner::tryCapture(reordered);
    ASSERT_TRUE(reorderedOwner);
    EXPECT_TRUE(reorderedOwner->matches(reordered));
}
