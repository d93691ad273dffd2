#include "core/platform/host_messenger.h"

namespace norvek::core {

namespace {
engine::BinaryMessenger* current = nullptr;
}

engine::BinaryMessenger* hostMessenger() { return current; }
void setHostMessenger(engine::BinaryMessenger* messenger) { current = messenger; }

}  // namespace norvek::core
