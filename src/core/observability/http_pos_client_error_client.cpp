#include "core/observability/http_pos_client_error_client.h"

#include "core/common/pos_exception.h"
#include "core/formatting/bounded_json.h"
#include "core/network/http_message.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace norvek::core {
namespace {

constexpr char kInvalidResponse[] = "Client error response is invalid.";

void checkAcceptance(const QByteArray& body) {
    nlohmann::json json;
    try {
        json = parseBoundedJson(std::string_view(body.constData(), body.size()));
    } catch (const FormatError&) {
        throw PosClientErrorDeliveryException(kInvalidResponse);
    }
    if (!json.is_object()) throw PosClientErrorDeliveryException(kInvalidResponse);
    const auto ok = json.find("ok");
    const auto data = json.find("data");
    if (ok == json.end() || *ok != true || data == json.end() || !data->is_object()) {
        throw PosClientErrorDeliveryException(kInvalidResponse);
    }
    const auto accepted = data->find("accepted");
    const auto duplicate = data->find("duplicate");
    if (accepted == data->end() || *accepted != true || duplicate == data->end() || !duplicate->is_boolean()) {
        throw PosClientErrorDeliveryException(kInvalidResponse);
    }
}

// Collects the answer while it arrives, and stops it once it grows past the limit.
struct Collected {
    QByteArray body;
    bool tooLarge = false;
};

void collect(QNetworkReply* reply, std::shared_ptr<Collected> collected) {
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, collected] {
        collected->body += reply->readAll();
        if (collected->body.size() > HttpPosClientErrorClient::kMaximumResponseBytes) {
            collected->tooLarge = true;
            reply->abort();
        }
    });
}

}  // namespace

HttpPosClientErrorClient::HttpPosClientErrorClient(DeviceConnection connection) : connection_(std::move(connection)) {}

QCoro::Task<void> HttpPosClientErrorClient::report(PosClientErrorEvent event) {
    const QUrl url = deviceApiUri(connection_, kPath);
    // A credential with a line break would add header lines of its own: never send it.
    if (!isSafeHeaderText(connection_.apiKey) || !isSafeHeaderText(connection_.deviceType)) {
        throw PosClientErrorDeliveryException("Client error request has an invalid header.", url);
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
    request.setRawHeader("X-API-Key", QByteArray::fromStdString(connection_.apiKey));
    request.setRawHeader("X-Device-Type", QByteArray::fromStdString(connection_.deviceType));
    request.setRawHeader("X-Device-Credential-Version", QByteArray::number(connection_.credentialVersion));
    // No progress for 5 seconds, while connecting, waiting for the head or between chunks, ends it.
    request.setTransferTimeout(static_cast<int>(kTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    auto manager = std::make_unique<QNetworkAccessManager>();
    std::unique_ptr<QNetworkReply> reply(manager->post(request, QByteArray::fromStdString(event.toJson().dump())));
    auto collected = std::make_shared<Collected>();
    collect(reply.get(), collected);
    if (!reply->isFinished()) co_await qCoro(reply.get(), &QNetworkReply::finished);
    collected->body += reply->readAll();

    if (collected->tooLarge || collected->body.size() > kMaximumResponseBytes) {
        throw PosClientErrorDeliveryException("Client error response is too large.", url);
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        throw PosClientErrorDeliveryException("Client error request failed: " + reply->errorString().toStdString(),
                                              url);
    }
    if (status != 202) throw PosClientErrorDeliveryException("Client error evidence was not accepted.", url);
    checkAcceptance(collected->body);
}

}  // namespace norvek::core
