#pragma once

#include "engine/binary_messenger.h"
#include "engine/standard_method_codec.h"
#include "host/native_window_api.h"

namespace norvek::host {

inline constexpr const char* kWindowChannel = "norvek/window";
inline constexpr const char* kInstallationChannel = "norvek/installation";

// "close" on the window channel: posts a close request to `heldWindow` and answers before the
// window goes.
engine::MethodReply answerWindowCall(NativeWindowApi& api, WindowHandle heldWindow, const engine::MethodCall& call);
// "isPackaged" on the installation channel: whether the program runs with a package identity.
engine::MethodReply answerInstallationCall(NativeWindowApi& api, const engine::MethodCall& call);

// Serves both channels on `messenger` for as long as it lives.
void installHostChannels(engine::BinaryMessenger& messenger, NativeWindowApi& api, WindowHandle window);

}  // namespace norvek::host
