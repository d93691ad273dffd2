#pragma once

#include "host/native_window_api.h"

namespace norvek::host {

// The real Windows calls. Built on Windows only; CI compiles it with a MinGW-w64 cross
// compiler so it keeps building.
class Win32NativeWindowApi final : public NativeWindowApi {
public:
    Win32NativeWindowApi();
    ~Win32NativeWindowApi() override;

    bool attachParentConsole() override;
    bool debuggerPresent() override;
    bool allocConsole() override;
    bool reopenOnConsole(StdStream stream) override;
    void duplicateStdoutDescriptor(StdStream stream) override;
    void syncStdStreams() override;
    void resyncEngineOutput() override;
    void initializeCom() override;
    void uninitializeCom() override;
    std::optional<std::vector<std::u16string>> commandLine() override;

    bool registerWindowClass(WindowProcedure procedure) override;
    void unregisterWindowClass() override;

    MonitorHandle monitorFromPoint(Point point) override;
    MonitorHandle monitorFromWindow(WindowHandle window) override;
    MonitorHandle monitorFromRect(const Rect& rect) override;
    int dpiForMonitor(MonitorHandle monitor) override;
    std::optional<Rect> monitorRect(MonitorHandle monitor) override;

    WindowHandle createWindow(const std::u16string& title, WindowStyle style, const Rect& rect,
                              void* creationParameter) override;
    void* creationParameter(LParam ncCreateLParam) override;
    void setUserData(WindowHandle window, void* data) override;
    void* userData(WindowHandle window) override;
    void enableNonClientDpiScaling(WindowHandle window) override;
    MessageResult defaultWindowProcedure(WindowHandle window, unsigned message, WParam wParam, LParam lParam) override;
    bool destroyWindow(WindowHandle window) override;
    bool isWindow(WindowHandle window) override;
    int showWindow(WindowHandle window) override;
    void setParent(WindowHandle child, WindowHandle parent) override;
    void moveWindow(WindowHandle window, const Rect& rect, bool repaint) override;
    void setFocus(WindowHandle window) override;
    Rect clientRect(WindowHandle window) override;
    void setWindowPos(WindowHandle window, const Rect& rect) override;

    bool postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) override;
    void postQuitMessage(int exitCode) override;
    int getMessage(Message& message) override;
    void translateMessage(const Message& message) override;
    void dispatchMessage(const Message& message) override;

    std::optional<std::uint32_t> appsUseLightTheme() override;
    void setImmersiveDarkMode(WindowHandle window, bool dark) override;
    void markTaskbarFullScreen(WindowHandle window) override;
    long currentPackageFullNameCode() override;

    // The procedure registered by registerWindowClass, reached from the class's trampoline.
    static WindowProcedure procedure;
    static Win32NativeWindowApi* instance;
};

}  // namespace norvek::host
