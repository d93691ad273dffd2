#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "engine/standard_method_codec.h"
#include "host/engine_window.h"
#include "host/host_startup.h"
#include "host/single_instance_lock.h"
#include "scripted_native_window_api.h"

using namespace norvek::host;
using norvek::engine::MethodReply;
using norvek::testing::ScriptedNativeWindowApi;

namespace {

// The stand-in application library that the engine loads from the test data folder.
class TestApp {
public:
    TestApp() : library_(QString(NORVEK_TEST_APP_DATA_DIR) + "/app.so") {
        if (!library_.load()) throw std::runtime_error(library_.errorString().toStdString());
    }
    void configure(int status, bool closeAtStart) {
        reinterpret_cast<void (*)(int, bool)>(library_.resolve("test_app_configure"))(status, closeAtStart);
    }
    std::vector<std::string> arguments() {
        return *reinterpret_cast<const std::vector<std::string>* (*)()>(library_.resolve("test_app_arguments"))();
    }
    const MethodReply* closeReply() {
        return reinterpret_cast<const MethodReply* (*)()>(library_.resolve("test_app_close_reply"))();
    }

private:
    QLibrary library_;
};

// Qt judges a lock stale when its owner's executable name differs from the application name
// written into it; the test program must look like what it plays, a live terminal process.
class NamedAsExecutable {
public:
    NamedAsExecutable() : previous_(QCoreApplication::applicationName()) {
        QCoreApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
    ~NamedAsExecutable() { QCoreApplication::setApplicationName(previous_); }

private:
    QString previous_;
};

// A lock file as a terminal process that has since died left it.
void leaveLockOfDeadProcess(const QString& folder) {
    QProcess finished;
    finished.start("true");
    ASSERT_TRUE(finished.waitForStarted());
    const qint64 pid = finished.processId();
    ASSERT_TRUE(finished.waitForFinished());
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(SingleInstanceLock::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(pid) + "\npos\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

}  // namespace

TEST(HostStartup, ASecondStartOnAHeldDataFolderExitsHavingStartedNothing) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<SingleInstanceLock>(const QString&)> before;
        int code;
    } cases[] = {
        {"folder free", [](const QString&) { return nullptr; }, 0},
        {"lock left by a process that died",
         [](const QString& folder) {
             leaveLockOfDeadProcess(folder);
             return nullptr;
         },
         0},
        {"held by a running terminal",
         [](const QString& folder) {
             auto held = std::make_unique<SingleInstanceLock>(folder);
             EXPECT_TRUE(held->acquire());
             return held;
         },
         kAlreadyRunningExitCode},
    };
    NamedAsExecutable named;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        const QString folder = QDir(temporary.path()).filePath("pos");
        const auto held = c.before(folder);
        TestApp app;
        app.configure(0, true);
        ScriptedNativeWindowApi api;

        EXPECT_EQ(runHost(api, NORVEK_TEST_APP_DATA_DIR, {}, folder), c.code);
        const bool started = c.code == 0;
        EXPECT_EQ(api.called("initializeCom"), started);
        EXPECT_EQ(api.created.size(), started ? 1u : 0u);
        // The lock goes with the process that held it, and only with that one.
        EXPECT_EQ(QFileInfo::exists(QDir(folder).filePath(SingleInstanceLock::kFileName)), !started);
    }
}

