#include "host/qt/qt_native_window_api.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStringDecoder>

#include <cstring>

namespace norvek::host {

namespace {

// Decodes one argument as UTF-8; bytes that are not UTF-8 become unpaired surrogates, so the
// argument reaches the application as an empty text, in its place.
std::u16string decodeArgument(const char* argument) {
    const QByteArray bytes(argument);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (!decoder.hasError()) return text.toStdU16String();
    return u"\xDC80";  // deliberately unpaired
}

Rect toRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

QScreen* nearestScreen(const QPoint& point) {
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestDistance = -1;
    for (auto* screen : QGuiApplication::screens()) {
        const auto g = screen->geometry();
        if (g.contains(point)) return screen;
        const qint64 dx =
            point.x() < g.left() ? g.left() - point.x() : (point.x() > g.right() ? point.x() - g.right() : 0);
        const qint64 dy =
            point.y() < g.top() ? g.top() - point.y() : (point.y() > g.bottom() ? point.y() - g.bottom() : 0);
        const qint64 d = dx * dx + dy * dy;
        if (bestDistance < 0 || d < bestDistance) {
            best = screen;
            bestDistance = d;
        }
    }
    return best;
}

MonitorHandle handleOf(QScreen* screen) {
    const auto screens = QGuiApplication::screens();
    const auto index = screens.indexOf(screen);
    return index < 0 ? 0 : MonitorHandle(index + 1);
}

QScreen* screenOf(MonitorHandle monitor) {
    const auto screens = QGuiApplication::screens();
    if (monitor == 0 || monitor > MonitorHandle(screens.size())) return nullptr;
    return screens[qsizetype(monitor - 1)];
}

}  // namespace

QtNativeWindowApi::QtNativeWindowApi(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) commandLine_.push_back(decodeArgument(argv[i]));
    // The host's message loop decides when the program ends, not the last window closing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

QtNativeWindowApi::~QtNativeWindowApi() {
    for (auto& [handle, window] : windows_) delete window.data();
}

QWindow* QtNativeWindowApi::window(WindowHandle handle) const {
    const auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second.data();
}

QWindow* QtNativeWindowApi::anyWindow(WindowHandle handle) const {
    if (auto* w = window(handle)) return w;
    for (auto* w : QGuiApplication::allWindows()) {
        if (WindowHandle(w->winId()) == handle) return w;
    }
    return nullptr;
}

bool QtNativeWindowApi::registerWindowClass(WindowProcedure procedure) {
    procedure_ = procedure;
    return true;
}

MonitorHandle QtNativeWindowApi::monitorFromPoint(Point point) { return handleOf(nearestScreen({point.x, point.y})); }

MonitorHandle QtNativeWindowApi::monitorFromWindow(WindowHandle handle) {
    auto* w = anyWindow(handle);
    return handleOf(w && w->screen() ? w->screen() : QGuiApplication::primaryScreen());
}

MonitorHandle QtNativeWindowApi::monitorFromRect(const Rect& rect) {
    return handleOf(nearestScreen(toQRect(rect).center()));
}

std::optional<Rect> QtNativeWindowApi::monitorRect(MonitorHandle monitor) {
    auto* screen = screenOf(monitor);
    if (!screen) return std::nullopt;
    return toRect(screen->geometry());
}

WindowHandle QtNativeWindowApi::createWindow(const std::u16string& title, WindowStyle style, const Rect& rect,
                                             void* creationParameter) {
    if (!procedure_) return 0;
    auto* w = new QWindow();
    w->setTitle(QString::fromStdU16String(title));
    if (style == WindowStyle::Popup) w->setFlags(Qt::Window | Qt::FramelessWindowHint);
    w->setGeometry(toQRect(rect));
    w->create();
    const auto handle = WindowHandle(w->winId());
    windows_[handle] = w;
    if (send(handle, kWmNcCreate, 0, reinterpret_cast<LParam>(creationParameter)) == 0) {
        windows_.erase(handle);
        userData_.erase(handle);
        delete w;
        return 0;
    }
    send(handle, kWmCreate, 0, 0);
    w->installEventFilter(this);
    return handle;
}

void* QtNativeWindowApi::userData(WindowHandle window) {
    const auto it = userData_.find(window);
    return it == userData_.end() ? nullptr : it->second;
}

MessageResult QtNativeWindowApi::send(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    if (!procedure_) return defaultWindowProcedure(window, message, wParam, lParam);
    return procedure_(*this, window, message, wParam, lParam);
}

MessageResult QtNativeWindowApi::defaultWindowProcedure(WindowHandle window, unsigned message, WParam, LParam) {
    switch (message) {
    case kWmNcCreate: return 1;
    case kWmClose: destroyWindow(window); return 0;
    default: return 0;
    }
}

bool QtNativeWindowApi::destroyWindow(WindowHandle handle) {
    const auto it = windows_.find(handle);
    if (it == windows_.end()) return false;
    QPointer<QWindow> w = it->second;
    if (w) {
        w->removeEventFilter(this);
        w->hide();
    }
    send(handle, kWmDestroy, 0, 0);
    windows_.erase(handle);
    userData_.erase(handle);
    delete w.data();
    return true;
}

int QtNativeWindowApi::showWindow(WindowHandle handle) {
    auto* w = window(handle);
    if (!w) return 0;
    const bool wasVisible = w->isVisible();
    w->show();
    return wasVisible ? 1 : 0;
}

void QtNativeWindowApi::setParent(WindowHandle child, WindowHandle parent) {
    auto* c = anyWindow(child);
    auto* p = window(parent);
    if (!c || !p) return;
    // A child shows with its parent, as a child window does on Windows.
    c->setParent(p);
    c->setVisible(true);
}

void QtNativeWindowApi::moveWindow(WindowHandle handle, const Rect& rect, bool repaint) {
    auto* w = anyWindow(handle);
    if (!w) return;
    w->setGeometry(toQRect(rect));
    if (repaint) w->requestUpdate();
}

void QtNativeWindowApi::setFocus(WindowHandle handle) {
    if (auto* w = anyWindow(handle)) w->requestActivate();
}

Rect QtNativeWindowApi::clientRect(WindowHandle handle) {
    auto* w = anyWindow(handle);
    if (!w) return {};
    return {0, 0, w->width(), w->height()};
}

void QtNativeWindowApi::setWindowPos(WindowHandle handle, const Rect& rect) {
    if (auto* w = anyWindow(handle)) w->setGeometry(toQRect(rect));
}

bool QtNativeWindowApi::postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    if (!isWindow(window)) return false;
    queue_.push_back({window, message, wParam, lParam});
    if (waiting_) waiting_->quit();
    return true;
}

