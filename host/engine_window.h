#pragma once

#include <memory>

#include "engine/engine_project.h"
#include "engine/view_controller.h"
#include "host/win32_window.h"

namespace norvek::host {

// The kiosk window with the engine inside: starts the engine with the application library,
// registers the platform plugins and the host channels, and shows itself on the first frame.
class EngineWindow : public Win32Window {
public:
    EngineWindow(NativeWindowApi& api, const engine::EngineProject& project);
    ~EngineWindow() override;

    // The running engine, for tests and diagnostics; null before create and after teardown.
    engine::ViewController* viewController() const { return controller_.get(); }

protected:
    MessageResult handleMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) override;
    bool onCreated() override;
    void onDestroying() override;

private:
    engine::EngineProject project_;
    std::unique_ptr<engine::ViewController> controller_;
};

}  // namespace norvek::host
