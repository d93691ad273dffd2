#include "host/win32_window.h"

#include "host/host_process.h"

namespace norvek::host {

namespace {

int liveWindows = 0;

// Created on first use and never freed, so it outlives every window object.
bool& classRegistered() {
    static bool* holder = new bool(false);
    return *holder;
}

unsigned lowWord(WParam w) { return unsigned(w & 0xFFFF); }

}  // namespace

Win32Window::Win32Window(NativeWindowApi& api) : api_(api) { ++liveWindows; }

Win32Window::~Win32Window() {
    --liveWindows;
    destroy();
}

int Win32Window::liveWindowCount() { return liveWindows; }
bool Win32Window::windowClassRegistered() { return classRegistered(); }

bool Win32Window::create(const std::u16string& title, Point origin, Size size, bool fullScreen) {
    destroy();
    fullScreen_ = fullScreen;
    if (!classRegistered()) {
        api_.registerWindowClass(&Win32Window::routeWindowMessage);
        classRegistered() = true;
    }

    const auto monitor = api_.monitorFromPoint(origin);
    const double scale = api_.dpiForMonitor(monitor) / double(kDefaultDpi);
    Rect rect;
    if (fullScreen) {
        const auto monitorArea = api_.monitorRect(monitor);
        if (!monitorArea) return false;
        rect = *monitorArea;
    } else {
        const int x = int(origin.x * scale);
        const int y = int(origin.y * scale);
        rect = {x, y, x + int(size.width * scale), y + int(size.height * scale)};
    }

    const auto window = api_.createWindow(title, fullScreen ? WindowStyle::Popup : WindowStyle::Overlapped, rect, this);
    if (!window) return false;
    applySystemTheme(api_, window);
    return onCreated();
}

int Win32Window::show() {
    const int result = api_.showWindow(window_);
    markTaskbarFullScreen();
    return result;
}

void Win32Window::destroy() {
    onDestroying();
    if (window_) {
        const auto window = window_;
        window_ = 0;
        api_.destroyWindow(window);
    }
    if (liveWindows == 0) {
        api_.unregisterWindowClass();
        classRegistered() = false;
    }
}

void Win32Window::setContent(WindowHandle content) {
    content_ = content;
    api_.setParent(content, window_);
    api_.moveWindow(content, clientArea(), true);
    api_.setFocus(content);
}

Rect Win32Window::clientArea() const { return api_.clientRect(window_); }

MessageResult Win32Window::routeWindowMessage(NativeWindowApi& api, WindowHandle window, unsigned message,
                                              WParam wParam, LParam lParam) {
    if (message == kWmNcCreate) {
        auto* self = static_cast<Win32Window*>(api.creationParameter(lParam));
        api.setUserData(window, self);
        api.enableNonClientDpiScaling(window);
        if (self) self->window_ = window;
        return api.defaultWindowProcedure(window, message, wParam, lParam);
    }
    if (auto* self = static_cast<Win32Window*>(api.userData(window))) {
        return self->handleMessage(window, message, wParam, lParam);
    }
    return api.defaultWindowProcedure(window, message, wParam, lParam);
}

MessageResult Win32Window::handleMessage(WindowHandle /*window*/, unsigned message, WParam wParam, LParam lParam) {
    switch (message) {
    case kWmDestroy:
        window_ = 0;
        destroy();
        if (quitWhenDestroyed_) api_.postQuitMessage(0);
        return 0;
    case kWmSize:
        if (content_) api_.moveWindow(content_, clientArea(), true);
        return 0;
    case kWmActivate:
        if (lowWord(wParam) != 0) {
            markTaskbarFullScreen();
            if (content_) api_.setFocus(content_);
        }
        return 0;
    case kWmDisplayChange: fitToMonitor(0); return 0;
    case kWmDpiChanged: {
        const auto* suggested = reinterpret_cast<const Rect*>(lParam);
        if (fullScreen_) {
            fitToMonitor(suggested ? api_.monitorFromRect(*suggested) : 0);
        } else if (suggested && window_) {
            api_.setWindowPos(window_, *suggested);
        }
        return 0;
    }
    case kWmDwmColorizationColorChanged: applySystemTheme(api_, window_); return 0;
    default: return api_.defaultWindowProcedure(window_, message, wParam, lParam);
    }
}

void Win32Window::fitToMonitor(MonitorHandle monitor) {
    if (!fullScreen_ || !window_) return;
    if (!monitor) monitor = api_.monitorFromWindow(window_);
    const auto area = api_.monitorRect(monitor);
    if (!area) return;
    api_.setWindowPos(window_, *area);
}

void Win32Window::markTaskbarFullScreen() {
    if (!fullScreen_ || !window_) return;
    api_.markTaskbarFullScreen(window_);
}

}  // namespace norvek::host
