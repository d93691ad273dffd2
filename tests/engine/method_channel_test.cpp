#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <optional>

#include "engine/engine_messenger.h"
#include "engine/method_channel.h"

using namespace norvek::engine;

namespace {

std::optional<MethodReply> call(MethodChannel& channel, const std::string& method, EncodableValue args = {}) {
    std::optional<MethodReply> reply;
    channel.invokeMethod(method, std::move(args), [&](MethodReply r) { reply = std::move(r); });
    EXPECT_FALSE(reply) << "replied inside the caller's stack";
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 2000));
    return reply;
}

}  // namespace

TEST(MethodChannel, CallReachesTheHandlerAndTheReplyComesBack) {
    EngineMessenger messenger;
    MethodChannel host(messenger, "norvek/test");
    std::optional<MethodCall> seen;
    host.setMethodCallHandler([&](const MethodCall& c, MethodChannel::Result result) {
        seen = c;
        result(MethodReply::success(EncodableList{c.arguments, "pong"}));
    });
    MethodChannel app(messenger, "norvek/test");
    const auto reply = call(app, "ping", std::int32_t(3));
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, MethodReply::success(EncodableList{std::int32_t(3), "pong"}));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "ping");
}

TEST(MethodChannel, NobodyServingTheChannelIsAChannelFailure) {
    EngineMessenger messenger;
    MethodChannel app(messenger, "norvek/absent");
    const auto reply = call(app, "close");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, MethodReply::Kind::Error);
    EXPECT_EQ(reply->code, "channel_unavailable");
}

TEST(MethodChannel, UndecodableMessagesAreAnsweredNotCrashedOn) {
    EngineMessenger messenger;
    MethodChannel host(messenger, "norvek/test");
    bool handled = false;
    host.setMethodCallHandler([&](const MethodCall&, MethodChannel::Result r) {
        handled = true;
        r(MethodReply::success());
    });
    std::optional<std::optional<QByteArray>> raw;
    messenger.send("norvek/test", QByteArray::fromHex("ee"), [&](std::optional<QByteArray> b) { raw = b; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw.has_value(); }, 2000));
    ASSERT_TRUE(*raw);
    const auto reply = StandardMethodCodec::decodeReply(**raw);
    EXPECT_EQ(reply.code, "malformed_call");
    EXPECT_FALSE(handled);

    // A host answering garbage reaches the caller as an error reply.
    messenger.setMessageHandler("norvek/garbage",
                                [](const QByteArray&, BinaryReply r) { r(QByteArray("\x09\x05", 2)); });
    MethodChannel app(messenger, "norvek/garbage");
    const auto bad = call(app, "x");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->code, "malformed_reply");
}

TEST(MethodChannel, ASecondReplyIsIgnored) {
    EngineMessenger messenger;
    MethodChannel host(messenger, "norvek/test");
    host.setMethodCallHandler([](const MethodCall&, MethodChannel::Result r) {
        r(MethodReply::success(std::int32_t(1)));
        r(MethodReply::success(std::int32_t(2)));
    });
    MethodChannel app(messenger, "norvek/test");
    int replies = 0;
    app.invokeMethod("x", {}, [&](MethodReply r) {
        ++replies;
        EXPECT_EQ(r, MethodReply::success(std::int32_t(1)));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies > 0; }, 3000));
    QCoreApplication::processEvents();  // a second answer would have been queued beside the first
    EXPECT_EQ(replies, 1);
}
