#include "host/plugins/platform_plugins.h"

namespace norvek::host {

void registerPlatformPlugins(engine::ViewController& controller) {
    registerAudioPlaybackPlugin(controller.registrarForPlugin("AudioPlaybackPlugin"));
    registerCameraCapturePlugin(controller.registrarForPlugin("CameraCapturePlugin"));
    registerFileDialogsPlugin(controller.registrarForPlugin("FileDialogsPlugin"));
    registerSecureStorePlugin(controller.registrarForPlugin("SecureStorePlugin"));
    registerUrlOpeningPlugin(controller.registrarForPlugin("UrlOpeningPlugin"));
}

}  // namespace norvek::host
