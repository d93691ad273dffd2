#include "host/host_startup.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

#include "engine/engine_project.h"
#include "host/engine_window.h"
#include "host/host_process.h"
#include "host/single_instance_lock.h"

namespace norvek::host {

QString applicationDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

int runHost(NativeWindowApi& api, const QString& dataFolder, const std::function<void(EngineWindow&)>& onCreated,
            const QString& instanceFolder) {
    if (!api.attachParentConsole() && api.debuggerPresent()) openDebugConsole(api);

    SingleInstanceLock instance(instanceFolder);
    if (!instanceFolder.isEmpty() && !instance.acquire()) {
        std::fprintf(stderr,
                     "pos: another POS is already running with the data folder %s (lock file %s); this one exits.\n",
                     qPrintable(QDir::toNativeSeparators(instanceFolder)),
                     qPrintable(QDir::toNativeSeparators(instance.lockFilePath())));
        std::fflush(stderr);
        return kAlreadyRunningExitCode;
    }
    api.initializeCom();

    auto project = engine::EngineProject::fromDataFolder(dataFolder);
    project.entrypointArguments = commandLineArguments(api);

    auto window = std::make_unique<EngineWindow>(api, project);
    if (!window->create(u"POS", {10, 10}, {1280, 720}, true)) {
        window.reset();
        return 1;
    }
    window->setQuitWhenDestroyed(true);
    if (onCreated) onCreated(*window);

    Message message;
    // A failed wait (-1) ends the loop as well: it would fail again on every turn.
    while (api.getMessage(message) > 0) {
        api.translateMessage(message);
        api.dispatchMessage(message);
    }

    api.uninitializeCom();
    window.reset();
    return 0;
}

}  // namespace norvek::host
