#include "backoffice_sim/backoffice_sim.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace norvek::sim {

namespace {

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Connect: return "CONNECT";
    case QHttpServerRequest::Method::Trace: return "TRACE";
    default: return "UNKNOWN";
    }
}

// Splits an encoded path into segments; each is decoded on its own so an encoded "/" stays
// inside its segment.
QStringList encodedSegments(const QString& encodedPath) { return encodedPath.split(u'/', Qt::SkipEmptyParts); }

void respond(QHttpServerResponder& responder, const SimResponse& response) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    responder.writeHeader("Content-Type", response.contentType);
    for (const auto& [name, value] : response.headers) responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
}

}  // namespace

class BackofficeSim::Server : public QAbstractHttpServer {
public:
    explicit Server(BackofficeSim& sim) : sim_(sim) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        SimRequest simRequest;
        simRequest.method = methodName(request.method());
        simRequest.rawPath = request.url().path(QUrl::FullyEncoded);
        simRequest.path = request.url().path(QUrl::FullyDecoded);
        simRequest.query = request.query();
        for (const auto& [name, value] : request.headers()) simRequest.headers.insert(name.toLower(), value);
        simRequest.body = request.body();

        auto response = sim_.answer(std::move(simRequest));
        if (response.delay.count() <= 0) {
            auto responder = makeResponder(request, socket);
            respond(responder, response);
            return true;
        }
        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delay, this, [responder, guard, response] {
            if (guard && guard->isOpen()) respond(*responder, response);
        });
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    BackofficeSim& sim_;
};

BackofficeSim::BackofficeSim(DemoBranch branch, QObject* parent) : QObject(parent), branch_(std::move(branch)) {
    installAllRoutes(*this);
}

BackofficeSim::~BackofficeSim() = default;

quint16 BackofficeSim::listen(quint16 port) {
    close();
    server_ = std::make_unique<Server>(*this);
    port_ = server_->listen(QHostAddress::LocalHost, port);
    if (port_ == 0) server_.reset();
    return port_;
}

void BackofficeSim::close() {
    server_.reset();
    port_ = 0;
}

QUrl BackofficeSim::baseUrl() const {
    QUrl url;
    url.setScheme("http");
    url.setHost("127.0.0.1");
    url.setPort(port_);
    return url;
}

void BackofficeSim::route(const QByteArray& method, const QString& pattern, SimHandler handler) {
    routes_.push_back({method.toUpper(), encodedSegments(pattern), std::move(handler)});
}

QList<SimRequest> BackofficeSim::requestsTo(const QString& path) const {
    QList<SimRequest> matching;
    for (const auto& r : requests_) {
        if (r.path == path) matching.append(r);
    }
    return matching;
}

SimResponse BackofficeSim::answer(SimRequest request) {
    if (request.rawPath.isEmpty()) request.rawPath = QString::fromLatin1(QUrl::toPercentEncoding(request.path, "/"));
    const auto segments = encodedSegments(request.rawPath);
    for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
        if (it->method != request.method || it->segments.size() != segments.size()) continue;
        QMap<QString, QString> params;
        bool matches = true;
        for (qsizetype i = 0; i < segments.size() && matches; ++i) {
            const auto& want = it->segments[i];
            const auto got = QUrl::fromPercentEncoding(segments[i].toUtf8());
            if (want.startsWith(u'{') && want.endsWith(u'}')) {
                params.insert(want.mid(1, want.size() - 2), got);
            } else {
                matches = want == got;
            }
        }
        if (!matches) continue;
        request.pathParams = params;
        requests_.append(request);
        return it->handler(requests_.last(), *this);
    }
    requests_.append(request);
    return SimResponse::error(404, "NOT_FOUND", "No such endpoint.");
}

}  // namespace norvek::sim
