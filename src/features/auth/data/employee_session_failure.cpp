#include "features/auth/data/employee_session_failure.h"

#include <QDebug>
#include <QLoggingCategory>

#include <functional>

namespace norvek::auth {
namespace {

Q_LOGGING_CATEGORY(employeeSessionLog, "norvek.employee_session")

}  // namespace

std::size_t EmployeeSessionFailure::hash() const {
    std::size_t seed = std::hash<std::string>{}(event);
    const auto combine = [&seed](std::size_t value) {
        seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    combine(std::hash<int>{}(statusCode));
    combine(std::hash<std::optional<std::string>>{}(code));
    return seed;
}

std::string employeeSessionFailureLogLine(const EmployeeSessionFailure& failure) {
    return failure.event + " status=" + std::to_string(failure.statusCode) + " code=" + failure.code.value_or("none");
}

void reportEmployeeSessionFailure(const EmployeeSessionFailure& failure) {
    qCDebug(employeeSessionLog).noquote() << QString::fromStdString(employeeSessionFailureLogLine(failure));
}

}  // namespace norvek::auth
