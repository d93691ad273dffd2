#include "features/auth/data/employee_session_headers.h"

#include "features/auth/data/employee_session_bridges.h"

namespace norvek::auth {
namespace {

constexpr const char* kAccessRequired = "EMPLOYEE_ACCESS_REQUIRED";
constexpr const char* kAccessInvalid = "EMPLOYEE_ACCESS_INVALID";

[[noreturn]] void rejectLocalEmployeeSession(const std::string& code, const std::string& message,
                                             const core::EmployeeSession& session) {
    EmployeeSessionErrorReportingBridge::report(EmployeeSessionFailure{.statusCode = 401, .code = code});
    const std::string token = trimmedText(session.employeeSessionToken().value_or(""));
    if (!token.empty()) EmployeeSessionInvalidationBridge::invalidate(token);
    throw EmployeeSessionAuthorizationException(message, code);
}

}  // namespace

core::HttpHeaders employeeSessionHeaders(const core::EmployeeSession& session, core::Clock& clock) {
    const std::string token = trimmedText(session.employeeSessionToken().value_or(""));
    if (trimmedText(session.employeeId()).empty() || token.empty()) {
        rejectLocalEmployeeSession(kAccessRequired, "Sign in again to continue.", session);
    }
    if (!session.hasValidOnlineEmployeeSessionAt(clock.now())) {
        rejectLocalEmployeeSession(kAccessInvalid, "Your employee session expired. Sign in again to continue.",
                                   session);
    }
    return {{"Authorization", "EmployeeSession " + token}};
}

void handleEmployeeSessionErrorResponse(int statusCode, const nlohmann::json& body, std::string sessionToken) {
    if (statusCode != 401 && statusCode != 403) return;
    if (!body.is_object()) return;
    const auto error = body.find("error");
    if (error == body.end() || !error->is_object()) return;
    const auto code = error->find("code");
    if (code == error->end() || !code->is_string()) return;
    const std::string text = code->get<std::string>();
    if (text != kAccessInvalid && text != kAccessRequired) return;
    EmployeeSessionErrorReportingBridge::report(EmployeeSessionFailure{.statusCode = statusCode, .code = text});
    EmployeeSessionInvalidationBridge::invalidate(sessionToken);
}

}  // namespace norvek::auth
