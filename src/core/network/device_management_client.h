#pragma once

#include "core/common/clock.h"
#include "core/common/pos_exception.h"
#include "core/device/device_connection.h"
#include "core/network/device_http_transport.h"
#include "features/auth/domain/employee_session.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace norvek::core {

// The failure of a management call. `retryable`: the outcome at the back office is uncertain
// or the back office failed; false when the request was refused or never sent.
class ManagementException : public PosException {
public:
    ManagementException(std::string message, bool retryable)
        : PosException(std::move(message)), retryable_(retryable) {}
    bool retryable() const { return retryable_; }

private:
    bool retryable_;
};

// The generic client through which management screens call an employee-scoped part of the
// device API (e.g. base path "/devices/online/manage") and get back a JSON map.
class DeviceManagementClient {
public:
    static constexpr std::chrono::milliseconds kHeaderTimeout{30'000};
    static constexpr std::chrono::milliseconds kBodyTimeout{30'000};

    DeviceManagementClient(DeviceConnection connection, std::string basePath,
                           DeviceHttpTransport& transport = DeviceHttpTransport::shared(),
                           Clock& clock = Clock::system());

    // The reply's "data" object; a "data" that is no object comes back as {"items": data}
    // beside the members of "meta". 204 gives an empty map. Throws ManagementException, or
    // EmployeeSessionAuthorizationException before sending.
    QCoro::Task<nlohmann::json> request(auth::EmployeeSession session, std::string method, std::string path,
                                        std::optional<nlohmann::json> body = std::nullopt,
                                        std::optional<std::map<std::string, std::string>> query = std::nullopt) const;

    // "pos:<now in microseconds>:<secure random 0..2^32-1>"
    static std::string mutationId(Clock& clock = Clock::system());

    const DeviceConnection& connection() const { return connection_; }
    const std::string& basePath() const { return basePath_; }

private:
    DeviceConnection connection_;
    std::string basePath_;
    DeviceHttpTransport& transport_;
    Clock& clock_;
};

}  // namespace norvek::core
