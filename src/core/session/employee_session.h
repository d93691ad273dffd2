#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::core {

// The signed-in employee. Immutable; holders share it through a pointer and tell sessions
// apart by identity, never by value.
class EmployeeSession {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    struct Fields {
        std::string employeeId = {};
        std::string name = {};
        std::optional<std::string> roleId = {};
        std::optional<std::string> roleName = {};
        bool isClockedIn = false;
        std::vector<std::string> permissions = {};
        std::optional<std::string> employeeSessionToken = {};
        std::optional<TimePoint> employeeSessionExpiresAt = {};
        // Absent: the approval window ends with the online session.
        std::optional<TimePoint> employeeApprovalExpiresAt = {};
        std::optional<nlohmann::json> offlineSessionLease = {};
        std::optional<nlohmann::json> openTimeClockEntry = {};
    };

    // Throws std::invalid_argument for an empty employee id.
    explicit EmployeeSession(Fields fields);

    EmployeeSession(const EmployeeSession&) = default;
    EmployeeSession& operator=(const EmployeeSession&) = delete;
    bool operator==(const EmployeeSession&) const = delete;

    const std::string& employeeId() const { return f_.employeeId; }
    const std::string& name() const { return f_.name; }
    const std::optional<std::string>& roleId() const { return f_.roleId; }
    const std::optional<std::string>& roleName() const { return f_.roleName; }
    bool isClockedIn() const { return f_.isClockedIn; }
    const std::vector<std::string>& permissions() const { return f_.permissions; }
    const std::optional<std::string>& employeeSessionToken() const { return f_.employeeSessionToken; }
    const std::optional<TimePoint>& employeeSessionExpiresAt() const { return f_.employeeSessionExpiresAt; }
    const std::optional<TimePoint>& employeeApprovalExpiresAt() const { return f_.employeeApprovalExpiresAt; }
    const std::optional<nlohmann::json>& offlineSessionLease() const { return f_.offlineSessionLease; }
    const std::optional<nlohmann::json>& openTimeClockEntry() const { return f_.openTimeClockEntry; }

    // A non-blank token whose expiry lies strictly after `time`.
    bool hasValidOnlineEmployeeSessionAt(TimePoint time) const;
    // Online-valid at `now` with an approval window still open at `now`.
    bool hasFreshApprovalSessionAt(TimePoint now) const;

    // The same session with the employee clocked in: the one variation the system makes.
    EmployeeSession copyWith() const;

    bool hasPermission(std::string_view key) const;
    bool canReusePermission(std::string_view key) const;

    bool canViewDayEnd() const;
    bool canCashup() const;
    bool canReviewCashup() const;
    bool canAccessCashup() const;
    bool canApplyDiscounts() const;
    bool canViewOwnOrders() const;
    bool canManageOrders() const;
    bool canManageGiftCards() const;
    bool canSavePartialPayments() const;
    bool canVoidPayments() const;
    bool canProcessSplitPayments() const;
    bool canApplyServiceCharges() const;
    bool canRefundPayments() const;

    // Whether this employee may approve a manager-approval action on the terminal.
    bool canApproveDeviceAction(std::string_view action) const;
    // Whether the signed-in session may stand in for a fresh manager PIN at `now`.
    bool canReuseApprovalFor(std::string_view action, TimePoint now) const;

private:
    bool holdsAny(std::initializer_list<std::string_view> keys) const;

    Fields f_;
};

}  // namespace norvek::core
