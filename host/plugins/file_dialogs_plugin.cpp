// Open and save dialogs. The terminal draws its own dialogs inside the kiosk view, so the
// channel exists for the application to ask and answers every method as not implemented.
#include "engine/method_channel.h"
#include "host/plugins/platform_plugins.h"

namespace norvek::host {

void registerFileDialogsPlugin(engine::PluginRegistrar& registrar) {
    engine::MethodChannel(registrar.messenger(), kFileDialogsChannel)
        .setMethodCallHandler([](const engine::MethodCall&, engine::MethodChannel::Result result) {
            result(engine::MethodReply::notImplemented());
        });
}

}  // namespace norvek::host
