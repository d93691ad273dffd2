#pragma once

#include "core/common/clock.h"
#include "core/network/http_message.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <memory>

namespace norvek::core {

class HttpExchange;

// A response whose status and headers have arrived and whose body is still to be read, from
// `body()` as it comes or with `readAll()`. Reading or cancelling the body is the holder's task;
// dropping the last copy deletes the reply.
class StreamedResponse {
public:
    explicit StreamedResponse(std::shared_ptr<HttpExchange> exchange);

    int statusCode() const;
    const HttpHeaders& headers() const;
    std::optional<std::string> header(std::string_view name) const { return headerValue(headers(), name); }
    // The reply to read from; null once it has been cancelled and deleted.
    QNetworkReply* body() const;
    // The rest of the body, once it has all arrived. Throws HttpClientException.
    QCoro::Task<QByteArray> readAll() const;

    const std::shared_ptr<HttpExchange>& exchange() const { return exchange_; }

private:
    struct Holder;
    std::shared_ptr<HttpExchange> exchange_;
    std::shared_ptr<Holder> holder_;
};

// Sends `request` on `client` and waits at most `limit` for the status and headers. When the
// limit passes first this throws HttpTimeoutException and the response, should it still come,
// is cancelled unread, its failures ignored.
QCoro::Task<StreamedResponse> sendStreamedHeaders(QNetworkAccessManager& client, HttpRequest request,
                                                  std::chrono::milliseconds limit, Clock& clock = Clock::system());

// Frees the connection without reading the body; completes once it is cancelled.
QCoro::Task<void> cancelStreamedResponse(StreamedResponse response);

}  // namespace norvek::core
