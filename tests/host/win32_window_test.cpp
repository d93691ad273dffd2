#include <gtest/gtest.h>

#include "host/win32_window.h"
#include "scripted_native_window_api.h"

using namespace norvek::host;
using norvek::testing::ScriptedNativeWindowApi;

TEST(Win32Window, FullScreenCoversTheWholeMonitorNearestTheOrigin) {
    ScriptedNativeWindowApi api;
    api.monitors = {{7, {-1920, 0, 0, 1200}}};
    api.nearestMonitor = 7;
    api.dpi = 144;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    ASSERT_EQ(api.created.size(), 1u);
    EXPECT_TRUE(api.called("monitorFromPoint(10,10)"));
    EXPECT_EQ(api.created[0].rect, (Rect{-1920, 0, 0, 1200}));  // size ignored, DPI ignored
    EXPECT_EQ(api.created[0].style, WindowStyle::Popup);
    EXPECT_EQ(api.created[0].title, u"POS");
    EXPECT_EQ(window.nativeHandle(), api.created[0].handle);
}

TEST(Win32Window, WindowedIsOriginAndSizeScaledByDpiTruncated) {
    struct Case {
        int dpi;
        Rect expected;
    } cases[] = {
        {96, {10, 10, 1290, 730}},
        {120, {12, 12, 1612, 912}},  // 12.5 -> 12; 1280*1.25 = 1600
        {144, {15, 15, 1935, 1095}},
        {168, {17, 17, 2257, 1277}},  // 17.5 -> 17; 1280*1.75 = 2240; 720*1.75 = 1260
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        ScriptedNativeWindowApi api;
        api.dpi = c.dpi;
        Win32Window window(api);
        ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, false));
        EXPECT_EQ(api.created.back().rect, c.expected);
        EXPECT_EQ(api.created.back().style, WindowStyle::Overlapped);
        EXPECT_FALSE(api.called("monitorRect"));
    }
}

TEST(Win32Window, CreateFailsWithoutMonitorInformationOrNativeWindow) {
    {
        ScriptedNativeWindowApi api;
        api.monitors.clear();
        Win32Window window(api);
        EXPECT_FALSE(window.create(u"POS", {10, 10}, {1280, 720}, true));
        EXPECT_FALSE(api.called("createWindow"));
    }
    {
        ScriptedNativeWindowApi api;
        api.createSucceeds = false;
        Win32Window window(api);
        EXPECT_FALSE(window.create(u"POS", {10, 10}, {1280, 720}, true));
        EXPECT_EQ(window.nativeHandle(), 0u);
    }
}

TEST(Win32Window, ClassIsRegisteredOnceAndUnregisteredWithTheLastWindow) {
    ScriptedNativeWindowApi api;
    const int before = Win32Window::liveWindowCount();
    {
        Win32Window first(api);
        Win32Window second(api);
        EXPECT_EQ(Win32Window::liveWindowCount(), before + 2);
        ASSERT_TRUE(first.create(u"A", {0, 0}, {10, 10}, false));
        ASSERT_TRUE(second.create(u"B", {0, 0}, {10, 10}, false));
        EXPECT_EQ(api.count("registerWindowClass"), 1);
        EXPECT_TRUE(Win32Window::windowClassRegistered());
        first.destroy();
        EXPECT_FALSE(api.called("unregisterWindowClass"));  // objects still exist
    }
    EXPECT_EQ(Win32Window::liveWindowCount(), before);
    EXPECT_TRUE(api.called("unregisterWindowClass"));
    EXPECT_FALSE(Win32Window::windowClassRegistered());

    Win32Window again(api);
    ASSERT_TRUE(again.create(u"C", {0, 0}, {10, 10}, false));
    EXPECT_EQ(api.count("registerWindowClass"), 2);
}

TEST(Win32Window, SecondCreateReplacesTheFirstNativeWindow) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    const auto first = window.nativeHandle();
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, false));
    EXPECT_FALSE(api.alive(first));
    EXPECT_NE(window.nativeHandle(), first);
}

