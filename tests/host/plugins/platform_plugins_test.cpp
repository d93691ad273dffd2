#include <gtest/gtest.h>

#include <QTest>

#include "engine/engine_messenger.h"
#include "engine/method_channel.h"
#include "host/plugins/platform_plugins.h"

using namespace norvek::engine;
using namespace norvek::host;

namespace {

MethodReply call(BinaryMessenger& messenger, const char* channel, const std::string& method, EncodableValue args = {}) {
    std::optional<MethodReply> reply;
    MethodChannel(messenger, channel).invokeMethod(method, std::move(args), [&](MethodReply r) {
        reply = std::move(r);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 2000));
    return reply.value_or(MethodReply::error("no_reply", ""));
}

class PlatformPlugins : public ::testing::Test {
protected:
    PlatformPlugins() {
        registerAudioPlaybackPlugin(audio);
        registerCameraCapturePlugin(camera);
        registerFileDialogsPlugin(files);
        registerSecureStorePlugin(store);
        registerUrlOpeningPlugin(urls);
    }
    EngineMessenger messenger;
    PluginRegistrar audio{"AudioPlaybackPlugin", messenger};
    PluginRegistrar camera{"CameraCapturePlugin", messenger};
    PluginRegistrar files{"FileDialogsPlugin", messenger};
    PluginRegistrar store{"SecureStorePlugin", messenger};
    PluginRegistrar urls{"UrlOpeningPlugin", messenger};
};

}  // namespace

TEST_F(PlatformPlugins, EachServesItsChannelAndAnswersUnknownMethodsNotImplemented) {
    for (const char* channel :
         {kAudioPlaybackChannel, kCameraCaptureChannel, kFileDialogsChannel, kSecureStoreChannel, kUrlOpeningChannel}) {
        SCOPED_TRACE(channel);
        EXPECT_TRUE(messenger.hasHandler(channel));
        EXPECT_EQ(call(messenger, channel, "noSuchMethod"), MethodReply::notImplemented());
    }
}

TEST_F(PlatformPlugins, UrlOpeningOnlyOffersWebAndMailLinks) {
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://norvek-pos.com/help", true},
        {"http://127.0.0.1:8787/", true},
        {"mailto:help@norvek-pos.com", true},
        {"file:///etc/passwd", false},
        {"ms-settings:display", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(call(messenger, kUrlOpeningChannel, "canOpen", c.url), MethodReply::success(c.openable));
    }
    EXPECT_EQ(call(messenger, kUrlOpeningChannel, "open", "file:///etc/passwd").code, "url_refused");
    EXPECT_EQ(call(messenger, kUrlOpeningChannel, "canOpen", std::int32_t(4)), MethodReply::success(false));
}

TEST_F(PlatformPlugins, CameraListsDevicesAndAudioChecksItsFile) {
    const auto cameras = call(messenger, kCameraCaptureChannel, "availableCameras");
    ASSERT_TRUE(cameras.isSuccess());
    EXPECT_TRUE(cameras.value.is<EncodableList>());
    EXPECT_EQ(call(messenger, kAudioPlaybackChannel, "play", "/nonexistent/beep.wav").code, "sound_not_found");
    EXPECT_EQ(call(messenger, kAudioPlaybackChannel, "play", std::int32_t(1)).code, "bad_arguments");
    EXPECT_TRUE(call(messenger, kAudioPlaybackChannel, "stop").isSuccess());
}
