#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norvek::testing {

// Spins the event loop until `done` holds or `timeoutMs` passes; answers whether it held.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs) return false;
        // Deletions asked for outside any event loop (a fake clock advanced by the test) as well.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEventLoop loop;
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// A raw HTTP/1.1 server on 127.0.0.1 that the test drives: it answers at once through
// `answer`, or holds a request until the test writes its reply with `respond`, byte by byte
// if it likes. It records every request and which connection carried it.
class LoopbackHttpServer {
public:
    struct Request {
        int connection = 0;
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  // lower-case names
        QByteArray body;
    };
    // A full reply to send at once, or nullopt to hold the request.
    using Answer = std::function<std::optional<QByteArray>(const Request&)>;

    explicit LoopbackHttpServer(Answer answer = okAnswer()) : answer_(std::move(answer)) {
        server_ = std::make_unique<QTcpServer>();
        server_->listen(QHostAddress::LocalHost, 0);
        QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] { accept(); });
    }

    static QByteArray reply(int status, const QByteArray& body, const QByteArray& extraHeaders = {},
                            const QByteArray& contentType = "application/json") {
        return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: " + contentType +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    }
    static Answer okAnswer() {
        return [](const Request&) { return std::optional<QByteArray>(reply(200, "ok", {}, "text/plain")); };
    }
    static Answer holdAnswer() {
        return [](const Request&) { return std::optional<QByteArray>(); };
    }

    void setAnswer(Answer answer) { answer_ = std::move(answer); }
    quint16 port() const { return server_->serverPort(); }
    QUrl url(const QString& path = "/") const { return QUrl("http://127.0.0.1:" + QString::number(port()) + path); }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port()); }

    const std::vector<Request>& requests() const { return requests_; }
    int connectionCount() const { return static_cast<int>(connections_.size()); }
    int closedConnectionCount() const { return closed_; }

    // Writes raw bytes on the connection of request `index`.
    void respond(std::size_t index, const QByteArray& bytes) {
        auto& socket = connections_.at(static_cast<std::size_t>(requests_.at(index).connection)).socket;
        if (socket) socket->write(bytes);
    }
    // Answers request `index` with a chunked body that never ends: a JSON text opened and never
    // closed, written as fast as the client takes it, until the client drops the connection.
    void streamEndlessly(std::size_t index) {
        QPointer<QTcpSocket> socket = connections_.at(static_cast<std::size_t>(requests_.at(index).connection)).socket;
        if (!socket) return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
        const QByteArray piece = QByteArray("{\"data\":[") + QByteArray(64 * 1024, ' ');
        const QByteArray chunk = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        auto more = [this, socket, chunk] {
            // A little at a time, so that this thread, which the client under test shares, keeps
            // time for the client.
            if (socket && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 128 * 1024) {
                socket->write(chunk);
                streamed_ += chunk.size();
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }
    // Bytes of endless bodies handed to the sockets so far.
    qint64 streamedBytes() const { return streamed_; }

    // Closes the connection of request `index` from the server side.
    void dropConnection(std::size_t index) {
        auto& socket = connections_.at(static_cast<std::size_t>(requests_.at(index).connection)).socket;
        if (socket) socket->disconnectFromHost();
    }

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
    };

    void accept() {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            const int index = static_cast<int>(connections_.size());
            connections_.push_back({socket, {}});
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, index] { read(index); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                ++closed_;
                socket->deleteLater();
            });
        }
    }

    void read(int index) {
        Connection& connection = connections_[static_cast<std::size_t>(index)];
        connection.buffer += connection.socket->readAll();
        while (true) {
            const auto end = connection.buffer.indexOf("\r\n\r\n");
            if (end < 0) return;
            Request request;
            request.connection = index;
            const QList<QByteArray> lines = connection.buffer.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0).toStdString();
            request.target = first.value(1).toStdString();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const auto colon = lines[i].indexOf(':');
                if (colon < 0) continue;
                request.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                    lines[i].mid(colon + 1).trimmed().toStdString();
            }
            const auto length =
                request.headers.count("content-length") ? std::stoll(request.headers["content-length"]) : 0;
            if (connection.buffer.size() < end + 4 + length) return;
            request.body = connection.buffer.mid(end + 4, length);
            connection.buffer.remove(0, end + 4 + length);
            requests_.push_back(request);
            if (auto answer = answer_(request)) connection.socket->write(*answer);
        }
    }

    Answer answer_;
    std::unique_ptr<QTcpServer> server_;
    std::vector<Connection> connections_;
    std::vector<Request> requests_;
    int closed_ = 0;
    qint64 streamed_ = 0;
};

}  // namespace norvek::testing
