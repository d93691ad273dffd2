#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/native_window_api.h"

namespace norvek::testing {

// A window system in a box: records every call by name (with its arguments where they matter)
// and answers with the results a test chose. Windows are numbers; creating one sends
// WM_NCCREATE and WM_CREATE through the registered procedure, destroying one sends WM_DESTROY,
// and the default procedure destroys a window on WM_CLOSE, as on Windows. getMessage pumps
// Qt's events while its queue is empty, up to `messageWaitMs`.
class ScriptedNativeWindowApi : public host::NativeWindowApi {
public:
    // Chosen results
    bool attachSucceeds = true;
    bool debugger = false;
    bool allocSucceeds = true;
    bool reopenSucceeds = true;
    std::optional<std::vector<std::u16string>> commandLineResult = std::vector<std::u16string>{u"pos.exe"};
    std::map<host::MonitorHandle, host::Rect> monitors{{1, {0, 0, 1920, 1080}}};
    host::MonitorHandle nearestMonitor = 1;
    int dpi = 96;
    bool createSucceeds = true;
    host::Rect clientArea{0, 0, 1920, 1080};
    bool postSucceeds = true;
    std::optional<std::uint32_t> lightTheme;
    long packageCode = host::kPackageQueryNoPackage;
    int messageWaitMs = 5000;

    // What happened
    std::vector<std::string> calls;
    struct Created {
        host::WindowHandle handle;
        std::u16string title;
        host::WindowStyle style;
        host::Rect rect;
    };
    std::vector<Created> created;
    std::map<host::WindowHandle, host::Rect> positions;  // last move / setWindowPos per window
    std::map<host::WindowHandle, host::WindowHandle> parents;
    std::vector<host::Message> posted;
    std::optional<bool> darkMode;
    bool messageWaitTimedOut = false;

    bool called(const std::string& call) const;
    int count(const std::string& call) const;
    bool alive(host::WindowHandle window) const { return windows_.count(window) > 0; }
    // Delivers a message to a window's procedure as the window system would.
    host::MessageResult send(host::WindowHandle window, unsigned message, host::WParam wParam = 0,
                             host::LParam lParam = 0);

    bool attachParentConsole() override;
    bool debuggerPresent() override;
    bool allocConsole() override;
    bool reopenOnConsole(host::StdStream stream) override;
    void duplicateStdoutDescriptor(host::StdStream stream) override;
    void syncStdStreams() override;
    void resyncEngineOutput() override;
    void initializeCom() override;
    void uninitializeCom() override;
    std::optional<std::vector<std::u16string>> commandLine() override;

    bool registerWindowClass(host::WindowProcedure procedure) override;
    void unregisterWindowClass() override;

    host::MonitorHandle monitorFromPoint(host::Point point) override;
    host::MonitorHandle monitorFromWindow(host::WindowHandle window) override;
    host::MonitorHandle monitorFromRect(const host::Rect& rect) override;
    int dpiForMonitor(host::MonitorHandle monitor) override;
    std::optional<host::Rect> monitorRect(host::MonitorHandle monitor) override;

    host::WindowHandle createWindow(const std::u16string& title, host::WindowStyle style, const host::Rect& rect,
                                    void* creationParameter) override;
    void* creationParameter(host::LParam lParam) override { return reinterpret_cast<void*>(lParam); }
    void setUserData(host::WindowHandle window, void* data) override;
    void* userData(host::WindowHandle window) override;
    void enableNonClientDpiScaling(host::WindowHandle window) override;
    host::MessageResult defaultWindowProcedure(host::WindowHandle window, unsigned message, host::WParam wParam,
                                               host::LParam lParam) override;
    bool destroyWindow(host::WindowHandle window) override;
    bool isWindow(host::WindowHandle window) override;
    int showWindow(host::WindowHandle window) override;
    void setParent(host::WindowHandle child, host::WindowHandle parent) override;
    void moveWindow(host::WindowHandle window, const host::Rect& rect, bool repaint) override;
    void setFocus(host::WindowHandle window) override;
    host::Rect clientRect(host::WindowHandle window) override;
    void setWindowPos(host::WindowHandle window, const host::Rect& rect) override;

    bool postMessage(host::WindowHandle window, unsigned message, host::WParam wParam, host::LParam lParam) override;
    void postQuitMessage(int exitCode) override;
    int getMessage(host::Message& message) override;
    void translateMessage(const host::Message& message) override;
    void dispatchMessage(const host::Message& message) override;

    std::optional<std::uint32_t> appsUseLightTheme() override;
    void setImmersiveDarkMode(host::WindowHandle window, bool dark) override;
    void markTaskbarFullScreen(host::WindowHandle window) override;
    long currentPackageFullNameCode() override;

private:
    host::WindowProcedure procedure_ = nullptr;
    std::map<host::WindowHandle, void*> windows_;  // window → user data
    std::deque<host::Message> queue_;
    host::WindowHandle nextHandle_ = 0x100;
};

}  // namespace norvek::testing
