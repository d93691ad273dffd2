#pragma once

namespace norvek::engine {
class BinaryMessenger;
}

namespace norvek::core {

// The messenger the engine handed to the application's entry point; null under a test host.
engine::BinaryMessenger* hostMessenger();
void setHostMessenger(engine::BinaryMessenger* messenger);

}  // namespace norvek::core
