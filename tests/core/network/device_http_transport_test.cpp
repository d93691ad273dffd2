#include "core/network/device_http_transport.h"
#include "core/network/streamed_response_headers.h"
#include "support/loopback_http_server.h"
#include "support/fake_clock.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <array>

using namespace std::chrono_literals;
using norvek::core::DeviceHttpTransport;
using norvek::core::HttpBodyTooLargeException;
using norvek::core::HttpClientException;
using norvek::core::HttpHeaderRefusedException;
using norvek::core::HttpRequest;
using norvek::core::HttpResponse;
using norvek::core::HttpSendOptions;
using norvek::core::HttpTimeoutException;
using norvek::testing::LoopbackHttpServer;
using norvek::testing::spinUntil;
using norvek::testing::waitForResult;

namespace {

struct TransportTest : ::testing::Test {
    norvek::testing::FakeClock clock;
    DeviceHttpTransport transport{clock};

    HttpResponse get(const LoopbackHttpServer& server, const QString& path = "/") {
        return waitForResult(transport.send(HttpRequest{"GET", server.url(path), {}, {}}));
    }
};

}  // namespace

TEST_F(TransportTest, RequestsToOneOriginShareAClientAndItsConnection) {
    LoopbackHttpServer a;
    LoopbackHttpServer b;
    EXPECT_EQ(get(a).bodyText(), "ok");
    const auto first = transport.clientNumberOf(a.origin());
    EXPECT_EQ(get(a, "/again").statusCode, 200);
    EXPECT_EQ(transport.clientNumberOf(a.origin()), first);
    EXPECT_EQ(a.connectionCount(), 1);  // kept alive and reused

    get(b);
    ASSERT_TRUE(transport.clientNumberOf(b.origin()).has_value());
    EXPECT_NE(transport.clientNumberOf(b.origin()), first);
    EXPECT_EQ(transport.pooledOrigins(), (std::vector<std::string>{a.origin(), b.origin()}));
    EXPECT_EQ(transport.openClientCount(), 2u);
}

