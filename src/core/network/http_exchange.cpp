#include "core/network/http_exchange.h"

#include <QIODevice>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>

namespace norvek::core {
namespace {

// The error QNetworkReply reports for an HTTP answer with this status; any other error on
// a reply with a status is a failure of the connection or the protocol.
QNetworkReply::NetworkError errorForStatus(int status) {
    using E = QNetworkReply::NetworkError;
    switch (status) {
    case 400:
    case 418: return E::ProtocolInvalidOperationError;
    case 401: return E::AuthenticationRequiredError;
    case 403: return E::ContentAccessDenied;
    case 404: return E::ContentNotFoundError;
    case 405: return E::ContentOperationNotPermittedError;
    case 407: return E::ProxyAuthenticationRequiredError;
    case 409: return E::ContentConflictError;
    case 410: return E::ContentGoneError;
    case 500: return E::InternalServerError;
    case 501: return E::OperationNotImplementedError;
    case 503: return E::ServiceUnavailableError;
    default: break;
    }
    if (status >= 400 && status < 500) return E::UnknownContentError;
    if (status >= 500 && status < 600) return E::UnknownServerError;
    return E::NoError;
}

QString originOf(const QUrl& url) {
    return url.scheme().toLower() + "://" + url.host().toLower() + ":" + QString::number(url.port());
}

// Whether the client will follow this reply: a redirect status with a location on the same
// origin (see the redirect policy below).
bool isFollowedRedirect(const QNetworkReply& reply, int status) {
    if (status != 301 && status != 302 && status != 303 && status != 305 && status != 307 && status != 308)
        return false;
    const QByteArray location = reply.rawHeader("Location");
    if (location.isEmpty()) return false;
    return originOf(reply.url().resolved(QUrl::fromEncoded(location))) == originOf(reply.url());
}

QNetworkRequest toNetworkRequest(const HttpRequest& request) {
    QNetworkRequest out(request.url);
    for (const auto& [name, value] : request.headers) {
        out.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // Headers carry the device credential and the employee session: a redirect may stay on
    // the origin, never hand them to another host.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // A plain client: no cookie store between requests.
    out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return out;
}

// Methods the HTTP client may send again by itself when a kept-alive connection drops:
// sending them twice has the effect of sending them once.
bool isIdempotent(const std::string& method) {
    return method == "GET" || method == "HEAD" || method == "OPTIONS" || method == "PUT" || method == "DELETE" ||
           method == "TRACE";
}

// The body of a request that must not be sent twice. Qt's HTTP client re-sends a request on
// its own when the connection drops before the answer (a kept-alive connection the server
// closed meanwhile); it rewinds the body first, and this body refuses to rewind, so the
// request fails instead (ContentReSendError). A redirect that keeps the body (307, 308) is
// refused the same way: while following one the client was seen to send the first request
// twice on its connection.
class SendOnceBody final : public QIODevice {
public:
    explicit SendOnceBody(const QByteArray& bytes) : bytes_(bytes) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* out, qint64 maximum) override {
        const qint64 count = std::min(maximum, bytes_.size() - pos());
        if (count <= 0) return 0;
        std::memcpy(out, bytes_.constData() + pos(), static_cast<std::size_t>(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
};

QNetworkReply* sendOn(QNetworkAccessManager& client, const HttpRequest& request) {
    const QNetworkRequest prepared = toNetworkRequest(request);
    const QByteArray method = QByteArray::fromStdString(request.method);
    if (isIdempotent(request.method)) return client.sendCustomRequest(prepared, method, request.body);
    auto* body = new SendOnceBody(request.body);
    QNetworkReply* reply = client.sendCustomRequest(prepared, method, body);
    body->setParent(reply);  // it must live as long as the reply reads it
    return reply;
}

}  // namespace

std::shared_ptr<HttpExchange> HttpExchange::start(QNetworkAccessManager& client, const HttpRequest& request, Mode mode,
                                                  std::function<void(int)> onResponseStatus,
                                                  std::optional<std::size_t> maxBodyBytes) {
    std::shared_ptr<HttpExchange> exchange(new HttpExchange());
    exchange->mode_ = mode;
    exchange->onResponseStatus_ = std::move(onResponseStatus);
    exchange->maxBodyBytes_ = maxBodyBytes;
    try {
        if (!request.url.isValid() || request.url.host().isEmpty()) {
            throw HttpClientException(QNetworkReply::ProtocolUnknownError, "The request address is not valid.", false);
        }
        requireSafeHeaders(request.headers);
        QNetworkReply* reply = sendOn(client, request);
        exchange->reply_ = reply;
        if (mode == Mode::buffered) {
            // Read as it arrives, so the limit holds for what is kept, not only at the end.
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [exchange] { exchange->onReadyRead(); });
        }
        // The reply's connections hold the exchange alive until the reply is deleted; the
        // exchange holds the reply weakly.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [exchange] { exchange->onMetaData(); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [exchange] { exchange->onFinished(); });
    } catch (...) {
        exchange->fail(std::current_exception());
    }
    return exchange;
}

HttpExchange::~HttpExchange() {
    if (reply_) reply_->deleteLater();
}

void HttpExchange::onMetaData() {
    if (hasHeaders_ || !reply_) return;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) return;
    const int code = status.toInt();
    if (isFollowedRedirect(*reply_, code)) return;  // the answer comes after the redirect
    hasHeaders_ = true;
    statusCode_ = code;
    for (const auto& [name, value] : reply_->rawHeaderPairs()) {
        responseHeaders_[name.toLower().toStdString()] = value.toStdString();
    }
    headers_.open();
    if (cancelOnHeaders_) {
        cancel();
        return;
    }
    if (!onResponseStatus_) return;
    // The caller's code runs inside a signal of the reply: its error must end this exchange,
    // never reach the event loop.
    try {
        onResponseStatus_(statusCode_);
    } catch (...) {
        abandon(std::current_exception());
    }
}

void HttpExchange::onReadyRead() {
    if (!reply_ || ended_.isOpen()) return;
    // The body of a redirect that is followed is not the answer; the client drops it itself.
    if (!hasHeaders_) return;
    body_ += reply_->readAll();
    if (maxBodyBytes_ && static_cast<std::size_t>(body_.size()) > *maxBodyBytes_) {
        body_.clear();
        abandon(std::make_exception_ptr(HttpBodyTooLargeException(*maxBodyBytes_)));
    }
}

void HttpExchange::onFinished() {
    if (ended_.isOpen() || !reply_) return;
    QNetworkReply* reply = reply_;
    if (!hasHeaders_) onMetaData();  // a reply whose headers came with its end
    const auto error = reply->error();
    // A redirect to another origin is not followed: it is the answer.
    const bool refusedRedirect =
        hasHeaders_ && statusCode_ >= 300 && statusCode_ < 400 && error == QNetworkReply::InsecureRedirectError;
    if (error == QNetworkReply::ContentReSendError && !hasHeaders_) {
        // The request was not one to send twice: the connection dropped before any answer, or
        // a redirect asked for the body again. To the caller both are a connection lost.
        fail(std::make_exception_ptr(HttpClientException(
            QNetworkReply::RemoteHostClosedError,
            "The request was not sent again after its connection closed or a redirect asked for it.", false)));
    } else if (error != QNetworkReply::NoError && !refusedRedirect &&
               !(hasHeaders_ && error == errorForStatus(statusCode_))) {
        fail(std::make_exception_ptr(HttpClientException(error, reply->errorString().toStdString(), hasHeaders_)));
    } else if (mode_ == Mode::buffered) {
        onReadyRead();
        if (ended_.isOpen()) return;  // over the limit: already failed and dropped
    }
    if (mode_ == Mode::buffered || failure_) {
        reply_ = nullptr;
        reply->deleteLater();
    }
    ended_.open();
}

void HttpExchange::fail(std::exception_ptr failure) {
    failure_ = std::move(failure);
    headers_.open();
    ended_.open();
}

void HttpExchange::abandon(std::exception_ptr failure) {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    fail(std::move(failure));
    if (!reply) return;
    // Its later signals (the abort's own "finished" among them) find no reply here and stop.
    reply->abort();
    reply->deleteLater();
}

HttpResponse HttpExchange::response() const { return HttpResponse{statusCode_, responseHeaders_, body_}; }

void HttpExchange::cancel() {
    if (reply_ && !reply_->isFinished()) reply_->abort();
}

void HttpExchange::cancelWhenHeadersArrive() {
    onResponseStatus_ = nullptr;
    if (hasHeaders_) {
        cancel();
    } else {
        cancelOnHeaders_ = true;
    }
}

}  // namespace norvek::core
