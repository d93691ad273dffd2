#include <gtest/gtest.h>

#include "host/host_channels.h"
#include "host/win32_window.h"
#include "scripted_native_window_api.h"

using namespace norvek::host;
using norvek::engine::MethodCall;
using norvek::engine::MethodReply;
using norvek::testing::ScriptedNativeWindowApi;

TEST(WindowChannel, CloseWhileTheWindowExistsPostsCloseAndSucceeds) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    const auto handle = window.nativeHandle();

    EXPECT_EQ(answerWindowCall(api, handle, {"close", {}}), MethodReply::success());
    ASSERT_EQ(api.posted.size(), 1u);
    EXPECT_EQ(api.posted[0].window, handle);
    EXPECT_EQ(api.posted[0].id, kWmClose);
    EXPECT_EQ(api.posted[0].wParam, 0u);
    EXPECT_EQ(api.posted[0].lParam, 0);
    EXPECT_TRUE(api.alive(handle));  // closed later, by the message loop
}

TEST(WindowChannel, CloseFailuresAnswerTheHostsErrors) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    const auto handle = window.nativeHandle();

    api.postSucceeds = false;
    EXPECT_EQ(answerWindowCall(api, handle, {"close", {}}),
              MethodReply::error("window_close_failed", "Could not close the POS window."));

    window.destroy();
    EXPECT_EQ(answerWindowCall(api, handle, {"close", {}}),
              MethodReply::error("window_unavailable", "The POS window is unavailable."));
}

TEST(HostChannels, OtherMethodNamesAreNotImplemented) {
    ScriptedNativeWindowApi api;
    for (const char* name : {"open", "Close", "close ", "clos", "", "isPackaged"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(answerWindowCall(api, 1, {name, {}}), MethodReply::notImplemented());
    }
    for (const char* name : {"close", "ispackaged", "isPackagedX", "IsPackaged"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(answerInstallationCall(api, {name, {}}), MethodReply::notImplemented());
    }
    EXPECT_EQ(answerInstallationCall(api, {std::string("isPackaged\0", 11), {}}), MethodReply::notImplemented());
    EXPECT_TRUE(api.posted.empty());
}

TEST(InstallationChannel, PackageIdentityFromTheReturnCode) {
    struct Case {
        long code;
        MethodReply reply;
    } cases[] = {
        {0, MethodReply::success(true)},
        {122, MethodReply::success(true)},
        {15700, MethodReply::success(false)},
        {87, MethodReply::error("installation_unknown", "Cannot determine package identity")},
        {-1, MethodReply::error("installation_unknown", "Cannot determine package identity")},
        {15701, MethodReply::error("installation_unknown", "Cannot determine package identity")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedNativeWindowApi api;
        api.packageCode = c.code;
        EXPECT_EQ(answerInstallationCall(api, {"isPackaged", {}}), c.reply);
    }
}