TEST_F(TransportTest, AnIdleClientStaysOpenForSixtySecondsAfterItsLastRequest) {
    LoopbackHttpServer server;
    get(server);
    const auto first = transport.clientNumberOf(server.origin());
    clock.advance(59'999ms);
    get(server);  // within the minute: the same client, and its timer starts again
    EXPECT_EQ(transport.clientNumberOf(server.origin()), first);
    clock.advance(1s);  // the first timer's time has come, but it was cancelled
    EXPECT_EQ(transport.clientNumberOf(server.origin()), first);
    clock.advance(58'999ms);
    EXPECT_EQ(transport.openClientCount(), 1u);
    clock.advance(1ms);  // sixty seconds after the second request
    EXPECT_TRUE(transport.pooledOrigins().empty());
    EXPECT_EQ(transport.openClientCount(), 0u);
    EXPECT_TRUE(spinUntil([&] { return server.closedConnectionCount() == 1; }));

    get(server);
    EXPECT_NE(transport.clientNumberOf(server.origin()), first);
    EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(TransportTest, OnlyTheFourMostRecentlyUsedIdleClientsStayOpen) {
    std::array<LoopbackHttpServer, 6> servers;
    struct Step {
        std::size_t server;
        std::vector<std::size_t> pooled;  // least recently used first
    } steps[] = {
        {0, {0}},          {1, {0, 1}},       {2, {0, 1, 2}},    {3, {0, 1, 2, 3}},
        {4, {1, 2, 3, 4}}, {5, {2, 3, 4, 5}}, {3, {2, 4, 5, 3}}, {0, {4, 5, 3, 0}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.server);
        get(servers[step.server]);
        std::vector<std::string> expected;
        for (std::size_t i : step.pooled) expected.push_back(servers[i].origin());
        EXPECT_EQ(transport.pooledOrigins(), expected);
        EXPECT_EQ(transport.openClientCount(), step.pooled.size());
    }
    // Closed clients let their connections go.
    EXPECT_TRUE(spinUntil([&] {
        return servers[0].closedConnectionCount() == 1 && servers[1].closedConnectionCount() == 1 &&
               servers[2].closedConnectionCount() == 1;
    }));
    EXPECT_EQ(servers[3].closedConnectionCount(), 0);
}

TEST_F(TransportTest, AClientWithARequestInFlightIsNotClosedByTheIdleBound) {
    std::array<LoopbackHttpServer, 6> servers;
    servers[0].setAnswer(LoopbackHttpServer::holdAnswer());
    auto held = transport.send(HttpRequest{"GET", servers[0].url(), {}, {}});
    ASSERT_TRUE(spinUntil([&] { return servers[0].requests().size() == 1; }));
    for (std::size_t i = 1; i < 6; ++i) get(servers[i]);
    // Five idle clients came and went past it; the busy one stays pooled and open.
    EXPECT_EQ(transport.pooledOrigins(),
              (std::vector<std::string>{servers[0].origin(), servers[2].origin(), servers[3].origin(),
                                        servers[4].origin(), servers[5].origin()}));
    EXPECT_EQ(transport.openClientCount(), 5u);

    servers[0].respond(0, LoopbackHttpServer::reply(200, "late"));
    EXPECT_EQ(waitForResult(std::move(held)).bodyText(), "late");
    // Now idle and the least recently used of five idle clients: closed at once.
    EXPECT_EQ(transport.clientNumberOf(servers[0].origin()), std::nullopt);
    EXPECT_EQ(transport.openClientCount(), 4u);
    EXPECT_TRUE(spinUntil([&] { return servers[0].closedConnectionCount() == 1; }));
}

TEST_F(TransportTest, AHeaderTimeOutEndsOnlyTheWaitAndTheClientBecomesIdleWhenTheRequestEnds) {
    LoopbackHttpServer server(LoopbackHttpServer::holdAnswer());
    int statusCalls = 0;
    HttpSendOptions options{.headerTimeout = 30s, .onResponseStatus = [&](int) { ++statusCalls; }};
    auto sending = transport.send(HttpRequest{"GET", server.url(), {}, {}}, options);
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }));
    clock.advance(29'999ms);
    EXPECT_FALSE(sending.isReady());
    clock.advance(1ms);
    ASSERT_TRUE(sending.isReady());
    try {
        waitForResult(std::move(sending));
        ADD_FAILURE() << "no time-out";
    } catch (const HttpTimeoutException& e) {
        EXPECT_EQ(e.limit(), 30s);
        EXPECT_EQ(e.userMessage(), "Could not reach Norvek to complete the request.");
    }

    clock.advance(10s);  // the headers come at forty seconds; the client is still busy
    clock.advance(60s);
    EXPECT_EQ(transport.openClientCount(), 1u);
    server.respond(0, LoopbackHttpServer::reply(200, "done"));
    ASSERT_TRUE(spinUntil([&] { return statusCalls == 1; }));
    spinUntil([] { return false; }, 50);  // let the body stage finish and release the client
    clock.advance(60s);
    EXPECT_EQ(transport.openClientCount(), 0u);
}

TEST_F(TransportTest, ABodyTimeOutCountsFromTheArrivalOfTheHeaders) {
    LoopbackHttpServer server(LoopbackHttpServer::holdAnswer());
    auto sending = transport.send(HttpRequest{"GET", server.url(), {}, {}}, {.bodyTimeout = 5s});
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }));
    clock.advance(20s);  // no limit on the headers
    server.respond(0, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab");
    spinUntil([] { return false; }, 100);
    clock.advance(4999ms);
    EXPECT_FALSE(sending.isReady());
    clock.advance(1ms);
    EXPECT_THROW(waitForResult(std::move(sending)), HttpTimeoutException);
}

