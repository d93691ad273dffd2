#include "core/network/device_http_transport.h"

#include "core/network/async_latch.h"
#include "core/network/http_exchange.h"

#include <QCoreApplication>

namespace norvek::core {

struct DeviceHttpTransport::TransportClient {
    // The last reference may go inside a signal of one of the client's replies: the HTTP
    // client is deleted later, never at once.
    struct DeleteLater {
        void operator()(QNetworkAccessManager* http) const { http->deleteLater(); }
    };
    std::uint64_t number = 0;
    std::unique_ptr<QNetworkAccessManager, DeleteLater> http;
    std::uint64_t idleTimer = 0;  // the running timer's number; 0: none
    int activeRequests = 0;
    bool retired = false;
    bool closed = false;
};

namespace {

std::uint64_t nextTimerNumber() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

DeviceHttpTransport& DeviceHttpTransport::shared() {
    // Lives for the whole process; its HTTP clients (each with a network thread) go with the
    // application object, not after it.
    static auto* transport = [] {
        auto* made = new DeviceHttpTransport();
        qAddPostRoutine([] { shared().closeAllNow(); });
        return made;
    }();
    return *transport;
}

void DeviceHttpTransport::closeAllNow() {
    for (const auto& weak : madeClients_) {
        if (const ClientPtr client = weak.lock()) {
            client->retired = true;
            client->idleTimer = 0;
            close(*client, Deletion::now);
        }
    }
    madeClients_.clear();
    clients_.clear();
}

DeviceHttpTransport::DeviceHttpTransport(Clock& clock, ClientFactory clientFactory)
    : clock_(clock),
      clientFactory_(clientFactory ? std::move(clientFactory)
                                   : ClientFactory([] { return std::make_unique<QNetworkAccessManager>(); })),
      self_(std::make_shared<DeviceHttpTransport*>(this)) {}

DeviceHttpTransport::~DeviceHttpTransport() {
    *self_ = nullptr;
    // Requests still in flight end with their client; nobody is left to take their outcome.
    closeAllNow();
}

std::string DeviceHttpTransport::originOf(const QUrl& url) {
    std::string origin = url.scheme().toStdString() + "://" + url.host(QUrl::FullyEncoded).toStdString();
    if (url.port() != -1) origin += ":" + std::to_string(url.port());
    return origin;
}

std::size_t DeviceHttpTransport::pooledIndexOf(const std::string& origin) const {
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        if (clients_[i].first == origin) return i;
    }
    return clients_.size();
}

std::vector<std::string> DeviceHttpTransport::pooledOrigins() const {
    std::vector<std::string> origins;
    for (const auto& entry : clients_) origins.push_back(entry.first);
    return origins;
}

std::optional<std::uint64_t> DeviceHttpTransport::clientNumberOf(const std::string& origin) const {
    const std::size_t index = pooledIndexOf(origin);
    if (index == clients_.size()) return std::nullopt;
    return clients_[index].second->number;
}

std::size_t DeviceHttpTransport::openClientCount() const { return openClients_; }

DeviceHttpTransport::ClientPtr DeviceHttpTransport::takeClient(const std::string& origin) {
    ClientPtr client;
    if (const std::size_t index = pooledIndexOf(origin); index < clients_.size()) {
        client = clients_[index].second;
        clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        client = std::make_shared<TransportClient>();
        client->number = ++clientsMade_;
        client->http.reset(clientFactory_().release());
        ++openClients_;
        std::erase_if(madeClients_, [](const std::weak_ptr<TransportClient>& made) { return made.expired(); });
        madeClients_.push_back(client);
    }
    clients_.emplace_back(origin, client);  // now the most recently used
    return client;
}

QCoro::Task<HttpResponse> DeviceHttpTransport::request(std::string method, QUrl url, HttpHeaders headers,
                                                       std::optional<std::string> body) {
    HttpRequest prepared{std::move(method), std::move(url), std::move(headers), {}};
    if (body) prepared.setBodyText(*body);
    auto sending = send(std::move(prepared));
    co_return co_await sending;
}

QCoro::Task<HttpResponse> DeviceHttpTransport::send(HttpRequest request, HttpSendOptions options) {
    // Up to the first wait this runs at once, so requests issued one after another see the
    // pool in their order.
    const std::string origin = originOf(request.url);
    const ClientPtr client = takeClient(origin);
    client->idleTimer = 0;
    ++client->activeRequests;
    const auto exchange = HttpExchange::start(*client->http, request, HttpExchange::Mode::buffered,
                                              std::move(options.onResponseStatus), options.maxBodyBytes);
    // The release runs when the request ends, whether or not anyone still waits for it.
    exchange->bodyStage().onOpen([self = self_, origin, client] {
        if (*self) (*self)->release(origin, client);
    });

    if (options.headerTimeout) {
        auto waiting = openedWithin(exchange->headersStage(), clock_, *options.headerTimeout);
        if (!co_await waiting) throw HttpTimeoutException(*options.headerTimeout);
    }
    if (options.bodyTimeout) {
        co_await exchange->headersStage();
        auto waiting = openedWithin(exchange->bodyStage(), clock_, *options.bodyTimeout);
        if (!co_await waiting) throw HttpTimeoutException(*options.bodyTimeout);
    } else {
        co_await exchange->bodyStage();
    }
    if (auto failure = exchange->failure()) std::rethrow_exception(failure);
    co_return exchange->response();
}

void DeviceHttpTransport::release(const std::string& origin, const ClientPtr& client) {
    if (--client->activeRequests > 0) return;
    if (client->retired) {
        close(*client, Deletion::later);  // this runs inside a signal of the client's own reply
        return;
    }
    startIdleTimer(origin, client);

    std::vector<std::size_t> idle;
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        if (clients_[i].second->activeRequests == 0) idle.push_back(i);
    }
    if (idle.size() <= kMaxIdleClients) return;
    const std::size_t excess = idle.size() - kMaxIdleClients;
    // From the back, so the earlier indexes stay valid.
    for (std::size_t k = excess; k-- > 0;) {
        const ClientPtr evicted = clients_[idle[k]].second;
        clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(idle[k]));
        retire(evicted, evicted == client ? Deletion::later : Deletion::now);
    }
}

void DeviceHttpTransport::startIdleTimer(const std::string& origin, const ClientPtr& client) {
    const std::uint64_t timer = nextTimerNumber();
    client->idleTimer = timer;
    latchAfter(clock_, kIdleTimeout).onOpen([self = self_, origin, weak = std::weak_ptr(client), timer] {
        DeviceHttpTransport* transport = *self;
        const ClientPtr client = weak.lock();
        if (!transport || !client || client->idleTimer != timer || client->activeRequests > 0) return;
        const std::size_t index = transport->pooledIndexOf(origin);
        if (index == transport->clients_.size() || transport->clients_[index].second != client) return;
        transport->clients_.erase(transport->clients_.begin() + static_cast<std::ptrdiff_t>(index));
        transport->retire(client, Deletion::now);
    });
}

void DeviceHttpTransport::retire(const ClientPtr& client, Deletion deletion) {
    client->retired = true;
    client->idleTimer = 0;
    if (client->activeRequests == 0) close(*client, deletion);
}

void DeviceHttpTransport::close(TransportClient& client, Deletion deletion) {
    if (client.closed) return;
    client.closed = true;
    --openClients_;
    QNetworkAccessManager* http = client.http.release();
    // Inside a signal of one of the client's replies it may only go later.
    if (deletion == Deletion::later) {
        http->deleteLater();
    } else {
        delete http;
    }
}

}  // namespace norvek::core
