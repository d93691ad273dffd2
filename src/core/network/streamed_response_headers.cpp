#include "core/network/streamed_response_headers.h"

#include "core/network/http_exchange.h"

namespace norvek::core {

// Deletes the reply when the last copy of the response goes.
struct StreamedResponse::Holder {
    std::shared_ptr<HttpExchange> exchange;
    ~Holder() {
        if (QNetworkReply* reply = exchange->reply()) {
            exchange->cancel();
            reply->deleteLater();
        }
    }
};

StreamedResponse::StreamedResponse(std::shared_ptr<HttpExchange> exchange)
    : exchange_(exchange), holder_(new Holder{std::move(exchange)}) {}

int StreamedResponse::statusCode() const { return exchange_->statusCode(); }

const HttpHeaders& StreamedResponse::headers() const { return exchange_->headers(); }

QNetworkReply* StreamedResponse::body() const { return exchange_->reply(); }

QCoro::Task<QByteArray> StreamedResponse::readAll() const {
    auto holder = holder_;
    co_await holder->exchange->bodyStage();
    if (auto failure = holder->exchange->failure()) std::rethrow_exception(failure);
    QNetworkReply* reply = holder->exchange->reply();
    co_return reply ? reply->readAll() : QByteArray();
}

QCoro::Task<StreamedResponse> sendStreamedHeaders(QNetworkAccessManager& client, HttpRequest request,
                                                  std::chrono::milliseconds limit, Clock& clock) {
    auto exchange = HttpExchange::start(client, request, HttpExchange::Mode::streamed);
    auto waiting = openedWithin(exchange->headersStage(), clock, limit);
    if (!co_await waiting) {
        exchange->cancelWhenHeadersArrive();
        throw HttpTimeoutException(limit);
    }
    if (auto failure = exchange->failure()) std::rethrow_exception(failure);
    co_return StreamedResponse(exchange);
}

QCoro::Task<void> cancelStreamedResponse(StreamedResponse response) {
    // Aborting ends the reply at once; nothing of it is reported.
    response.exchange()->cancel();
    co_return;
}

}  // namespace norvek::core