TEST_F(TransportTest, ResponseStatusIsReportedOnceBeforeTheBodyAndNeverWithoutAReply) {
    LoopbackHttpServer server(LoopbackHttpServer::holdAnswer());
    std::vector<int> statuses;
    auto sending = transport.send(HttpRequest{"GET", server.url(), {}, {}},
                                  {.onResponseStatus = [&](int status) { statuses.push_back(status); }});
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }));
    server.respond(0, "HTTP/1.1 409 Conflict\r\nContent-Length: 6\r\n\r\n");
    ASSERT_TRUE(spinUntil([&] { return !statuses.empty(); }));
    EXPECT_FALSE(sending.isReady());  // the body has not come yet
    server.respond(0, "abcdef");
    const HttpResponse response = waitForResult(std::move(sending));
    EXPECT_EQ(response.statusCode, 409);  // a status is an answer, not a failure
    EXPECT_EQ(response.bodyText(), "abcdef");
    EXPECT_EQ(statuses, std::vector<int>{409});

    struct Case {
        const char* name;
        std::function<QUrl(LoopbackHttpServer&)> prepare;
        bool receivedHeaders;
    } cases[] = {
        {"connection refused",
         [](LoopbackHttpServer&) {
             QTcpServer closed;
             closed.listen(QHostAddress::LocalHost, 0);
             const auto port = closed.serverPort();
             closed.close();
             return QUrl("http://127.0.0.1:" + QString::number(port) + "/");
         },
         false},
        {"address without a host", [](LoopbackHttpServer&) { return QUrl("http:///no-host"); }, false},
        {"closed without a reply",
         [](LoopbackHttpServer& s) {
             s.setAnswer([&s](const LoopbackHttpServer::Request&) {
                 s.dropConnection(s.requests().size() - 1);
                 return std::optional<QByteArray>();
             });
             return s.url("/drop");
         },
         false},
        {"dropped within the body",
         [](LoopbackHttpServer& s) {
             s.setAnswer([&s](const LoopbackHttpServer::Request&) {
                 return std::optional<QByteArray>("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
             });
             return s.url("/partial");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer failing;
        statuses.clear();
        auto request = transport.send(HttpRequest{"GET", c.prepare(failing), {}, {}},
                                      {.onResponseStatus = [&](int status) { statuses.push_back(status); }});
        if (c.receivedHeaders) {
            ASSERT_TRUE(spinUntil([&] { return failing.requests().size() == 1; }));
            failing.dropConnection(0);
        }
        try {
            waitForResult(std::move(request));
            ADD_FAILURE() << "no failure";
        } catch (const HttpClientException& e) {
            EXPECT_EQ(e.receivedHeaders(), c.receivedHeaders);
        }
        EXPECT_EQ(statuses.size(), c.receivedHeaders ? 1u : 0u);
    }
}

TEST_F(TransportTest, RequestSendsItsBodyTextAsUtf8WithACharset) {
    LoopbackHttpServer server;
    struct Case {
        const char* name;
        norvek::core::HttpHeaders headers;
        const char* expectedContentType;
    } cases[] = {
        {"no content type", {}, "text/plain; charset=utf-8"},
        {"json", {{"Content-Type", "application/json"}}, "application/json; charset=utf-8"},
        {"text with charset", {{"content-type", "text/csv; charset=iso-8859-1"}}, "text/csv; charset=iso-8859-1"},
        {"binary", {{"Content-Type", "application/octet-stream"}}, "application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = waitForResult(transport.request("POST", server.url("/body"), c.headers, "Prix: 5 €"));
        EXPECT_EQ(response.statusCode, 200);
        const auto& received = server.requests().back();
        EXPECT_EQ(received.method, "POST");
        EXPECT_EQ(received.headers.at("content-type"), c.expectedContentType);
        EXPECT_EQ(received.body, QByteArray("Prix: 5 \xE2\x82\xAC"));
    }
}

TEST_F(TransportTest, StreamedHeadersGiveTheResponseWithItsBodyStillToRead) {
    LoopbackHttpServer server(LoopbackHttpServer::holdAnswer());
    QNetworkAccessManager client;
    auto waiting =
        norvek::core::sendStreamedHeaders(client, HttpRequest{"GET", server.url("/events"), {}, {}}, 5s, clock);
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }));
    server.respond(
        0, "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
    auto response = waitForResult(std::move(waiting));
    EXPECT_EQ(response.statusCode(), 200);
    EXPECT_EQ(response.header("Content-Type"), std::optional<std::string>("text/event-stream"));
    ASSERT_TRUE(spinUntil([&] { return response.body() && response.body()->bytesAvailable() == 5; }));

    waitForResult(norvek::core::cancelStreamedResponse(response));
    EXPECT_TRUE(spinUntil([&] { return server.closedConnectionCount() == 1; }));
}

TEST_F(TransportTest, AStreamedResponseArrivingAfterItsLimitIsCancelledUnread) {
    LoopbackHttpServer server(LoopbackHttpServer::holdAnswer());
    QNetworkAccessManager client;
    auto waiting =
        norvek::core::sendStreamedHeaders(client, HttpRequest{"GET", server.url("/feed"), {}, {}}, 5s, clock);
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }));
    clock.advance(5s);
    try {
        waitForResult(std::move(waiting));
        ADD_FAILURE() << "no time-out";
    } catch (const HttpTimeoutException& e) {
        EXPECT_EQ(e.limit(), 5s);
    }
    clock.advance(1s);  // the response comes one second after the limit, its body endless
    server.respond(0, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
    EXPECT_TRUE(spinUntil([&] { return server.closedConnectionCount() == 1; }));
}

