#include "core/session/employee_session_authority_owner.h"

#include <algorithm>

namespace norvek::core {

namespace {

nlohmann::json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json();
}

nlohmann::json optionalInstant(const std::optional<EmployeeSession::TimePoint>& time) {
    if (!time) return nullptr;
    return std::chrono::duration_cast<std::chrono::microseconds>(time->time_since_epoch()).count();
}

// A deep copy through the JSON text, as the stored lease would travel.
nlohmann::json deepCopy(const std::optional<nlohmann::json>& map) {
    if (!map) return nullptr;
    return nlohmann::json::parse(map->dump());
}

nlohmann::json capture(const EmployeeSession& session) {
    auto permissions = session.permissions();
    std::sort(permissions.begin(), permissions.end());  // a fixed order, so a reordered list still matches
    return nlohmann::json::array({
        session.employeeId(),
        session.name(),
        optionalText(session.roleId()),
        optionalText(session.roleName()),
        optionalText(session.employeeSessionToken()),
        optionalInstant(session.employeeSessionExpiresAt()),
        optionalInstant(session.employeeApprovalExpiresAt()),
        session.isClockedIn(),
        permissions,
        deepCopy(session.offlineSessionLease()),
        deepCopy(session.openTimeClockEntry()),
    });
}

}  // namespace

std::optional<EmployeeSessionAuthorityOwner> EmployeeSessionAuthorityOwner::tryCapture(
    std::shared_ptr<const EmployeeSession> session) {
    if (!session) return std::nullopt;
    try {
        auto authority = capture(*session);
        return EmployeeSessionAuthorityOwner(std::move(session), std::move(authority));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool EmployeeSessionAuthorityOwner::matches(const std::shared_ptr<const EmployeeSession>& session) const {
    if (!session || session.get() != session_.get()) return false;
    try {
        return capture(*session) == authority_;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace norvek::core
