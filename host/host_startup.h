#pragma once

#include <QString>

#include <functional>

#include "host/native_window_api.h"

namespace norvek::host {

class EngineWindow;

// The host program from start to exit code: console, COM, the engine project from
// `dataFolder`, the kiosk window "POS" at (10, 10), 1280 by 720, full screen, and the message
// loop. Answers 0 after the window was closed, 1 when it could not be created. `onCreated`,
// when given, sees the window once it exists (used for screenshots).
int runHost(NativeWindowApi& api, const QString& dataFolder = QStringLiteral("data"),
            const std::function<void(EngineWindow&)>& onCreated = {});

}  // namespace norvek::host
