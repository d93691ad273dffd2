#include "core/offline/sync/http_offline_exchange_client.h"

#include "core/common/pos_exception.h"
#include "core/device/device_auth_failure.h"
#include "core/formatting/bounded_json.h"
#include "core/network/device_connectivity.h"
#include "core/network/http_message.h"
#include "core/offline/sync/offline_exchange_exception.h"

namespace norvek::offline {
namespace {

constexpr std::int64_t kMaxSigningKeyVersion = 2147483647;

[[noreturn]] void invalidResponse() {
    throw OfflineExchangeException("Norvek returned an invalid offline response.", "OFFLINE_RESPONSE_INVALID", true);
}

[[noreturn]] void invalidRegistration() {
    throw OfflineExchangeException("Offline signing-key response was invalid.", "OFFLINE_SIGNING_KEY_RESPONSE_INVALID",
                                   false);
}

}  // namespace

HttpOfflineExchangeClient::HttpOfflineExchangeClient(core::DeviceConnection connection,
                                                     core::DeviceHttpTransport* transport)
    : connection_(std::move(connection)), transport_(transport ? transport : &core::DeviceHttpTransport::shared()) {}

core::HttpHeaders HttpOfflineExchangeClient::headers() const {
    return {
        {"Content-Type", "application/json"},
        {"X-API-Key", connection_.apiKey},
        {"X-Device-Type", connection_.deviceType},
        {"X-Device-Credential-Version", std::to_string(connection_.credentialVersion)},
    };
}

QCoro::Task<nlohmann::json> HttpOfflineExchangeClient::post(std::string path, nlohmann::ordered_json body) {
    const auto requestNumber = core::DeviceConnectivity::nextRequestNumber();
    // A refused base address is the connection's own security error and reaches the caller as is.
    const QUrl url = core::deviceApiUri(connection_, path);
    core::HttpRequest request{.method = "POST", .url = url, .headers = headers(), .body = {}};
    request.setBodyText(body.dump());

    core::HttpResponse response;
    try {
        auto sending = transport_->send(std::move(request), {.headerTimeout = kTimeout, .bodyTimeout = kTimeout});
        response = co_await std::move(sending);
    } catch (const core::HttpTimeoutException&) {
        core::DeviceConnectivity::failed(connection_, requestNumber);
        throw OfflineExchangeException("Offline exchange timed out.", "OFFLINE_EXCHANGE_TIMEOUT", true);
    } catch (const core::HttpClientException&) {
        core::DeviceConnectivity::failed(connection_, requestNumber);
        throw OfflineExchangeException("Norvek is unavailable.", "OFFLINE_NETWORK_UNAVAILABLE", true);
    }
    core::DeviceConnectivity::received(connection_, requestNumber, response.statusCode);

    nlohmann::json json;
    try {
        json = core::parseBoundedJson(std::string_view(response.body.constData(), response.body.size()));
    } catch (const core::FormatError&) {
        invalidResponse();
    }
    if (!json.is_object()) invalidResponse();

    if (response.statusCode >= 200 && response.statusCode <= 299) {
        const auto data = json.find("data");
        if (data == json.end() || !data->is_object()) invalidResponse();
        co_return *data;
    }

    nlohmann::json error = nlohmann::json::object();
    if (auto it = json.find("error"); it != json.end() && it->is_object()) error = *it;
    std::optional<std::string> code;
    if (auto it = error.find("code"); it != error.end() && it->is_string()) code = it->get<std::string>();
    std::optional<std::string_view> codeView;
    if (code) codeView = *code;
    const auto failure = core::deviceAuthFailureForResponse(response.statusCode, codeView);
    if (failure) {
        throw OfflineExchangeException("Device authentication requires operator repair.", code, false, failure);
    }
    std::string message = "Offline exchange failed.";
    if (auto it = error.find("message"); it != error.end() && it->is_string()) message = it->get<std::string>();
    const bool retryable = response.statusCode >= 500 || code == "OFFLINE_EXCHANGE_RETRY";
    throw OfflineExchangeException(std::move(message), code, retryable);
}

QCoro::Task<OfflineExchangeResponse> HttpOfflineExchangeClient::exchange(OfflineExchangeRequest request) {
    auto posting = post(kExchangePath, request.toJson());
    const auto data = co_await std::move(posting);
    co_return OfflineExchangeResponse::fromData(data);
}

QCoro::Task<OfflineSigningKeyRegistration> HttpOfflineExchangeClient::registerSigningKey(core::Bytes publicKey,
                                                                                         std::int64_t version) {
    nlohmann::ordered_json body;
    body["version"] = version;
    body["publicKey"] = core::base64Encode(publicKey);

    nlohmann::json data;
    bool versionConflict = false;
    try {
        auto first = post(kSigningKeysPath, body);
        data = co_await std::move(first);
    } catch (const OfflineExchangeException& e) {
        if (e.exchangeCode() != "OFFLINE_SIGNING_KEY_VERSION_CONFLICT") throw;
        versionConflict = true;
    }
    if (versionConflict) {
        body["recoverVersionConflict"] = true;
        auto second = post(kSigningKeysPath, body);
        data = co_await std::move(second);
    }

    const auto status = data.find("status");
    if (status == data.end() || !status->is_string() ||
        (status->get<std::string>() != "created" && status->get<std::string>() != "existing")) {
        invalidRegistration();
    }
    const auto granted = data.find("version");
    if (granted == data.end() || !(granted->is_number_integer() || granted->is_number_unsigned()))
        invalidRegistration();
    if (granted->is_number_unsigned() &&
        granted->get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxSigningKeyVersion)) {
        invalidRegistration();
    }
    const auto value = granted->get<std::int64_t>();
    if (value < version || value > kMaxSigningKeyVersion) invalidRegistration();
    co_return OfflineSigningKeyRegistration{.version = value};
}

}  // namespace norvek::offline
