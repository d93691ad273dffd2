#pragma once

#include <string>

#include "host/native_window_api.h"

namespace norvek::host {

// The kiosk's top-level window: borderless over the whole monitor nearest its origin, or an
// ordinary window scaled by the monitor's DPI. Subclasses put content into it.
class Win32Window {
public:
    explicit Win32Window(NativeWindowApi& api);
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the native window (replacing an earlier one). `origin` chooses the monitor in full
    // screen; otherwise origin and size are logical pixels scaled by the monitor's DPI.
    bool create(const std::u16string& title, Point origin, Size size, bool fullScreen);
    int show();
    void destroy();
    void setContent(WindowHandle content);
    WindowHandle nativeHandle() const { return window_; }
    void setQuitWhenDestroyed(bool quit) { quitWhenDestroyed_ = quit; }
    Rect clientArea() const;

    static int liveWindowCount();
    static bool windowClassRegistered();
    // The window procedure of the class: hands each message to the window it belongs to.
    static MessageResult routeWindowMessage(NativeWindowApi& api, WindowHandle window, unsigned message, WParam wParam,
                                            LParam lParam);

protected:
    virtual MessageResult handleMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam);
    virtual bool onCreated() { return true; }
    virtual void onDestroying() {}
    NativeWindowApi& api() const { return api_; }

private:
    void fitToMonitor(MonitorHandle monitor);
    void markTaskbarFullScreen();

    NativeWindowApi& api_;
    bool fullScreen_ = false;
    bool quitWhenDestroyed_ = false;
    WindowHandle window_ = 0;
    WindowHandle content_ = 0;
};

}  // namespace norvek::host
