#pragma once

#include "core/session/employee_session.h"

#include <memory>
#include <optional>

namespace norvek::core {

// The authority of one session as it stood when a job started, so the job can check before it
// stores its result that it still runs for that very session and authority.
class EmployeeSessionAuthorityOwner {
public:
    static std::optional<EmployeeSessionAuthorityOwner> tryCapture(std::shared_ptr<const EmployeeSession> session);

    // False for another session object, even one with equal fields.
    bool matches(const std::shared_ptr<const EmployeeSession>& session) const;

private:
    EmployeeSessionAuthorityOwner(std::shared_ptr<const EmployeeSession> session, nlohmann::json authority)
        : session_(std::move(session)), authority_(std::move(authority)) {}

    std::shared_ptr<const EmployeeSession> session_;
    nlohmann::json authority_;
};

}  // namespace norvek::core
