// The host program `pos`: the kiosk window with the engine and the application library.
#include <QGuiApplication>
#include <QQuickWindow>

#include "host/host_startup.h"

#ifdef _WIN32
#include <windows.h>

#include "host/windows/win32_native_window_api.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    int argc = 0;
    QGuiApplication app(argc, nullptr);
    norvek::host::Win32NativeWindowApi api;
    return norvek::host::runHost(api, QStringLiteral("data"), {}, norvek::host::applicationDataFolder());
}
#else
#include <QDir>
#include <QImage>
#include <QTimer>

#include <cstdio>

#include "host/engine_window.h"
#include "host/qt/qt_native_window_api.h"
#include "norvek_release_inputs.h"

#if NORVEK_DEVELOPMENT_HOOKS
// NORVEK_SCREENSHOT=<path>: once the first frames are drawn, the view is saved there as PNG and
// the path printed (for runs without a display).
static void scheduleScreenshot(norvek::host::EngineWindow& window) {
    const QString path = qEnvironmentVariable("NORVEK_SCREENSHOT");
    if (path.isEmpty() || !window.viewController()) return;
    auto* view = &window.viewController()->view();
    QObject::connect(view, &QQuickWindow::frameSwapped, view, [view, path] {
        static bool taken = false;
        if (taken) return;
        taken = true;
        QTimer::singleShot(500, view, [view, path] {
            const QImage image = view->grabWindow();
            if (image.save(path, "PNG")) {
                std::printf("pos: screenshot written to %s\n", qPrintable(QDir(path).absolutePath()));
            } else {
                std::fprintf(stderr, "pos: could not write the screenshot to %s\n", qPrintable(path));
            }
            std::fflush(stdout);
        });
    });
}
#endif

int main(int argc, char** argv) {
    // Keep the arguments as the process got them; Qt removes its own options from argv.
    std::vector<char*> original(argv, argv + argc);
    QGuiApplication app(argc, argv);
    norvek::host::QtNativeWindowApi api(int(original.size()), original.data());
#if NORVEK_DEVELOPMENT_HOOKS
    return norvek::host::runHost(api, QStringLiteral("data"), scheduleScreenshot,
                                 norvek::host::applicationDataFolder());
#else
    return norvek::host::runHost(api, QStringLiteral("data"), {}, norvek::host::applicationDataFolder());
#endif
}
#endif
