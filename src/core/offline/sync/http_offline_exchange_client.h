#pragma once

#include "core/common/bytes.h"
#include "core/device/device_connection.h"
#include "core/network/device_http_transport.h"
#include "core/offline/sync/offline_exchange_messages.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <string>

namespace norvek::offline {

// The terminal's client of the back office's offline sync endpoints. Holds the connection only;
// make one per use. Every failure is an OfflineExchangeException, except a base address that
// may not carry the key (its own security error) and unexpected errors, which pass unchanged.
class HttpOfflineExchangeClient {
public:
    static constexpr char kExchangePath[] = "/devices/offline/exchange";
    static constexpr char kSigningKeysPath[] = "/devices/offline/signing-keys";
    static constexpr std::chrono::milliseconds kTimeout{30'000};

    explicit HttpOfflineExchangeClient(core::DeviceConnection connection,
                                       core::DeviceHttpTransport* transport = nullptr);

    QCoro::Task<OfflineExchangeResponse> exchange(OfflineExchangeRequest request);
    // `publicKey`: the 32 raw bytes of the device's Ed25519 public key.
    QCoro::Task<OfflineSigningKeyRegistration> registerSigningKey(core::Bytes publicKey, std::int64_t version);

    // The shared POST step (also used by the review submission): the answer's "data" object.
    QCoro::Task<nlohmann::json> post(std::string path, nlohmann::ordered_json body);

private:
    core::HttpHeaders headers() const;

    core::DeviceConnection connection_;
    core::DeviceHttpTransport* transport_;
};

}  // namespace norvek::offline
