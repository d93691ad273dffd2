#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <chrono>
#include <nlohmann/json.hpp>

namespace norvek::sim {

// One request as the simulator received it. Header names are lower case.
struct SimRequest {
    QByteArray method;  // "GET", "POST", ...
    QString path;       // decoded path, e.g. "/devices/orders/o 1"
    QString rawPath;    // as sent, e.g. "/devices/orders/o%201"
    QUrlQuery query;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    QMap<QString, QString> pathParams;  // values of the route's {name} segments

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QString param(const QString& name) const { return pathParams.value(name); }
    // The body as JSON; a body that is not JSON reads as a discarded value.
    nlohmann::json json() const;
};

// What a route answers. `delay` holds the answer back, for timeout and ordering tests.
struct SimResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delay{0};

    static SimResponse json(const nlohmann::json& body, int status = 200);
    static SimResponse text(QByteArray body, int status = 200);
    // The back office's error shape: {"error": {"code": ..., "message": ...}}.
    static SimResponse error(int status, const std::string& code, const std::string& message);
};

}  // namespace norvek::sim
