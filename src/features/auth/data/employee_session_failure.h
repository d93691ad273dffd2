#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace norvek::auth {

// One refused employee session, as reported to the debug log.
struct EmployeeSessionFailure {
    static constexpr const char* kEvent = "employee.session.invalid";

    std::string event = kEvent;
    int statusCode = 401;  // the HTTP status; 401 for a refusal on the terminal
    std::optional<std::string> code;

    // Equal in status and code; the event is always the same.
    bool operator==(const EmployeeSessionFailure& other) const {
        return statusCode == other.statusCode && code == other.code;
    }
    std::size_t hash() const;
};

// "employee.session.invalid status=403 code=EMPLOYEE_ACCESS_INVALID"
std::string employeeSessionFailureLogLine(const EmployeeSessionFailure& failure);

// Writes the failure's line to the application's debug log.
void reportEmployeeSessionFailure(const EmployeeSessionFailure& failure);

}  // namespace norvek::auth

template <>
struct std::hash<norvek::auth::EmployeeSessionFailure> {
    std::size_t operator()(const norvek::auth::EmployeeSessionFailure& failure) const { return failure.hash(); }
};
