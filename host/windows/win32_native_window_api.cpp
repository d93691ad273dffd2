#include "host/windows/win32_native_window_api.h"

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <dwmapi.h>
#include <shellapi.h>
#include <shellscalingapi.h>
#include <shobjidl.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace norvek::host {

namespace {

constexpr const wchar_t* kWindowClassName = L"NORVEK_POS_KIOSK_WINDOW";
constexpr int kAppIconResource = 101;
constexpr DWORD kDarkModeAttribute = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE

// The message the loop is working on, for translating and dispatching it as it came.
MSG lastMessage{};

HWND toHwnd(WindowHandle h) { return reinterpret_cast<HWND>(h); }
WindowHandle fromHwnd(HWND h) { return reinterpret_cast<WindowHandle>(h); }
HMONITOR toMonitor(MonitorHandle m) { return reinterpret_cast<HMONITOR>(m); }
MonitorHandle fromMonitor(HMONITOR m) { return reinterpret_cast<MonitorHandle>(m); }
const wchar_t* wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

LRESULT CALLBACK trampoline(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Win32NativeWindowApi::procedure && Win32NativeWindowApi::instance) {
        return Win32NativeWindowApi::procedure(*Win32NativeWindowApi::instance, fromHwnd(window), message, wParam,
                                               lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

WindowProcedure Win32NativeWindowApi::procedure = nullptr;
Win32NativeWindowApi* Win32NativeWindowApi::instance = nullptr;

Win32NativeWindowApi::Win32NativeWindowApi() { instance = this; }
Win32NativeWindowApi::~Win32NativeWindowApi() {
    if (instance == this) instance = nullptr;
}

bool Win32NativeWindowApi::attachParentConsole() { return AttachConsole(ATTACH_PARENT_PROCESS) != 0; }
bool Win32NativeWindowApi::debuggerPresent() { return IsDebuggerPresent() != 0; }
bool Win32NativeWindowApi::allocConsole() { return AllocConsole() != 0; }

bool Win32NativeWindowApi::reopenOnConsole(StdStream stream) {
    FILE* unused = nullptr;
    return freopen_s(&unused, "CONOUT$", "w", stream == StdStream::Output ? stdout : stderr) == 0;
}

void Win32NativeWindowApi::duplicateStdoutDescriptor(StdStream stream) {
    _dup2(_fileno(stdout), stream == StdStream::Output ? 1 : 2);
}

void Win32NativeWindowApi::syncStdStreams() { std::ios::sync_with_stdio(); }
void Win32NativeWindowApi::resyncEngineOutput() {
    std::cout.flush();
    std::cerr.flush();
}
void Win32NativeWindowApi::initializeCom() { (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
void Win32NativeWindowApi::uninitializeCom() { CoUninitialize(); }

std::optional<std::vector<std::u16string>> Win32NativeWindowApi::commandLine() {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv) return std::nullopt;
    std::vector<std::u16string> args;
    for (int i = 0; i < count; ++i) args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    LocalFree(argv);
    return args;
}

bool Win32NativeWindowApi::registerWindowClass(WindowProcedure windowProcedure) {
    procedure = windowProcedure;
    WNDCLASSW wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = trampoline;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(kAppIconResource));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = kWindowClassName;
    return RegisterClassW(&wc) != 0;
}

void Win32NativeWindowApi::unregisterWindowClass() { UnregisterClassW(kWindowClassName, nullptr); }

MonitorHandle Win32NativeWindowApi::monitorFromPoint(Point point) {
    return fromMonitor(MonitorFromPoint(POINT{point.x, point.y}, MONITOR_DEFAULTTONEAREST));
}

MonitorHandle Win32NativeWindowApi::monitorFromWindow(WindowHandle window) {
    return fromMonitor(MonitorFromWindow(toHwnd(window), MONITOR_DEFAULTTONEAREST));
}

MonitorHandle Win32NativeWindowApi::monitorFromRect(const Rect& rect) {
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    return fromMonitor(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST));
}

int Win32NativeWindowApi::dpiForMonitor(MonitorHandle monitor) {
    UINT x = kDefaultDpi, y = kDefaultDpi;
    if (FAILED(GetDpiForMonitor(toMonitor(monitor), MDT_EFFECTIVE_DPI, &x, &y))) return kDefaultDpi;
    return int(x);
}

std::optional<Rect> Win32NativeWindowApi::monitorRect(MonitorHandle monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(MONITORINFO);  // 40
    if (!GetMonitorInfoW(toMonitor(monitor), &info)) return std::nullopt;
    return Rect{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
}

WindowHandle Win32NativeWindowApi::createWindow(const std::u16string& title, WindowStyle style, const Rect& rect,
                                                void* parameter) {
    const DWORD windowStyle =
        style == WindowStyle::Popup ? (WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN) : WS_OVERLAPPEDWINDOW;
    return fromHwnd(CreateWindowExW(0, kWindowClassName, wide(title), windowStyle, rect.left, rect.top, rect.width(),
                                    rect.height(), nullptr, nullptr, GetModuleHandleW(nullptr), parameter));
}

void* Win32NativeWindowApi::creationParameter(LParam lParam) {
    return reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
}

void Win32NativeWindowApi::setUserData(WindowHandle window, void* data) {
    SetWindowLongPtrW(toHwnd(window), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
}

void* Win32NativeWindowApi::userData(WindowHandle window) {
    return reinterpret_cast<void*>(GetWindowLongPtrW(toHwnd(window), GWLP_USERDATA));
}

void Win32NativeWindowApi::enableNonClientDpiScaling(WindowHandle window) {
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32) return;
    using EnableFn = BOOL(WINAPI*)(HWND);
    auto enable =
        reinterpret_cast<EnableFn>(reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable) enable(toHwnd(window));
    FreeLibrary(user32);
}

MessageResult Win32NativeWindowApi::defaultWindowProcedure(WindowHandle window, unsigned message, WParam wParam,
                                                           LParam lParam) {
    return DefWindowProcW(toHwnd(window), message, wParam, lParam);
}

bool Win32NativeWindowApi::destroyWindow(WindowHandle window) { return DestroyWindow(toHwnd(window)) != 0; }
bool Win32NativeWindowApi::isWindow(WindowHandle window) { return IsWindow(toHwnd(window)) != 0; }
int Win32NativeWindowApi::showWindow(WindowHandle window) { return ShowWindow(toHwnd(window), SW_SHOWNORMAL); }
void Win32NativeWindowApi::setParent(WindowHandle child, WindowHandle parent) {
    SetParent(toHwnd(child), toHwnd(parent));
}

void Win32NativeWindowApi::moveWindow(WindowHandle window, const Rect& rect, bool repaint) {
    MoveWindow(toHwnd(window), rect.left, rect.top, rect.width(), rect.height(), repaint ? TRUE : FALSE);
}

void Win32NativeWindowApi::setFocus(WindowHandle window) { SetFocus(toHwnd(window)); }

Rect Win32NativeWindowApi::clientRect(WindowHandle window) {
    RECT r{};
    GetClientRect(toHwnd(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

void Win32NativeWindowApi::setWindowPos(WindowHandle window, const Rect& rect) {
    SetWindowPos(toHwnd(window), nullptr, rect.left, rect.top, rect.width(), rect.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32NativeWindowApi::postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    return PostMessageW(toHwnd(window), message, wParam, lParam) != 0;
}

void Win32NativeWindowApi::postQuitMessage(int exitCode) { PostQuitMessage(exitCode); }

int Win32NativeWindowApi::getMessage(Message& message) {
    MSG msg{};
    const BOOL result = GetMessageW(&msg, nullptr, 0, 0);
    message = {fromHwnd(msg.hwnd), msg.message, msg.wParam, msg.lParam};
    lastMessage = msg;
    return result > 0 ? 1 : (result == 0 ? 0 : -1);
}

void Win32NativeWindowApi::translateMessage(const Message&) { TranslateMessage(&lastMessage); }
void Win32NativeWindowApi::dispatchMessage(const Message&) { DispatchMessageW(&lastMessage); }

std::optional<std::uint32_t> Win32NativeWindowApi::appsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return std::uint32_t(value);
}

void Win32NativeWindowApi::setImmersiveDarkMode(WindowHandle window, bool dark) {
    const BOOL enable = dark ? TRUE : FALSE;
    DwmSetWindowAttribute(toHwnd(window), kDarkModeAttribute, &enable, sizeof(enable));
}

void Win32NativeWindowApi::markTaskbarFullScreen(WindowHandle window) {
    ITaskbarList2* taskbar = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList2,
                                reinterpret_cast<void**>(&taskbar))) ||
        !taskbar) {
        return;
    }
    if (SUCCEEDED(taskbar->HrInit())) taskbar->MarkFullscreenWindow(toHwnd(window), TRUE);
    taskbar->Release();
}

long Win32NativeWindowApi::currentPackageFullNameCode() {
    // Looked up at run time: the call exists from Windows 8 on and not every SDK declares it.
    using QueryFn = LONG(WINAPI*)(UINT32*, PWSTR);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto query =
        kernel ? reinterpret_cast<QueryFn>(reinterpret_cast<void*>(GetProcAddress(kernel, "GetCurrentPackageFullName")))
               : nullptr;
    if (!query) return long(ERROR_CALL_NOT_IMPLEMENTED);
    UINT32 length = 0;
    return long(query(&length, nullptr));
}

}  // namespace norvek::host
