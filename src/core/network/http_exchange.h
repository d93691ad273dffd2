#pragma once

#include "core/network/async_latch.h"
#include "core/network/http_message.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace norvek::core {

// One request on one HTTP client, followed through its two stages: the status and headers,
// then the whole body. Owned jointly by whoever waits on it; the reply is deleted when the
// exchange ends (kept for the reader in streamed mode) .
class HttpExchange {
public:
    enum class Mode { buffered, streamed };

    // Never throws: a failure to start (an invalid address, a header with CR, LF or NUL)
    // becomes the exchange's failure, with nothing sent. A buffered body longer than
    // `maxBodyBytes` fails the exchange with HttpBodyTooLargeException and drops the reply.
    // A throwing `onResponseStatus` fails the exchange with its error. A request that is not
    // idempotent is never sent a second time by the HTTP client on its own: when the connection
    // drops before any answer, the exchange fails and the caller's own retry rules decide.
    static std::shared_ptr<HttpExchange> start(QNetworkAccessManager& client, const HttpRequest& request, Mode mode,
                                               std::function<void(int)> onResponseStatus = {},
                                               std::optional<std::size_t> maxBodyBytes = std::nullopt);
    ~HttpExchange();

    // Opens when the headers arrived or the exchange failed before them.
    const AsyncLatch& headersStage() const { return headers_; }
    // Opens when the body was read or the exchange failed.
    const AsyncLatch& bodyStage() const { return ended_; }

    bool hasHeaders() const { return hasHeaders_; }
    int statusCode() const { return statusCode_; }
    const HttpHeaders& headers() const { return responseHeaders_; }
    // The failure of the exchange, if it has failed.
    std::exception_ptr failure() const { return failure_; }
    // The complete response; call once the body stage has opened without failure.
    HttpResponse response() const;
    QNetworkReply* reply() const { return reply_; }

    // Drops the connection of a reply nobody will read. Failures it causes are not reported.
    void cancel();
    // Cancels the reply as soon as its headers arrive (or at once when they already have).
    void cancelWhenHeadersArrive();

private:
    HttpExchange() = default;
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(std::exception_ptr failure);
    // Fails the exchange and drops the reply unread.
    void abandon(std::exception_ptr failure);

    Mode mode_ = Mode::buffered;
    QPointer<QNetworkReply> reply_;
    std::function<void(int)> onResponseStatus_;
    std::optional<std::size_t> maxBodyBytes_;
    AsyncLatch headers_;
    AsyncLatch ended_;
    bool hasHeaders_ = false;
    bool cancelOnHeaders_ = false;
    int statusCode_ = 0;
    HttpHeaders responseHeaders_;
    QByteArray body_;
    std::exception_ptr failure_;
};

}  // namespace norvek::core
