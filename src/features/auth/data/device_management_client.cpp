#include "features/auth/data/device_management_client.h"

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"
#include "core/formatting/bounded_json.h"
#include "features/auth/data/employee_session_headers.h"

#include <QUrl>

namespace norvek::auth {
namespace {

constexpr const char* kUnconfirmed =
    "The request could not be confirmed. Your draft is retained; check the current record before repeating an action.";

QByteArray encoded(const std::string& text) { return QUrl::toPercentEncoding(QString::fromStdString(text)); }

// Keys and values percent-encoded whole, so "&", "=" and "+" stay inside their value.
void setQuery(QUrl& url, const std::map<std::string, std::string>& query) {
    QByteArray text;
    for (const auto& [key, value] : query) {
        if (!text.isEmpty()) text += '&';
        text += encoded(key) + '=' + encoded(value);
    }
    url.setQuery(QString::fromLatin1(text), QUrl::StrictMode);
}

nlohmann::json resultOf(const core::HttpResponse& response, const std::string& sessionToken) {
    if (response.statusCode == 204) return nlohmann::json::object();
    nlohmann::json body;
    try {
        body = core::parseBoundedJson(std::string_view(response.body.constData(), response.body.size()));
    } catch (const core::FormatError&) {
        throw core::ManagementException(kUnconfirmed, true);
    }
    if (!body.is_object()) throw core::ManagementException(kUnconfirmed, true);
    if (response.statusCode >= 200 && response.statusCode <= 299) {
        const auto data = body.find("data");
        if (data != body.end() && data->is_object()) return *data;
        nlohmann::json result = nlohmann::json::object();
        result["items"] = data != body.end() ? *data : nlohmann::json(nullptr);
        if (const auto meta = body.find("meta"); meta != body.end() && meta->is_object()) {
            for (const auto& [key, value] : meta->items()) result[key] = value;
        }
        return result;
    }
    handleEmployeeSessionErrorResponse(response.statusCode, body, sessionToken);
    std::string message = "Could not save these changes.";
    if (const auto error = body.find("error"); error != body.end() && error->is_object()) {
        if (const auto text = error->find("message"); text != error->end() && text->is_string()) {
            message = text->get<std::string>();
        }
    }
    throw core::ManagementException(message, response.statusCode >= 500);
}

}  // namespace

DeviceManagementClient::DeviceManagementClient(core::DeviceConnection connection, std::string basePath,
                                               core::DeviceHttpTransport& transport, core::Clock& clock)
    : connection_(std::move(connection)), basePath_(std::move(basePath)), transport_(transport), clock_(clock) {}

QCoro::Task<nlohmann::json> DeviceManagementClient::request(
    core::EmployeeSession session, std::string method, std::string path, std::optional<nlohmann::json> body,
    std::optional<std::map<std::string, std::string>> query) const {
    if (!session.hasValidOnlineEmployeeSessionAt(clock_.now())) {
        throw core::ManagementException("Sign in online to continue.", false);
    }
    QUrl url = core::deviceApiUri(connection_, basePath_ + path);
    if (query) setQuery(url, *query);

    core::HttpRequest request{std::move(method),
                              url,
                              {{"Content-Type", "application/json"},
                               {"X-API-Key", connection_.apiKey},
                               {"X-Device-Type", connection_.deviceType}},
                              {}};
    for (auto& [name, value] : employeeSessionHeaders(session, clock_)) request.headers[name] = value;
    if (body) request.setBodyText(body->dump());

    const std::string sessionToken = session.employeeSessionToken().value_or("");
    core::HttpResponse response;
    try {
        // An endless or huge body must not grow memory without end: the body has its own limit
        // in time and size, like the other device calls.
        auto sending = transport_.send(std::move(request), {.headerTimeout = kHeaderTimeout,
                                                            .bodyTimeout = kBodyTimeout,
                                                            .maxBodyBytes = core::DeviceHttpTransport::kMaxBodyBytes});
        response = co_await sending;
    } catch (...) {
        throw core::ManagementException(kUnconfirmed, true);
    }
    co_return resultOf(response, sessionToken);
}

std::string DeviceManagementClient::mutationId(core::Clock& clock) {
    const core::Bytes random = core::secureRandomBytes(4);
    const std::uint32_t value = (std::uint32_t{random[0]} << 24) | (std::uint32_t{random[1]} << 16) |
                                (std::uint32_t{random[2]} << 8) | std::uint32_t{random[3]};
    return "pos:" + std::to_string(clock.nowEpochMicros()) + ":" + std::to_string(value);
}

}  // namespace norvek::auth
