#pragma once

#include "core/common/clock.h"
#include "core/common/pos_exception.h"
#include "core/network/http_message.h"
#include "core/session/employee_session.h"

#include <nlohmann/json.hpp>

#include <string>

namespace norvek::auth {

// The local employee session cannot be used; no request was sent. Code
// "EMPLOYEE_ACCESS_REQUIRED" or "EMPLOYEE_ACCESS_INVALID".
class EmployeeSessionAuthorizationException : public core::PosException {
public:
    using core::PosException::PosException;
};

// {"Authorization": "EmployeeSession <trimmed token>"}. A session without employee or token,
// or one no longer valid online at the clock's now, is reported, invalidated and refused with
// EmployeeSessionAuthorizationException.
core::HttpHeaders employeeSessionHeaders(const core::EmployeeSession& session,
                                         core::Clock& clock = core::Clock::system());

// For a 401 or 403 reply whose error code refuses the employee session: reports it and asks the
// application to invalidate the session with `sessionToken`. Anything else changes nothing.
// Call with every non-success reply of an employee-scoped request, before raising the
// caller's own failure. Never fails.
void handleEmployeeSessionErrorResponse(int statusCode, const nlohmann::json& body, std::string sessionToken);

}  // namespace norvek::auth
