#include "core/session/employee_session.h"

#include <algorithm>
#include <stdexcept>

namespace norvek::core {

namespace {

constexpr std::string_view kBusinessManage = "business.manage";

struct ApprovalAction {
    std::string_view action;
    std::string_view approverPermission;  // empty: never approved on the terminal's judgement
    bool alwaysNeedsFreshPin;
};

constexpr ApprovalAction kApprovalActions[] = {
    {"tip.override_warning", "tips.manage", false},
    {"service_charge.override", "sales.override_service_charges", false},
    {"discount.override", "discounts.approve", false},
    {"loyalty.adjust_points", "loyalty.manage", false},
    {"cash.payout", "finance.cash_payout", true},
    {"cash.payout_exception", "finance.cash_payout_exception", true},
    {"petty_cash.issue", "finance.petty_cash", true},
    {"petty_cash.top_up", "finance.petty_cash_top_up", true},
    {"petty_cash.reconcile", "finance.petty_cash_reconcile", true},
    {"petty_cash.exception", "finance.petty_cash_exception", true},
    {"cash.advance", "payroll.cash_advance", false},
    {"tip.payout", "tips.payout", true},
    {"timeclock.correct", "timeclock.manage", false},
    {"timeclock.force_clock_out", "timeclock.manage", false},
    {"timeclock.reopen", "timeclock.manage", false},
    {"timeclock.void", "timeclock.manage", false},
    {"timeclock.owner_self_approve", "timeclock.manage", true},
    {"cashup.open_variance", "finance.cashup.review", true},
    {"cashup.reveal", "finance.cashup.review", false},
    {"cashup.submit_variance", "finance.cashup.review", true},
    {"cashup.reopen", "finance.cashup.review", true},
    {"product_merge.execute", "products.manage", true},
    {"product_merge.undo", "products.manage", true},
    {"device.reset", "devices.manage", false},
    {"refund.approve", "orders.manage", false},
    {"offline_operations.enable", "", true},
    {"kds.recover_active", "", true},
    {"kds.reassign", "", true},
    {"kds.recall", "", true},
    {"kds.force_complete", "", true},
    {"employees.staff_change", "", true},
};

const ApprovalAction* approvalAction(std::string_view action) {
    for (const auto& entry : kApprovalActions) {
        if (entry.action == action) return &entry;
    }
    return nullptr;
}

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
    });
}

}  // namespace

EmployeeSession::EmployeeSession(Fields fields) : f_(std::move(fields)) {
    if (f_.employeeId.empty()) throw std::invalid_argument("An employee session needs an employee id.");
    if (!f_.employeeApprovalExpiresAt) f_.employeeApprovalExpiresAt = f_.employeeSessionExpiresAt;
}

bool EmployeeSession::hasValidOnlineEmployeeSessionAt(TimePoint time) const {
    return f_.employeeSessionToken && !isBlank(*f_.employeeSessionToken) && f_.employeeSessionExpiresAt &&
           *f_.employeeSessionExpiresAt > time;
}

bool EmployeeSession::hasFreshApprovalSessionAt(TimePoint now) const {
    return f_.employeeApprovalExpiresAt && *f_.employeeApprovalExpiresAt > now && hasValidOnlineEmployeeSessionAt(now);
}

EmployeeSession EmployeeSession::copyWith() const {
    EmployeeSession copy(*this);
    copy.f_.isClockedIn = true;
    return copy;
}

bool EmployeeSession::hasPermission(std::string_view key) const {
    return std::find(f_.permissions.begin(), f_.permissions.end(), key) != f_.permissions.end();
}

bool EmployeeSession::canReusePermission(std::string_view key) const { return holdsAny({key, kBusinessManage}); }

bool EmployeeSession::holdsAny(std::initializer_list<std::string_view> keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](std::string_view key) { return hasPermission(key); });
}

bool EmployeeSession::canViewDayEnd() const { return holdsAny({"finance.close.review", kBusinessManage}); }
bool EmployeeSession::canCashup() const { return holdsAny({"finance.cashup", kBusinessManage}); }
bool EmployeeSession::canReviewCashup() const {
    return holdsAny({"finance.cashup.review", "finance.close.review", kBusinessManage});
}
bool EmployeeSession::canAccessCashup() const { return canCashup() || canReviewCashup(); }
bool EmployeeSession::canApplyDiscounts() const { return holdsAny({"discounts.apply", kBusinessManage}); }
bool EmployeeSession::canViewOwnOrders() const {
    return holdsAny({"orders.manage", kBusinessManage, "orders.view_own"});
}
bool EmployeeSession::canManageOrders() const { return holdsAny({"orders.manage", kBusinessManage}); }
bool EmployeeSession::canManageGiftCards() const { return holdsAny({"giftcards.manage", kBusinessManage}); }
bool EmployeeSession::canSavePartialPayments() const { return holdsAny({"sales.partial_payments", kBusinessManage}); }
bool EmployeeSession::canVoidPayments() const { return holdsAny({"sales.void_payments", kBusinessManage}); }
bool EmployeeSession::canProcessSplitPayments() const { return holdsAny({"sales.split_payments", kBusinessManage}); }
// Service charges are granted explicitly; managing the business alone does not include them.
bool EmployeeSession::canApplyServiceCharges() const { return hasPermission("sales.apply_service_charges"); }
bool EmployeeSession::canRefundPayments() const { return holdsAny({"sales.refund_payments", kBusinessManage}); }

bool EmployeeSession::canApproveDeviceAction(std::string_view action) const {
    const auto* entry = approvalAction(action);
    if (!entry || entry->approverPermission.empty()) return false;
    return holdsAny({entry->approverPermission, kBusinessManage});
}

bool EmployeeSession::canReuseApprovalFor(std::string_view action, TimePoint now) const {
    const auto* entry = approvalAction(action);
    if (entry && entry->alwaysNeedsFreshPin) return false;
    return hasFreshApprovalSessionAt(now) && canApproveDeviceAction(action);
}

}  // namespace norvek::core
