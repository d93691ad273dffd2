#pragma once

#include "engine/plugin_registrar.h"
#include "engine/view_controller.h"

namespace norvek::host {

// Channel names of the platform plugins.
inline constexpr const char* kAudioPlaybackChannel = "norvek/audio_playback";
inline constexpr const char* kCameraCaptureChannel = "norvek/camera_capture";
inline constexpr const char* kFileDialogsChannel = "norvek/file_dialogs";
inline constexpr const char* kSecureStoreChannel = "norvek/secure_store";
inline constexpr const char* kUrlOpeningChannel = "norvek/url_opening";

void registerAudioPlaybackPlugin(engine::PluginRegistrar& registrar);
void registerCameraCapturePlugin(engine::PluginRegistrar& registrar);
void registerFileDialogsPlugin(engine::PluginRegistrar& registrar);
void registerSecureStorePlugin(engine::PluginRegistrar& registrar);
void registerUrlOpeningPlugin(engine::PluginRegistrar& registrar);

// All five, in the order the host registers them.
void registerPlatformPlugins(engine::ViewController& controller);

}  // namespace norvek::host
