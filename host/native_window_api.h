#pragma once

// The window-system calls the host program makes, behind one small interface so the host's
// logic runs unchanged on Windows (windows/), on Qt (qt/) and against a scripted fake in tests.
// Message numbers and parameters follow the Windows conventions. No Qt here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norvek::host {

using WindowHandle = std::uintptr_t;   // 0: none
using MonitorHandle = std::uintptr_t;  // 0: none
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using MessageResult = std::intptr_t;

struct Point {
    int x = 0;
    int y = 0;
};
struct Size {
    int width = 0;
    int height = 0;
};
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct Message {
    WindowHandle window = 0;
    unsigned id = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

// The window messages the host handles.
inline constexpr unsigned kWmCreate = 0x0001;
inline constexpr unsigned kWmDestroy = 0x0002;
inline constexpr unsigned kWmSize = 0x0005;
inline constexpr unsigned kWmActivate = 0x0006;
inline constexpr unsigned kWmClose = 0x0010;
inline constexpr unsigned kWmQuit = 0x0012;
inline constexpr unsigned kWmFontChange = 0x001D;
inline constexpr unsigned kWmNcCreate = 0x0081;
inline constexpr unsigned kWmDisplayChange = 0x007E;
inline constexpr unsigned kWmDwmColorizationColorChanged = 0x0320;
inline constexpr unsigned kWmDpiChanged = 0x02E0;

inline constexpr int kDefaultDpi = 96;

// Return codes of the package-identity query.
inline constexpr long kPackageQuerySuccess = 0;
inline constexpr long kPackageQueryInsufficientBuffer = 122;
inline constexpr long kPackageQueryNoPackage = 15700;

enum class WindowStyle { Popup, Overlapped };  // popup: borderless full screen
enum class StdStream { Output = 1, Error = 2 };

class NativeWindowApi;
// The procedure of the host's window class. The implementation passes itself along.
using WindowProcedure = MessageResult (*)(NativeWindowApi& api, WindowHandle window, unsigned message, WParam wParam,
                                          LParam lParam);

class NativeWindowApi {
public:
    virtual ~NativeWindowApi() = default;

    // Process and console
    virtual bool attachParentConsole() = 0;
    virtual bool debuggerPresent() = 0;
    virtual bool allocConsole() = 0;
    virtual bool reopenOnConsole(StdStream stream) = 0;            // freopen on "CONOUT$"
    virtual void duplicateStdoutDescriptor(StdStream stream) = 0;  // dup2(fileno(stdout), stream)
    virtual void syncStdStreams() = 0;                             // standard streams synchronised with stdio
    virtual void resyncEngineOutput() = 0;
    virtual void initializeCom() = 0;  // single-threaded apartment
    virtual void uninitializeCom() = 0;
    // The command line split into arguments, the program first; no value when splitting fails.
    virtual std::optional<std::vector<std::u16string>> commandLine() = 0;

    // Window class
    virtual bool registerWindowClass(WindowProcedure procedure) = 0;
    virtual void unregisterWindowClass() = 0;

    // Monitors
    virtual MonitorHandle monitorFromPoint(Point point) = 0;           // nearest
    virtual MonitorHandle monitorFromWindow(WindowHandle window) = 0;  // nearest
    virtual MonitorHandle monitorFromRect(const Rect& rect) = 0;       // nearest
    virtual int dpiForMonitor(MonitorHandle monitor) = 0;
    // The monitor's full rectangle; no value when its information cannot be read.
    virtual std::optional<Rect> monitorRect(MonitorHandle monitor) = 0;

    // Windows. createWindow sends WM_NCCREATE (whose lParam yields `creationParameter`) and
    // WM_CREATE to the class procedure before it returns; 0 on failure. Never visible.
    virtual WindowHandle createWindow(const std::u16string& title, WindowStyle style, const Rect& rect,
                                      void* creationParameter) = 0;
    virtual void* creationParameter(LParam ncCreateLParam) = 0;
    virtual void setUserData(WindowHandle window, void* data) = 0;
    virtual void* userData(WindowHandle window) = 0;
    virtual void enableNonClientDpiScaling(WindowHandle window) = 0;
    virtual MessageResult defaultWindowProcedure(WindowHandle window, unsigned message, WParam wParam,
                                                 LParam lParam) = 0;
    virtual bool destroyWindow(WindowHandle window) = 0;
    virtual bool isWindow(WindowHandle window) = 0;
    virtual int showWindow(WindowHandle window) = 0;  // normal show
    virtual void setParent(WindowHandle child, WindowHandle parent) = 0;
    virtual void moveWindow(WindowHandle window, const Rect& rect, bool repaint) = 0;
    virtual void setFocus(WindowHandle window) = 0;
    virtual Rect clientRect(WindowHandle window) = 0;
    virtual void setWindowPos(WindowHandle window, const Rect& rect) = 0;  // no z-order change, no activation

    // Message loop
    virtual bool postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) = 0;
    virtual void postQuitMessage(int exitCode) = 0;
    // Waits for the next message; answers 0 for the quit message, -1 on failure, else 1.
    virtual int getMessage(Message& message) = 0;
    virtual void translateMessage(const Message& message) = 0;
    virtual void dispatchMessage(const Message& message) = 0;

    // Frame theme, taskbar, package identity
    // The per-user "AppsUseLightTheme" value; no value when it cannot be read.
    virtual std::optional<std::uint32_t> appsUseLightTheme() = 0;
    virtual void setImmersiveDarkMode(WindowHandle window, bool dark) = 0;
    // Marks the window full screen for the taskbar; every failure is ignored.
    virtual void markTaskbarFullScreen(WindowHandle window) = 0;
    // The return code of asking for the current package's full name with no buffer.
    virtual long currentPackageFullNameCode() = 0;
};

}  // namespace norvek::host
