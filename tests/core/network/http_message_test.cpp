#include "core/network/http_message.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using norvek::core::HttpClientException;
using norvek::core::HttpRequest;
using norvek::core::HttpTimeoutException;
using norvek::core::NetworkFailureKind;

TEST(HttpMessage, ABodyTextGivesTextAndJsonContentTypesAUtf8Charset) {
    struct Case {
        std::optional<std::string> given;
        const char* expected;
    } cases[] = {
        {std::nullopt, "text/plain; charset=utf-8"},
        {"application/json", "application/json; charset=utf-8"},
        {"application/problem+json", "application/problem+json; charset=utf-8"},
        {"TEXT/HTML", "TEXT/HTML; charset=utf-8"},
        {"text/plain; charset=us-ascii", "text/plain; charset=us-ascii"},
        {"application/x-www-form-urlencoded", "application/x-www-form-urlencoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        HttpRequest request;
        if (c.given) request.headers["content-TYPE"] = *c.given;
        request.setBodyText("Über");
        EXPECT_EQ(norvek::core::headerValue(request.headers, "Content-Type"), std::optional<std::string>(c.expected));
        EXPECT_EQ(request.headers.size(), 1u);
        EXPECT_EQ(request.body, QByteArray("\xC3\x9C"
                                           "ber"));
    }
}

TEST(HttpMessage, NetworkFailuresAreWordedWithTheThreeFixedHeads) {
    struct Case {
        std::exception_ptr failure;
        NetworkFailureKind kind;
        const char* sentence;
    } cases[] = {
        {std::make_exception_ptr(HttpTimeoutException(30s)), NetworkFailureKind::unreachable,
         "Could not reach Norvek to load the orders."},
        {std::make_exception_ptr(HttpClientException(QNetworkReply::ConnectionRefusedError, "refused", false)),
         NetworkFailureKind::unreachable, "Could not reach Norvek to load the orders."},
        {std::make_exception_ptr(HttpClientException(QNetworkReply::RemoteHostClosedError, "closed", true)),
         NetworkFailureKind::dropped, "The connection to Norvek dropped while trying to load the orders."},
        {std::make_exception_ptr(std::runtime_error("bad json")), NetworkFailureKind::unreadable,
         "Norvek sent a reply this POS could not read while trying to load the orders."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        try {
            std::rethrow_exception(c.failure);
        } catch (const std::exception& e) {
            EXPECT_EQ(norvek::core::networkFailureKindOf(e), c.kind);
            EXPECT_EQ(norvek::core::networkFailureSentence(c.kind, "load the orders."), c.sentence);
        }
    }
}
