#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "engine/method_channel.h"
#include "engine/view_controller.h"
#include "host/host_channels.h"
#include "scripted_native_window_api.h"

using namespace norvek::engine;
using norvek::testing::ScriptedNativeWindowApi;

namespace {

EngineProject testProject(std::vector<std::string> arguments) {
    auto project = EngineProject::fromDataFolder(NORVEK_TEST_APP_DATA_DIR);
    project.entrypointArguments = std::move(arguments);
    return project;
}

QLibrary& testApp() {
    static QLibrary library(QString(NORVEK_TEST_APP_DATA_DIR) + "/app.so");
    if (!library.isLoaded()) library.load();
    return library;
}

}  // namespace

TEST(ViewController, StartsTheAppWithItsArgumentsAndAMessengerBothSidesShare) {
    reinterpret_cast<void (*)(int, bool)>(testApp().resolve("test_app_configure"))(0, true);
    ScriptedNativeWindowApi api;
    ViewController controller(640, 480, testProject({"one", "two"}));
    ASSERT_TRUE(controller.hasEngine()) << controller.failure().toStdString();
    ASSERT_TRUE(controller.hasView());
    EXPECT_EQ(controller.view().size(), QSize(640, 480));
    const auto* args =
        reinterpret_cast<const std::vector<std::string>* (*)()>(testApp().resolve("test_app_arguments"))();
    EXPECT_EQ(*args, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(reinterpret_cast<BinaryMessenger* (*)()>(testApp().resolve("test_app_messenger"))(),
              &controller.messenger());

    // The app called "close" at start, before the host's channels existed: it waits in the
    // event loop and is answered by the handler installed right after.
    norvek::host::installHostChannels(controller.messenger(), api, 0x999);
    auto closeReply = reinterpret_cast<const MethodReply* (*)()>(testApp().resolve("test_app_close_reply"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closeReply() != nullptr; }, 2000));
    EXPECT_EQ(*closeReply(), MethodReply::error("window_unavailable", "The POS window is unavailable."));
}

TEST(ViewController, MissingPartsAreReportedNotFatal) {
    {
        auto project = testProject({});
        project.appLibraryPath = "/nonexistent/app.so";
        ViewController controller(640, 480, project);
        EXPECT_TRUE(controller.hasView());
        EXPECT_FALSE(controller.hasEngine());
        EXPECT_FALSE(controller.failure().isEmpty());
    }
    {
        auto project = testProject({});
        project.entrypoint = "no_such_entry";
        ViewController controller(640, 480, project);
        EXPECT_FALSE(controller.hasEngine());
        EXPECT_TRUE(controller.failure().contains("no_such_entry"));
    }
    {
        ViewController controller(0, 480, testProject({}));
        EXPECT_FALSE(controller.hasView());
    }
}

TEST(ViewController, NextFrameCallbackRunsOnce) {
    reinterpret_cast<void (*)(int, bool)>(testApp().resolve("test_app_configure"))(0, false);
    ViewController controller(320, 240, testProject({}));
    ASSERT_TRUE(controller.hasEngine());
    int runs = 0;
    controller.setNextFrameCallback([&] { ++runs; });
    controller.view().show();
    controller.forceRedraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 3000));
    QSignalSpy frames(&controller.view(), &QQuickWindow::frameSwapped);
    controller.forceRedraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > 0; }, 3000)) << "a second frame is drawn";
    QCoreApplication::processEvents();  // the callback is queued after the frame
    EXPECT_EQ(runs, 1);
}
