#include "features/auth/data/employee_session_bridges.h"

#include <cctype>

namespace norvek::auth {
namespace {

EmployeeSessionHolder*& registeredHolder() {
    static EmployeeSessionHolder* holder = nullptr;
    return holder;
}

EmployeeSessionErrorReportingBridge::Reporter& installedReporter() {
    static EmployeeSessionErrorReportingBridge::Reporter reporter;
    return reporter;
}

}  // namespace

std::string trimmedText(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

void EmployeeSessionInvalidationBridge::registerHolder(EmployeeSessionHolder* holder) { registeredHolder() = holder; }

void EmployeeSessionInvalidationBridge::unregisterHolder(EmployeeSessionHolder* holder) {
    if (registeredHolder() == holder) registeredHolder() = nullptr;
}

void EmployeeSessionInvalidationBridge::invalidate(std::string_view sessionToken) {
    EmployeeSessionHolder* holder = registeredHolder();
    const std::string wanted = trimmedText(sessionToken);
    if (!holder || wanted.empty() || !holder->isMounted()) return;
    const auto held = holder->heldSessionToken();
    if (!held || trimmedText(*held) != wanted) return;
    holder->dropSessionAndReturnToLogin();
}

void EmployeeSessionErrorReportingBridge::install(Reporter reporter) { installedReporter() = std::move(reporter); }

void EmployeeSessionErrorReportingBridge::uninstall() { installedReporter() = nullptr; }

void EmployeeSessionErrorReportingBridge::report(const EmployeeSessionFailure& failure) {
    const Reporter reporter = installedReporter();
    if (!reporter) return;
    try {
        reporter(failure);
    } catch (...) {
        // A failing reporter must not turn a refused session into a different failure.
    }
}

}  // namespace norvek::auth
