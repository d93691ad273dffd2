#include "core/network/http_exchange.h"

#include <QNetworkRequest>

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

}  // namespace

std::shared_ptr<HttpExchange> HttpExchange::start(QNetworkAccessManager& client, const HttpRequest& request, Mode mode,
                                                  std::function<void(int)> onResponseStatus) {
    std::shared_ptr<HttpExchange> exchange(new HttpExchange());
    exchange->mode_ = mode;
    exchange->onResponseStatus_ = std::move(onResponseStatus);
    try {
        if (!request.url.isValid() || request.url.host().isEmpty()) {
            throw HttpClientException(QNetworkReply::ProtocolUnknownError, "The request address is not valid.", false);
        }
        QNetworkReply* reply = client.sendCustomRequest(toNetworkRequest(request),
                                                        QByteArray::fromStdString(request.method), request.body);
        exchange->reply_ = reply;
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
    if (onResponseStatus_) onResponseStatus_(statusCode_);
}

void HttpExchange::onFinished() {
    if (ended_.isOpen() || !reply_) return;
    QNetworkReply* reply = reply_;
    if (!hasHeaders_) onMetaData();  // a reply whose headers came with its end
    const auto error = reply->error();
    // A redirect to another origin is not followed: it is the answer.
    const bool refusedRedirect =
        hasHeaders_ && statusCode_ >= 300 && statusCode_ < 400 && error == QNetworkReply::InsecureRedirectError;
    if (error != QNetworkReply::NoError && !refusedRedirect && !(hasHeaders_ && error == errorForStatus(statusCode_))) {
        fail(std::make_exception_ptr(HttpClientException(error, reply->errorString().toStdString(), hasHeaders_)));
    } else if (mode_ == Mode::buffered) {
        body_ = reply->readAll();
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
