#include "scripted_native_window_api.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>

#include <algorithm>

namespace norvek::testing {

using namespace host;

bool ScriptedNativeWindowApi::called(const std::string& call) const { return count(call) > 0; }

int ScriptedNativeWindowApi::count(const std::string& call) const {
    return int(std::count(calls.begin(), calls.end(), call));
}

MessageResult ScriptedNativeWindowApi::send(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    if (!procedure_) return defaultWindowProcedure(window, message, wParam, lParam);
    return procedure_(*this, window, message, wParam, lParam);
}

bool ScriptedNativeWindowApi::attachParentConsole() {
    calls.push_back("attachParentConsole");
    return attachSucceeds;
}
bool ScriptedNativeWindowApi::debuggerPresent() {
    calls.push_back("debuggerPresent");
    return debugger;
}
bool ScriptedNativeWindowApi::allocConsole() {
    calls.push_back("allocConsole");
    return allocSucceeds;
}
bool ScriptedNativeWindowApi::reopenOnConsole(StdStream s) {
    calls.push_back(s == StdStream::Output ? "reopenOnConsole(out)" : "reopenOnConsole(err)");
    return reopenSucceeds;
}
void ScriptedNativeWindowApi::duplicateStdoutDescriptor(StdStream s) {
    calls.push_back(s == StdStream::Output ? "dupStdout(1)" : "dupStdout(2)");
}
void ScriptedNativeWindowApi::syncStdStreams() { calls.push_back("syncStdStreams"); }
void ScriptedNativeWindowApi::resyncEngineOutput() { calls.push_back("resyncEngineOutput"); }
void ScriptedNativeWindowApi::initializeCom() { calls.push_back("initializeCom"); }
void ScriptedNativeWindowApi::uninitializeCom() { calls.push_back("uninitializeCom"); }
std::optional<std::vector<std::u16string>> ScriptedNativeWindowApi::commandLine() {
    calls.push_back("commandLine");
    return commandLineResult;
}

bool ScriptedNativeWindowApi::registerWindowClass(WindowProcedure procedure) {
    calls.push_back("registerWindowClass");
    procedure_ = procedure;
    return true;
}
void ScriptedNativeWindowApi::unregisterWindowClass() {
    calls.push_back("unregisterWindowClass");
    procedure_ = nullptr;
}

MonitorHandle ScriptedNativeWindowApi::monitorFromPoint(Point p) {
    calls.push_back("monitorFromPoint(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")");
    return nearestMonitor;
}
MonitorHandle ScriptedNativeWindowApi::monitorFromWindow(WindowHandle) {
    calls.push_back("monitorFromWindow");
    return nearestMonitor;
}
MonitorHandle ScriptedNativeWindowApi::monitorFromRect(const Rect&) {
    calls.push_back("monitorFromRect");
    return nearestMonitor;
}
int ScriptedNativeWindowApi::dpiForMonitor(MonitorHandle) {
    calls.push_back("dpiForMonitor");
    return dpi;
}
std::optional<Rect> ScriptedNativeWindowApi::monitorRect(MonitorHandle m) {
    calls.push_back("monitorRect");
    const auto it = monitors.find(m);
    if (it == monitors.end()) return std::nullopt;
    return it->second;
}

WindowHandle ScriptedNativeWindowApi::createWindow(const std::u16string& title, WindowStyle style, const Rect& rect,
                                                   void* parameter) {
    calls.push_back("createWindow");
    if (!createSucceeds || !procedure_) return 0;
    const auto handle = nextHandle_++;
    windows_[handle] = nullptr;
    created.push_back({handle, title, style, rect});
    if (send(handle, kWmNcCreate, 0, reinterpret_cast<LParam>(parameter)) == 0) {
        windows_.erase(handle);
        return 0;
    }
    send(handle, kWmCreate);
    return handle;
}

void ScriptedNativeWindowApi::setUserData(WindowHandle window, void* data) {
    if (windows_.count(window)) windows_[window] = data;
}
void* ScriptedNativeWindowApi::userData(WindowHandle window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second;
}
void ScriptedNativeWindowApi::enableNonClientDpiScaling(WindowHandle) { calls.push_back("enableNonClientDpiScaling"); }

MessageResult ScriptedNativeWindowApi::defaultWindowProcedure(WindowHandle window, unsigned message, WParam, LParam) {
    calls.push_back("defaultWindowProcedure(" + std::to_string(message) + ")");
    if (message == kWmNcCreate) return 1;
    if (message == kWmClose) destroyWindow(window);
    return 0;
}

bool ScriptedNativeWindowApi::destroyWindow(WindowHandle window) {
    calls.push_back("destroyWindow");
    if (!windows_.count(window)) return false;
    send(window, kWmDestroy);
    windows_.erase(window);
    return true;
}

bool ScriptedNativeWindowApi::isWindow(WindowHandle window) { return windows_.count(window) > 0; }
int ScriptedNativeWindowApi::showWindow(WindowHandle) {
    calls.push_back("showWindow");
    return 0;
}
void ScriptedNativeWindowApi::setParent(WindowHandle child, WindowHandle parent) {
    calls.push_back("setParent");
    parents[child] = parent;
}
void ScriptedNativeWindowApi::moveWindow(WindowHandle window, const Rect& rect, bool) {
    calls.push_back("moveWindow");
    positions[window] = rect;
}
void ScriptedNativeWindowApi::setFocus(WindowHandle) { calls.push_back("setFocus"); }
Rect ScriptedNativeWindowApi::clientRect(WindowHandle) { return clientArea; }
void ScriptedNativeWindowApi::setWindowPos(WindowHandle window, const Rect& rect) {
    calls.push_back("setWindowPos");
    positions[window] = rect;
}

bool ScriptedNativeWindowApi::postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    calls.push_back("postMessage(" + std::to_string(message) + ")");
    if (!postSucceeds || !windows_.count(window)) return false;
    posted.push_back({window, message, wParam, lParam});
    queue_.push_back({window, message, wParam, lParam});
    return true;
}
void ScriptedNativeWindowApi::postQuitMessage(int exitCode) {
    calls.push_back("postQuitMessage(" + std::to_string(exitCode) + ")");
    queue_.push_back({0, kWmQuit, WParam(exitCode), 0});
}

int ScriptedNativeWindowApi::getMessage(Message& message) {
    QDeadlineTimer deadline(messageWaitMs);
    while (queue_.empty()) {
        if (deadline.hasExpired()) {
            messageWaitTimedOut = true;
            return 0;
        }
        QTest::qWait(5);
    }
    message = queue_.front();
    queue_.pop_front();
    return message.id == kWmQuit ? 0 : 1;
}
void ScriptedNativeWindowApi::translateMessage(const Message&) {}
void ScriptedNativeWindowApi::dispatchMessage(const Message& m) {
    if (windows_.count(m.window)) send(m.window, m.id, m.wParam, m.lParam);
}

std::optional<std::uint32_t> ScriptedNativeWindowApi::appsUseLightTheme() {
    calls.push_back("appsUseLightTheme");
    return lightTheme;
}
void ScriptedNativeWindowApi::setImmersiveDarkMode(WindowHandle, bool dark) {
    calls.push_back("setImmersiveDarkMode");
    darkMode = dark;
}
void ScriptedNativeWindowApi::markTaskbarFullScreen(WindowHandle) { calls.push_back("markTaskbarFullScreen"); }
long ScriptedNativeWindowApi::currentPackageFullNameCode() { return packageCode; }

}  // namespace norvek::testing
