#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

#include <chrono>

#include "support/backoffice_sim_fixture.h"

using namespace std::chrono_literals;
using norvek::sim::BackofficeSim;
using norvek::sim::SimRequest;
using norvek::sim::SimResponse;

namespace {

struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

Answer send(QNetworkAccessManager& network, const QByteArray& method, const QUrl& url, const QByteArray& body = {},
            const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    auto* reply = network.sendCustomRequest(request, method, body);
    QCoro::waitFor(qCoro(reply).waitForFinished(5s));
    Answer a{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
             reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return a;
}

class BackofficeSimServing : public norvek::testing::BackofficeSimTest {
protected:
    QNetworkAccessManager network;
};

}  // namespace

TEST_F(BackofficeSimServing, HealthAnswersWithTheSeededBranch) {
    const auto a = send(network, "GET", url("/health"));
    ASSERT_EQ(a.status, 200);
    const auto j = nlohmann::json::parse(a.body.toStdString());
    EXPECT_EQ(j.at("status"), "ok");
    EXPECT_EQ(j.at("branch").at("id"), sim().branch().id);
    EXPECT_EQ(j.at("branch").at("currencyMinorDigits"), 2);
    EXPECT_EQ(baseUrl().host(), "127.0.0.1");
}

TEST_F(BackofficeSimServing, UnknownPathIsA404AndIsStillRecorded) {
    const auto a = send(network, "POST", url("/devices/nothing-here"), "{}");
    EXPECT_EQ(a.status, 404);
    EXPECT_EQ(nlohmann::json::parse(a.body.toStdString()).at("error").at("code"), "NOT_FOUND");
    ASSERT_EQ(sim().requests().size(), 1);
    EXPECT_EQ(sim().requests().front().method, "POST");
}

TEST_F(BackofficeSimServing, RouteCapturesDecodedSegmentsAndRecordsTheRequest) {
    sim().route("PUT", "/devices/orders/{orderId}/lines/{lineId}", [](const SimRequest& r, BackofficeSim&) {
        return SimResponse::json({{"order", r.param("orderId").toStdString()},
                                  {"line", r.param("lineId").toStdString()},
                                  {"qty", r.json().at("qty")}},
                                 201);
    });
    const auto a =
        send(network, "PUT", url("/devices/orders/o%2F1%20x/lines/7"), R"({"qty":3})", {{"X-API-Key", "k1"}});
    ASSERT_EQ(a.status, 201);
    const auto j = nlohmann::json::parse(a.body.toStdString());
    EXPECT_EQ(j.at("order"), "o/1 x");
    EXPECT_EQ(j.at("line"), "7");
    EXPECT_EQ(j.at("qty"), 3);

    ASSERT_EQ(sim().requests().size(), 1);
    const auto& seen = sim().requests().front();
    EXPECT_EQ(seen.rawPath, "/devices/orders/o%2F1%20x/lines/7");
    EXPECT_EQ(seen.header("x-api-key"), "k1");
    EXPECT_EQ(seen.header("X-API-Key"), "k1");
    EXPECT_EQ(seen.body, R"({"qty":3})");
}

TEST_F(BackofficeSimServing, TheRouteAddedLastWinsAndOtherMethodsDoNotMatch) {
    sim().route("GET", "/health", [](const SimRequest&, BackofficeSim&) {
        return SimResponse::error(503, "MAINTENANCE", "Down for maintenance.");
    });
    EXPECT_EQ(send(network, "GET", url("/health")).status, 503);
    EXPECT_EQ(send(network, "DELETE", url("/health")).status, 404);
}

TEST_F(BackofficeSimServing, DelayedAnswerArrivesAfterItsDelay) {
    sim().route("GET", "/slow", [](const SimRequest&, BackofficeSim&) {
        auto r = SimResponse::text("late");
        r.delay = 150ms;
        r.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("30")));
        return r;
    });
    QElapsedTimer timer;
    timer.start();
    const auto a = send(network, "GET", url("/slow"));
    EXPECT_GE(timer.elapsed(), 140);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "late");
    EXPECT_TRUE(a.contentType.startsWith("text/plain"));
}

TEST(BackofficeSimLifetime, StopsListeningWhenClosed) {
    QNetworkAccessManager network;
    BackofficeSim sim;
    const auto port = sim.listen(0);
    ASSERT_NE(port, 0);
    const auto url = sim.baseUrl().resolved(QUrl("/health"));
    EXPECT_EQ(send(network, "GET", url).status, 200);
    sim.close();
    EXPECT_EQ(send(network, "GET", url).status, 0);
}
