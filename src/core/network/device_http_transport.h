#pragma once

#include "core/common/clock.h"
#include "core/network/http_message.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace norvek::core {

struct HttpSendOptions {
    // Limit of the wait for the status and headers.
    std::optional<std::chrono::milliseconds> headerTimeout = std::nullopt;
    // Limit of the wait for the body, counted from the arrival of the headers.
    std::optional<std::chrono::milliseconds> bodyTimeout = std::nullopt;
    // Most bytes of body kept; a longer body fails the request with HttpBodyTooLargeException
    // and its connection is dropped. None: no limit.
    std::optional<std::size_t> maxBodyBytes = std::nullopt;
    // Called once with the status, before the body is read; not when no reply came. It may run
    // after the caller stopped waiting (a time-out), so it must not capture the caller's locals.
    std::function<void(int)> onResponseStatus = nullptr;
};

// The process-wide HTTP transport of the back-office clients. One HTTP client per origin, so
// that requests to one back office share its kept-alive connections; an idle client closes
// after 60 seconds, and at most 4 idle clients stay open. Time limits end only the caller's
// wait: the request goes on, and its client stays busy, until the HTTP client finishes it.
// Runs on the main event loop only.
class DeviceHttpTransport {
public:
    static constexpr std::size_t kMaxIdleClients = 4;
    static constexpr std::chrono::milliseconds kIdleTimeout{60'000};
    // The body limit for device calls that read a JSON answer whole.
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;
    using ClientFactory = std::function<std::unique_ptr<QNetworkAccessManager>()>;

    // The application's transport, made on first use and never closed.
    static DeviceHttpTransport& shared();

    explicit DeviceHttpTransport(Clock& clock = Clock::system(), ClientFactory clientFactory = {});
    ~DeviceHttpTransport();
    DeviceHttpTransport(const DeviceHttpTransport&) = delete;
    DeviceHttpTransport& operator=(const DeviceHttpTransport&) = delete;

    // A request with the body text as UTF-8 (see HttpRequest::setBodyText), without limits.
    QCoro::Task<HttpResponse> request(std::string method, QUrl url, HttpHeaders headers,
                                      std::optional<std::string> body = std::nullopt);
    // Throws HttpClientException, HttpTimeoutException, HttpBodyTooLargeException or
    // HttpHeaderRefusedException (nothing sent), or the error of `onResponseStatus`. An HTTP
    // status is no failure.
    QCoro::Task<HttpResponse> send(HttpRequest request, HttpSendOptions options = {});

    // Scheme, host and, when the URL names one, port.
    static std::string originOf(const QUrl& url);

    // For diagnostics: the origins of the pooled clients, least recently used first, and
    // the number of the client serving an origin (clients are numbered from 1 as made).
    std::vector<std::string> pooledOrigins() const;
    std::optional<std::uint64_t> clientNumberOf(const std::string& origin) const;
    // Clients made and not yet closed, pooled or retired.
    std::size_t openClientCount() const;

private:
    struct TransportClient;
    using ClientPtr = std::shared_ptr<TransportClient>;

    ClientPtr takeClient(const std::string& origin);
    void release(const std::string& origin, const ClientPtr& client);
    void startIdleTimer(const std::string& origin, const ClientPtr& client);
    enum class Deletion { now, later };
    void retire(const ClientPtr& client, Deletion deletion);
    void close(TransportClient& client, Deletion deletion);
    void closeAllNow();
    std::size_t pooledIndexOf(const std::string& origin) const;

    Clock& clock_;
    ClientFactory clientFactory_;
    std::vector<std::pair<std::string, ClientPtr>> clients_;   // least recently used first
    std::vector<std::weak_ptr<TransportClient>> madeClients_;  // every client not yet gone
    std::uint64_t clientsMade_ = 0;
    std::size_t openClients_ = 0;
    std::shared_ptr<DeviceHttpTransport*> self_;  // cleared on destruction; timers and replies check it
};

}  // namespace norvek::core
