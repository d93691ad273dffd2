#pragma once

#include "core/common/pos_exception.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QUrl>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace norvek::core {

// Header names as given; lookups ignore case.
using HttpHeaders = std::map<std::string, std::string>;

std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;

    // The body as UTF-8. A text or JSON content type without a charset gains
    // "; charset=utf-8"; without any content type it becomes "text/plain; charset=utf-8".
    void setBodyText(std::string_view text);
};

struct HttpResponse {
    int statusCode = 0;
    HttpHeaders headers;  // names in lower case
    QByteArray body;

    std::string bodyText() const { return body.toStdString(); }
    std::optional<std::string> header(std::string_view name) const { return headerValue(headers, name); }
};

// The HTTP client failed: no connection, TLS refused, the connection dropped or the reply
// broke the protocol. `receivedHeaders` tells a failure before the reply began from one in
// its body.
class HttpClientException : public PosException {
public:
    HttpClientException(QNetworkReply::NetworkError error, std::string detail, bool receivedHeaders);

    QNetworkReply::NetworkError error() const { return error_; }
    const std::string& detail() const { return detail_; }
    bool receivedHeaders() const { return receivedHeaders_; }

private:
    QNetworkReply::NetworkError error_;
    std::string detail_;
    bool receivedHeaders_;
};

// A header name or value holds CR, LF or NUL: sent, it would end its line early and add lines
// (or a whole request) of its own. Such a request is never sent.
class HttpHeaderRefusedException : public PosException {
public:
    explicit HttpHeaderRefusedException(std::string headerName);
    const std::string& headerName() const { return headerName_; }

private:
    std::string headerName_;
};

// False for a text with CR, LF or NUL.
bool isSafeHeaderText(std::string_view text);
// Throws HttpHeaderRefusedException for the first header whose name or value is not safe.
void requireSafeHeaders(const HttpHeaders& headers);

// The reply grew past the body limit its caller gave; the rest was not read.
class HttpBodyTooLargeException : public PosException {
public:
    explicit HttpBodyTooLargeException(std::size_t limit);
    std::size_t limit() const { return limit_; }

private:
    std::size_t limit_;
};

// A time limit of the caller's wait passed; the request itself may still go on.
class HttpTimeoutException : public PosException {
public:
    explicit HttpTimeoutException(std::chrono::milliseconds limit);
    std::chrono::milliseconds limit() const { return limit_; }

private:
    std::chrono::milliseconds limit_;
};

// The three fixed heads of network failure sentences, followed by the action, e.g.
// "Could not reach Norvek to " + "load the orders.".
enum class NetworkFailureKind { unreachable, dropped, unreadable };
std::string networkFailureSentence(NetworkFailureKind kind, std::string_view action);
// The kind of a transport failure: a time-out or a failure before the reply began is
// unreachable, a failure within the body dropped; anything else unreadable.
NetworkFailureKind networkFailureKindOf(const std::exception& failure);

}  // namespace norvek::core
