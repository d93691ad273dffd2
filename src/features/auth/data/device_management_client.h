#pragma once

#include "core/common/clock.h"
#include "core/common/management_exception.h"
#include "core/device/device_connection.h"
#include "core/network/device_http_transport.h"
#include "core/session/employee_session.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace norvek::auth {

// The generic client through which management screens call an employee-scoped part of the
// device API (e.g. base path "/devices/online/manage") and get back a JSON map.
class DeviceManagementClient {
public:
    static constexpr std::chrono::milliseconds kHeaderTimeout{30'000};
    static constexpr std::chrono::milliseconds kBodyTimeout{30'000};

    DeviceManagementClient(core::DeviceConnection connection, std::string basePath,
                           core::DeviceHttpTransport& transport = core::DeviceHttpTransport::shared(),
                           core::Clock& clock = core::Clock::system());

    // The reply's "data" object; a "data" that is no object comes back as {"items": data}
    // beside the members of "meta". 204 gives an empty map. Throws ManagementException, or
    // EmployeeSessionAuthorizationException before sending.
    QCoro::Task<nlohmann::json> request(core::EmployeeSession session, std::string method, std::string path,
                                        std::optional<nlohmann::json> body = std::nullopt,
                                        std::optional<std::map<std::string, std::string>> query = std::nullopt) const;

    // "pos:<now in microseconds>:<secure random 0..2^32-1>"
    static std::string mutationId(core::Clock& clock = core::Clock::system());

    const core::DeviceConnection& connection() const { return connection_; }
    const std::string& basePath() const { return basePath_; }

private:
    core::DeviceConnection connection_;
    std::string basePath_;
    core::DeviceHttpTransport& transport_;
    core::Clock& clock_;
};

}  // namespace norvek::auth