TEST(Win32Window, ContentFillsTheClientAreaAndFollowsResizes) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    window.setContent(0x77);
    EXPECT_EQ(api.parents[0x77], window.nativeHandle());
    EXPECT_EQ(api.positions[0x77], (Rect{0, 0, 1920, 1080}));
    EXPECT_TRUE(api.called("setFocus"));

    api.clientArea = {0, 0, 800, 600};
    EXPECT_EQ(api.send(window.nativeHandle(), kWmSize), 0);
    EXPECT_EQ(api.positions[0x77], (Rect{0, 0, 800, 600}));
}

TEST(Win32Window, ActivationMarksTheTaskbarAndFocusesTheContent) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    window.setContent(0x77);
    api.calls.clear();
    api.send(window.nativeHandle(), kWmActivate, 0x00010000);  // low word 0: deactivated
    EXPECT_FALSE(api.called("markTaskbarFullScreen"));
    EXPECT_FALSE(api.called("setFocus"));
    api.send(window.nativeHandle(), kWmActivate, 2);
    EXPECT_TRUE(api.called("markTaskbarFullScreen"));
    EXPECT_TRUE(api.called("setFocus"));

    window.show();
    EXPECT_EQ(api.count("markTaskbarFullScreen"), 2);
}

TEST(Win32Window, WindowedModeNeverMarksTheTaskbar) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, false));
    window.show();
    api.send(window.nativeHandle(), kWmActivate, 1);
    EXPECT_TRUE(api.called("showWindow"));
    EXPECT_FALSE(api.called("markTaskbarFullScreen"));
}

TEST(Win32Window, DisplayAndDpiChangesRefitFullScreen) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    const auto handle = window.nativeHandle();

    api.monitors[1] = {0, 0, 2560, 1440};
    api.send(handle, kWmDisplayChange);
    EXPECT_EQ(api.positions[handle], (Rect{0, 0, 2560, 1440}));

    api.monitors[2] = {2560, 0, 5120, 1440};
    api.nearestMonitor = 2;
    Rect suggested{2600, 100, 3000, 500};
    api.send(handle, kWmDpiChanged, 0, reinterpret_cast<LParam>(&suggested));
    EXPECT_TRUE(api.called("monitorFromRect"));
    EXPECT_EQ(api.positions[handle], (Rect{2560, 0, 5120, 1440}));

    api.monitors.erase(2);  // unreadable monitor: nothing moves
    api.send(handle, kWmDisplayChange);
    EXPECT_EQ(api.positions[handle], (Rect{2560, 0, 5120, 1440}));
}

TEST(Win32Window, WindowedDpiChangeTakesTheSuggestedRectangle) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, false));
    Rect suggested{20, 30, 1620, 930};
    api.send(window.nativeHandle(), kWmDpiChanged, 0, reinterpret_cast<LParam>(&suggested));
    EXPECT_EQ(api.positions[window.nativeHandle()], suggested);
    api.send(window.nativeHandle(), kWmDisplayChange);  // windowed: no refit
    EXPECT_FALSE(api.called("monitorFromWindow"));
}

TEST(Win32Window, DestroyPostsQuitOnlyWhenAsked) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit);
        ScriptedNativeWindowApi api;
        Win32Window window(api);
        ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
        window.setQuitWhenDestroyed(quit);
        const auto handle = window.nativeHandle();
        api.send(handle, kWmClose);  // default processing destroys the window
        EXPECT_FALSE(api.alive(handle));
        EXPECT_EQ(window.nativeHandle(), 0u);
        EXPECT_EQ(api.called("postQuitMessage(0)"), quit);
        EXPECT_EQ(api.count("destroyWindow"), 1);
    }
}

TEST(Win32Window, ColourisationChangeReappliesTheTheme) {
    ScriptedNativeWindowApi api;
    api.lightTheme = 1;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    EXPECT_EQ(api.darkMode, false);
    api.lightTheme = 0;
    api.send(window.nativeHandle(), kWmDwmColorizationColorChanged);
    EXPECT_EQ(api.darkMode, true);
}

TEST(Win32Window, UnhandledMessagesGoToDefaultProcessing) {
    ScriptedNativeWindowApi api;
    Win32Window window(api);
    ASSERT_TRUE(window.create(u"POS", {10, 10}, {1280, 720}, true));
    api.send(window.nativeHandle(), 0x0200);  // mouse move
    EXPECT_TRUE(api.called("defaultWindowProcedure(512)"));
    EXPECT_TRUE(api.called("enableNonClientDpiScaling"));
}
