#pragma once

#include "features/auth/data/employee_session_failure.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace norvek::auth {

// What the application's root state offers the invalidation bridge once it registers.
class EmployeeSessionHolder {
public:
    virtual ~EmployeeSessionHolder() = default;
    virtual bool isMounted() const = 0;
    // The held session's token, or nullopt when no employee is signed in.
    virtual std::optional<std::string> heldSessionToken() const = 0;
    // Drops the held session and returns the terminal to the login screen.
    virtual void dropSessionAndReturnToLogin() = 0;
};

// Lets code far from the screens ask the application to end a refused employee session.
class EmployeeSessionInvalidationBridge {
public:
    static void registerHolder(EmployeeSessionHolder* holder);
    // Forgets `holder` when it is the one registered.
    static void unregisterHolder(EmployeeSessionHolder* holder);

    // Drops the held session when the registered, mounted holder holds one whose trimmed token
    // equals the trimmed `sessionToken`; a blank token matches nothing. Never fails.
    static void invalidate(std::string_view sessionToken);
};

// Passes refused sessions to the installed reporter (reportEmployeeSessionFailure in the app).
class EmployeeSessionErrorReportingBridge {
public:
    using Reporter = std::function<void(const EmployeeSessionFailure&)>;
    static void install(Reporter reporter);
    static void uninstall();
    // Nothing without a reporter; an error of the reporter is ignored. Never fails.
    static void report(const EmployeeSessionFailure& failure);
};

// Text without leading and trailing white space.
std::string trimmedText(std::string_view text);

}  // namespace norvek::auth
