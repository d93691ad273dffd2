#pragma once

#include <QLibrary>
#include <QPointer>
#include <QQuickView>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app_engine.h"
#include "engine/engine_messenger.h"
#include "engine/engine_project.h"
#include "engine/plugin_registrar.h"

namespace norvek::engine {

// One engine with its view: a QQuickView of the given client size and the application library
// loaded from the project and started with the project's arguments. Either part may be missing
// after construction (check hasEngine and hasView); the owner then gives up.
class ViewController final : public AppEngine {
public:
    ViewController(int width, int height, const EngineProject& project);
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    bool hasEngine() const { return engineRunning_; }
    bool hasView() const { return !view_.isNull(); }
    // Why the engine did not start, for logs.
    const QString& failure() const { return failure_; }

    PluginRegistrar& registrarForPlugin(const std::string& pluginName);
    // The view's native window, as the window system knows it.
    std::uintptr_t nativeWindow() const;
    // Runs `callback` once, after the next frame has been drawn. A view that cannot draw
    // because it is not on screen yet counts its first frame as drawn once its scene is
    // complete, so a window waiting for that frame can become visible.
    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();
    // Offered every top-level window message first; a value means the engine consumed it.
    std::optional<std::intptr_t> handleTopLevelWindowProc(std::uintptr_t window, unsigned message,
                                                          std::uintptr_t wParam, std::intptr_t lParam);
    void reloadSystemFonts();

    // AppEngine
    const std::vector<std::string>& entrypointArguments() const override { return project_.entrypointArguments; }
    BinaryMessenger& messenger() override { return *messenger_; }
    QQuickView& view() override { return *view_; }
    QString assetsPath() const override;

private:
    void startApplication();

    EngineProject project_;
    std::unique_ptr<EngineMessenger> messenger_;
    QPointer<QQuickView> view_;
    // The library stays loaded for the life of the process: application objects may outlive
    // the view by a moment while the event loop winds down.
    std::unique_ptr<QLibrary> library_;
    std::map<std::string, std::unique_ptr<PluginRegistrar>> registrars_;
    std::vector<QMetaObject::Connection> frameConnections_;
    bool engineRunning_ = false;
    QString failure_;
};

}  // namespace norvek::engine
