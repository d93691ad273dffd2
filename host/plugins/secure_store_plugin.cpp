// The operating system's secure key-value store. This machine has none the host can reach, so
// the channel answers not implemented and the application keeps its own sealed store.
#include "engine/method_channel.h"
#include "host/plugins/platform_plugins.h"

namespace norvek::host {

void registerSecureStorePlugin(engine::PluginRegistrar& registrar) {
    engine::MethodChannel(registrar.messenger(), kSecureStoreChannel)
        .setMethodCallHandler([](const engine::MethodCall&, engine::MethodChannel::Result result) {
            result(engine::MethodReply::notImplemented());
        });
}

}  // namespace norvek::host
