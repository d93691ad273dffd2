#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <map>

#include "host/native_window_api.h"

class QEventLoop;

namespace norvek::host {

// The host's window calls on Qt, for running the terminal on this machine: a frameless window
// over the screen, messages queued and pumped with Qt's event loop, close requests from the
// window system turned into close messages. Coordinates are Qt's device-independent pixels, so
// every monitor reports the default DPI (Qt scales by itself). There is no package identity.
class QtNativeWindowApi final : public QObject, public NativeWindowApi {
    Q_OBJECT
public:
    // `argv` as the process got it, before Qt takes its own options out.
    QtNativeWindowApi(int argc, char** argv);
    ~QtNativeWindowApi() override;

    // The top-level window behind a handle, for screenshots.
    QWindow* window(WindowHandle handle) const;

    bool attachParentConsole() override { return true; }
    bool debuggerPresent() override { return false; }
    bool allocConsole() override { return false; }
    bool reopenOnConsole(StdStream) override { return false; }
    void duplicateStdoutDescriptor(StdStream) override {}
    void syncStdStreams() override {}
    void resyncEngineOutput() override {}
    void initializeCom() override {}
    void uninitializeCom() override {}
    std::optional<std::vector<std::u16string>> commandLine() override { return commandLine_; }

    bool registerWindowClass(WindowProcedure procedure) override;
    void unregisterWindowClass() override { procedure_ = nullptr; }

    MonitorHandle monitorFromPoint(Point point) override;
    MonitorHandle monitorFromWindow(WindowHandle window) override;
    MonitorHandle monitorFromRect(const Rect& rect) override;
    int dpiForMonitor(MonitorHandle) override { return kDefaultDpi; }
    std::optional<Rect> monitorRect(MonitorHandle monitor) override;

    WindowHandle createWindow(const std::u16string& title, WindowStyle style, const Rect& rect,
                              void* creationParameter) override;
    void* creationParameter(LParam lParam) override { return reinterpret_cast<void*>(lParam); }
    void setUserData(WindowHandle window, void* data) override { userData_[window] = data; }
    void* userData(WindowHandle window) override;
    void enableNonClientDpiScaling(WindowHandle) override {}
    MessageResult defaultWindowProcedure(WindowHandle window, unsigned message, WParam wParam, LParam lParam) override;
    bool destroyWindow(WindowHandle window) override;
    bool isWindow(WindowHandle window) override { return windows_.count(window) > 0; }
    int showWindow(WindowHandle window) override;
    void setParent(WindowHandle child, WindowHandle parent) override;
    void moveWindow(WindowHandle window, const Rect& rect, bool repaint) override;
    void setFocus(WindowHandle window) override;
    Rect clientRect(WindowHandle window) override;
    void setWindowPos(WindowHandle window, const Rect& rect) override;

    bool postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) override;
    void postQuitMessage(int exitCode) override;
    int getMessage(Message& message) override;
    void translateMessage(const Message&) override {}
    void dispatchMessage(const Message& message) override;

    std::optional<std::uint32_t> appsUseLightTheme() override { return std::nullopt; }
    void setImmersiveDarkMode(WindowHandle, bool) override {}
    void markTaskbarFullScreen(WindowHandle window) override;
    long currentPackageFullNameCode() override { return kPackageQueryNoPackage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow* anyWindow(WindowHandle handle) const;
    MessageResult send(WindowHandle window, unsigned message, WParam wParam, LParam lParam);

    std::vector<std::u16string> commandLine_;
    WindowProcedure procedure_ = nullptr;
    std::map<WindowHandle, QPointer<QWindow>> windows_;
    std::map<WindowHandle, void*> userData_;
    std::deque<Message> queue_;
    QEventLoop* waiting_ = nullptr;
};

}  // namespace norvek::host
