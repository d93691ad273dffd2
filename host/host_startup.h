#pragma once

#include <QString>

#include <functional>

#include "host/native_window_api.h"

namespace norvek::host {

class EngineWindow;

// The exit code of a start on an application data folder that a running terminal holds.
inline constexpr int kAlreadyRunningExitCode = 3;

// The host program from start to exit code: console, the single-instance lock on
// `instanceFolder` (the application data folder; none when empty), COM, the engine project
// from `dataFolder`, the kiosk window "POS" at (10, 10), 1280 by 720, full screen, and the
// message loop. Answers 0 after the window was closed, 1 when it could not be created,
// kAlreadyRunningExitCode, having started nothing, when another live process holds the folder.
// `onCreated`, when given, sees the window once it exists (used for screenshots).
int runHost(NativeWindowApi& api, const QString& dataFolder = QStringLiteral("data"),
            const std::function<void(EngineWindow&)>& onCreated = {}, const QString& instanceFolder = {});

// Where the running terminal keeps its data: QStandardPaths' application data folder.
QString applicationDataFolder();

}  // namespace norvek::host
