#include "core/network/http_message.h"

#include <algorithm>
#include <cctype>

namespace norvek::core {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isTextOrJson(const std::string& contentType) {
    const std::string media = lower(contentType.substr(0, contentType.find(';')));
    const auto trimmed = media.substr(0, media.find_last_not_of(' ') + 1);
    return trimmed.rfind("text/", 0) == 0 || trimmed == "application/json" ||
           (trimmed.size() > 5 && trimmed.compare(trimmed.size() - 5, 5, "+json") == 0);
}

}  // namespace

std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers) {
        if (lower(key) == wanted) return value;
    }
    return std::nullopt;
}

void HttpRequest::setBodyText(std::string_view text) {
    body = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    for (auto& [key, value] : headers) {
        if (lower(key) != "content-type") continue;
        if (isTextOrJson(value) && lower(value).find("charset=") == std::string::npos) value += "; charset=utf-8";
        return;
    }
    headers["Content-Type"] = "text/plain; charset=utf-8";
}

HttpClientException::HttpClientException(QNetworkReply::NetworkError error, std::string detail, bool receivedHeaders)
    : PosException(networkFailureSentence(
          receivedHeaders ? NetworkFailureKind::dropped : NetworkFailureKind::unreachable, "complete the request.")),
      error_(error),
      detail_(std::move(detail)),
      receivedHeaders_(receivedHeaders) {}

HttpHeaderRefusedException::HttpHeaderRefusedException(std::string headerName)
    : PosException("A request header holds a line break or a NUL character; the request was not sent.",
                   "HTTP_HEADER_REFUSED"),
      headerName_(std::move(headerName)) {}

bool isSafeHeaderText(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

void requireSafeHeaders(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        // Only a safe name goes into the error: the caller may log it.
        if (!isSafeHeaderText(name)) throw HttpHeaderRefusedException("");
        if (!isSafeHeaderText(value)) throw HttpHeaderRefusedException(name);
    }
}

HttpBodyTooLargeException::HttpBodyTooLargeException(std::size_t limit)
    : PosException(networkFailureSentence(NetworkFailureKind::unreadable, "complete the request.")), limit_(limit) {}

HttpTimeoutException::HttpTimeoutException(std::chrono::milliseconds limit)
    : PosException(networkFailureSentence(NetworkFailureKind::unreachable, "complete the request.")), limit_(limit) {}

std::string networkFailureSentence(NetworkFailureKind kind, std::string_view action) {
    switch (kind) {
    case NetworkFailureKind::unreachable: return "Could not reach Norvek to " + std::string(action);
    case NetworkFailureKind::dropped: return "The connection to Norvek dropped while trying to " + std::string(action);
    case NetworkFailureKind::unreadable: break;
    }
    return "Norvek sent a reply this POS could not read while trying to " + std::string(action);
}

NetworkFailureKind networkFailureKindOf(const std::exception& failure) {
    if (dynamic_cast<const HttpTimeoutException*>(&failure)) return NetworkFailureKind::unreachable;
    if (const auto* client = dynamic_cast<const HttpClientException*>(&failure)) {
        return client->receivedHeaders() ? NetworkFailureKind::dropped : NetworkFailureKind::unreachable;
    }
    return NetworkFailureKind::unreadable;
}

}  // namespace norvek::core