TEST(HostStartup, ASecondPosProcessSaysWhyAndExitsWithItsOwnCode) {
    constexpr int kStillRunning = -1;
    QTemporaryDir home;
    const QString dataFolder = QDir(home.path()).filePath("pos");  // the application data folder of `pos`
    auto run = [&] {
        QProcess pos;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        pos.setProcessEnvironment(environment);
        pos.setWorkingDirectory(home.path());
        pos.start(NORVEK_POS_EXECUTABLE, {});
        // A refused start ends at once; one that goes on is ended here once it has had its chance.
        int code = kStillRunning;
        if (pos.waitForFinished(5'000)) {
            code = pos.exitCode();
        } else {
            pos.kill();
            pos.waitForFinished(5'000);
        }
        return std::pair{code, QString::fromLocal8Bit(pos.readAllStandardError())};
    };

    NamedAsExecutable named;
    {
        SingleInstanceLock running(dataFolder);
        ASSERT_TRUE(running.acquire());
        const auto [code, errors] = run();
        EXPECT_EQ(code, kAlreadyRunningExitCode);
        EXPECT_TRUE(errors.contains("another POS is already running")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(dataFolder)) << errors.toStdString();
    }
    const auto [code, errors] = run();
    EXPECT_NE(code, kAlreadyRunningExitCode);
    EXPECT_FALSE(errors.contains("already running")) << errors.toStdString();
}

TEST(HostStartup, ClosingThroughTheWindowChannelEndsWithExitCodeZero) {
    TestApp app;
    app.configure(0, true);
    ScriptedNativeWindowApi api;
    api.commandLineResult =
        std::vector<std::u16string>{u"pos.exe", u"--branch", u"Zoë ✓", std::u16string(1, char16_t(0xDC00)), u"last"};

    bool sawEngine = false;
    const int code = runHost(api, NORVEK_TEST_APP_DATA_DIR, [&](EngineWindow& window) {
        sawEngine = window.viewController() && window.viewController()->hasEngine();
    });

    EXPECT_EQ(code, 0);
    EXPECT_FALSE(api.messageWaitTimedOut);
    EXPECT_TRUE(sawEngine);
    EXPECT_EQ(app.arguments(), (std::vector<std::string>{"--branch", "Zo\xC3\xAB \xE2\x9C\x93", "", "last"}));
    ASSERT_EQ(api.created.size(), 1u);
    EXPECT_EQ(api.created[0].title, u"POS");
    EXPECT_EQ(api.created[0].style, WindowStyle::Popup);
    EXPECT_TRUE(api.called("postMessage(16)"));  // WM_CLOSE from the channel
    EXPECT_TRUE(api.called("postQuitMessage(0)"));
    EXPECT_TRUE(api.called("uninitializeCom"));
    EXPECT_TRUE(api.called("setParent"));  // the view became the content
}

TEST(HostStartup, ShowsTheWindowOnlyAfterTheFirstFrame) {
    TestApp app;
    app.configure(0, false);
    ScriptedNativeWindowApi api;
    api.messageWaitMs = 1500;
    bool shownAtCreate = true;
    runHost(api, NORVEK_TEST_APP_DATA_DIR, [&](EngineWindow&) { shownAtCreate = api.called("showWindow"); });
    EXPECT_FALSE(shownAtCreate);
    EXPECT_TRUE(api.called("showWindow"));
    EXPECT_TRUE(api.called("markTaskbarFullScreen"));
}

TEST(HostStartup, ExitsWithOneWhenTheWindowCannotBeCreated) {
    struct Case {
        const char* name;
        std::function<void(ScriptedNativeWindowApi&)> script;
        QString data;
        int status;
    } cases[] = {
        {"monitor information unreadable", [](ScriptedNativeWindowApi& a) { a.monitors.clear(); },
         NORVEK_TEST_APP_DATA_DIR, 0},
        {"native window not created", [](ScriptedNativeWindowApi& a) { a.createSucceeds = false; },
         NORVEK_TEST_APP_DATA_DIR, 0},
        {"no application library", [](ScriptedNativeWindowApi&) {}, "/nonexistent-norvek-data", 0},
        {"application does not start", [](ScriptedNativeWindowApi&) {}, NORVEK_TEST_APP_DATA_DIR, 3},
        {"no client area for a view", [](ScriptedNativeWindowApi& a) { a.clientArea = {}; }, NORVEK_TEST_APP_DATA_DIR,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app;
        app.configure(c.status, false);
        ScriptedNativeWindowApi api;
        c.script(api);
        EXPECT_EQ(runHost(api, c.data), 1);
        EXPECT_FALSE(api.called("uninitializeCom"));
        EXPECT_FALSE(api.called("showWindow"));
    }
}

TEST(HostStartup, ConsoleIsAttachedOrOpenedOnlyUnderADebugger) {
    struct Case {
        bool attach;
        bool debugger;
        bool opened;
    } cases[] = {
        {true, false, false},
        {true, true, false},
        {false, false, false},
        {false, true, true},
    };
    for (const auto& c : cases) {
        ScriptedNativeWindowApi api;
        api.attachSucceeds = c.attach;
        api.debugger = c.debugger;
        api.monitors.clear();  // stop right after start-up's first steps
        runHost(api);
        EXPECT_EQ(api.called("allocConsole"), c.opened);
        EXPECT_TRUE(api.called("initializeCom"));
    }
}
