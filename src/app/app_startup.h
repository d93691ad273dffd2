#pragma once

#include <QStringList>

namespace norvek::engine {
class AppEngine;
}

namespace norvek::app {

// Starts the application inside the engine: keeps its own copy of the arguments, takes the
// host messenger, runs the start-up steps and shows the root scene. 0 when it started.
int startApplication(engine::AppEngine& engine);

// The host's command-line arguments as the application received them, in order.
const QStringList& applicationArguments();

// The steps that run before the first scene, in order; each later step is added here.
// Answers false to stop the start.
bool runStartupSteps();

}  // namespace norvek::app