void QtNativeWindowApi::postQuitMessage(int exitCode) {
    queue_.push_back({0, kWmQuit, WParam(exitCode), 0});
    if (waiting_) waiting_->quit();
}

int QtNativeWindowApi::getMessage(Message& message) {
    while (queue_.empty()) {
        QEventLoop loop;
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
    }
    message = queue_.front();
    queue_.pop_front();
    return message.id == kWmQuit ? 0 : 1;
}

void QtNativeWindowApi::dispatchMessage(const Message& message) {
    if (message.window && isWindow(message.window)) send(message.window, message.id, message.wParam, message.lParam);
}

void QtNativeWindowApi::markTaskbarFullScreen(WindowHandle handle) {
    // Above panels and docks, as the taskbar mark does on Windows.
    if (auto* w = window(handle); w && w->isVisible() && w->windowState() != Qt::WindowFullScreen) {
        w->showFullScreen();
    }
}

bool QtNativeWindowApi::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWindow*>(watched);
    if (!w) return false;
    const auto handle = WindowHandle(w->winId());
    if (!isWindow(handle)) return false;
    switch (event->type()) {
    case QEvent::Close:
        // Closing goes through the window's own procedure, which decides (and destroys).
        event->ignore();
        postMessage(handle, kWmClose, 0, 0);
        return true;
    case QEvent::Resize: postMessage(handle, kWmSize, 0, 0); return false;
    case QEvent::FocusIn: postMessage(handle, kWmActivate, 1, 0); return false;
    default: return false;
    }
}

}  // namespace norvek::host