TEST_F(TransportTest, RedirectsAreFollowedOnlyWithinTheOrigin) {
    LoopbackHttpServer other;
    LoopbackHttpServer server([&other](const LoopbackHttpServer::Request& request) {
        if (request.target == "/moved-here") {
            return std::optional<QByteArray>(LoopbackHttpServer::reply(302, "", "Location: /here\r\n"));
        }
        if (request.target == "/moved-away") {
            return std::optional<QByteArray>(
                LoopbackHttpServer::reply(302, "", "Location: " + other.url("/there").toEncoded() + "\r\n"));
        }
        return std::optional<QByteArray>(LoopbackHttpServer::reply(200, "here", {}, "text/plain"));
    });
    const HttpResponse followed =
        waitForResult(transport.send(HttpRequest{"GET", server.url("/moved-here"), {{"X-API-Key", "secret"}}, {}}));
    EXPECT_EQ(followed.statusCode, 200);
    EXPECT_EQ(followed.bodyText(), "here");
    EXPECT_EQ(server.requests().back().headers.at("x-api-key"), "secret");

    // The device credential never travels to another origin: the redirect comes back as it is.
    const HttpResponse kept =
        waitForResult(transport.send(HttpRequest{"GET", server.url("/moved-away"), {{"X-API-Key", "secret"}}, {}}));
    EXPECT_EQ(kept.statusCode, 302);
    EXPECT_TRUE(other.requests().empty());
}

TEST_F(TransportTest, EveryHttpStatusIsAnAnswerWithItsBody) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) {
        const int status = std::stoi(request.target.substr(1));
        const QByteArray body =
            status == 204 || status == 304 ? QByteArray() : "{\"s\":" + QByteArray::number(status) + "}";
        return std::optional<QByteArray>(
            LoopbackHttpServer::reply(status, body, status == 401 ? "WWW-Authenticate: Bearer\r\n" : ""));
    });
    for (int status : {200, 201, 204, 304, 400, 401, 403, 404, 405, 409, 410, 418, 422, 429, 500, 501, 502, 503, 504}) {
        SCOPED_TRACE(status);
        const HttpResponse response = get(server, "/" + QString::number(status));
        EXPECT_EQ(response.statusCode, status);
        if (status != 204 && status != 304) {
            EXPECT_EQ(response.bodyText(), "{\"s\":" + std::to_string(status) + "}");
        }
    }
}

TEST_F(TransportTest, ARequestThatIsNotIdempotentIsNeverSentAgainOnItsOwn) {
    // The server closes the kept-alive connection as the request arrives, with no answer; a
    // request sent again would get one.
    LoopbackHttpServer server;
    int posts = 0;
    server.setAnswer([&](const LoopbackHttpServer::Request& request) -> std::optional<QByteArray> {
        if (request.method == "GET") return LoopbackHttpServer::reply(200, "{}");
        if (++posts == 1) {
            server.dropConnection(server.requests().size() - 1);
            return std::nullopt;
        }
        return LoopbackHttpServer::reply(200, R"({"again":true})");
    });
    for (const char* method : {"POST", "PATCH"}) {
        SCOPED_TRACE(method);
        posts = 0;
        get(server);  // leaves a kept-alive connection for the request below
        const auto before = server.requests().size();
        HttpRequest request{method, server.url("/exchange"), {{"Content-Type", "application/json"}}, R"({"id":1})"};
        try {
            waitForResult(transport.send(std::move(request)));
            ADD_FAILURE() << "the lost answer did not surface";
        } catch (const HttpClientException& e) {
            EXPECT_FALSE(e.receivedHeaders());
            EXPECT_EQ(e.error(), QNetworkReply::RemoteHostClosedError);
        }
        spinUntil([] { return false; }, 200);  // a re-send would arrive meanwhile
        EXPECT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(posts, 1);
    }
}

