#include "host/engine_window.h"

#include <QDebug>

#include "host/host_channels.h"
#include "host/plugins/platform_plugins.h"

namespace norvek::host {

EngineWindow::EngineWindow(NativeWindowApi& api, const engine::EngineProject& project)
    : Win32Window(api), project_(project) {}

EngineWindow::~EngineWindow() { controller_.reset(); }

bool EngineWindow::onCreated() {
    if (!Win32Window::onCreated()) return false;
    const auto area = clientArea();
    controller_ = std::make_unique<engine::ViewController>(area.width(), area.height(), project_);
    if (!controller_->hasEngine() || !controller_->hasView()) {
        qWarning().noquote() << "pos: the engine did not start:" << controller_->failure();
        return false;
    }
    registerPlatformPlugins(*controller_);
    installHostChannels(controller_->messenger(), api(), nativeHandle());
    setContent(controller_->nativeWindow());
    controller_->setNextFrameCallback([this] { show(); });
    controller_->forceRedraw();
    return true;
}

MessageResult EngineWindow::handleMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    if (controller_) {
        if (const auto result = controller_->handleTopLevelWindowProc(window, message, wParam, lParam)) return *result;
    }
    if (message == kWmFontChange && controller_) controller_->reloadSystemFonts();
    return Win32Window::handleMessage(window, message, wParam, lParam);
}

void EngineWindow::onDestroying() {
    if (!controller_) return;
    auto controller = std::move(controller_);
    controller.reset();
}

}  // namespace norvek::host