TEST_F(TransportTest, ARedirectThatKeepsTheBodyIsNotFollowedForSuchARequest) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) -> std::optional<QByteArray> {
        if (request.target == "/old") return LoopbackHttpServer::reply(307, "", "Location: /new\r\n");
        return LoopbackHttpServer::reply(200, request.body);
    });
    for (const char* method : {"POST", "PATCH"}) {
        SCOPED_TRACE(method);
        const auto before = server.requests().size();
        HttpRequest request{method, server.url("/old"), {{"Content-Type", "application/json"}}, R"({"id":2})"};
        try {
            waitForResult(transport.send(std::move(request)));
            ADD_FAILURE() << "followed";
        } catch (const HttpClientException& e) {
            EXPECT_FALSE(e.receivedHeaders());
        }
        spinUntil([] { return false; }, 200);
        ASSERT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(server.requests().back().target, "/old");
    }
}

TEST_F(TransportTest, AHeaderWithALineBreakOrNulIsRefusedAndNothingIsSent) {
    struct Case {
        const char* name;
        std::string header;
        std::string value;
    } cases[] = {
        {"CR LF in a token", "X-Employee-Session", "tok\r\nX-Injected: 1"},
        {"LF alone in a key", "X-API-Key", "key\nGET /other HTTP/1.1"},
        {"CR alone in an entity tag", "If-None-Match", "\"v1\"\r"},
        {"NUL in a value", "X-API-Key", std::string("key\0rest", 8)},
        {"CR LF in a name", "X-A\r\nX-B", "1"},
    };
    LoopbackHttpServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request{"POST", server.url("/"), {{"Content-Type", "application/json"}, {c.header, c.value}}, "{}"};
        try {
            waitForResult(transport.send(std::move(request)));
            ADD_FAILURE() << "sent";
        } catch (const HttpHeaderRefusedException& e) {
            EXPECT_EQ(e.userMessage(),
                      "A request header holds a line break or a NUL character; the request was not sent.");
        }
    }
    spinUntil([] { return false; }, 200);
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(TransportTest, AThrowingStatusCallbackFailsItsRequestWithThatError) {
    LoopbackHttpServer server;
    auto sending = transport.send(HttpRequest{"GET", server.url(), {}, {}},
                                  {.onResponseStatus = [](int) { throw std::runtime_error("status handler broke"); }});
    try {
        waitForResult(std::move(sending));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "status handler broke");
    }
    // The client was released: it is idle and serves the next request.
    EXPECT_EQ(transport.openClientCount(), 1u);
    EXPECT_EQ(get(server).statusCode, 200);
}

TEST_F(TransportTest, ABodyPastItsLimitFailsAndItsConnectionIsDropped) {
    LoopbackHttpServer server(LoopbackHttpServer::holdAnswer());
    constexpr std::size_t kLimit = 256 * 1024;
    auto sending = transport.send(HttpRequest{"GET", server.url("/endless"), {}, {}}, {.maxBodyBytes = kLimit});
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }));
    server.streamEndlessly(0);
    try {
        waitForResult(std::move(sending));
        ADD_FAILURE() << "an endless body ended";
    } catch (const HttpBodyTooLargeException& e) {
        EXPECT_EQ(e.limit(), kLimit);
    }
    // Reading stopped: the client dropped the connection and the server can send no more.
    ASSERT_TRUE(spinUntil([&] { return server.closedConnectionCount() == 1; }));
    const qint64 streamed = server.streamedBytes();
    spinUntil([] { return false; }, 300);
    EXPECT_EQ(server.streamedBytes(), streamed);

    // A body of exactly the limit is whole.
    struct Case {
        std::size_t size;
        bool fits;
    } cases[] = {{kLimit, true}, {kLimit + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        server.setAnswer([&](const LoopbackHttpServer::Request&) {
            return std::optional<QByteArray>(LoopbackHttpServer::reply(200, QByteArray(qsizetype(c.size), 'x')));
        });
        auto request = transport.send(HttpRequest{"GET", server.url("/sized"), {}, {}}, {.maxBodyBytes = kLimit});
        if (c.fits) {
            EXPECT_EQ(std::size_t(waitForResult(std::move(request)).body.size()), c.size);
        } else {
            EXPECT_THROW(waitForResult(std::move(request)), HttpBodyTooLargeException);
        }
    }
}
