// Camera capture for scanning codes. At this stage it lists the cameras; capture comes with
// the scanner screens.
#include <QCameraDevice>
#include <QMediaDevices>

#include "engine/method_channel.h"
#include "host/plugins/platform_plugins.h"

namespace norvek::host {

void registerCameraCapturePlugin(engine::PluginRegistrar& registrar) {
    engine::MethodChannel(registrar.messenger(), kCameraCaptureChannel)
        .setMethodCallHandler([](const engine::MethodCall& call, engine::MethodChannel::Result result) {
            if (call.method != "availableCameras") {
                result(engine::MethodReply::notImplemented());
                return;
            }
            engine::EncodableList cameras;
            for (const auto& device : QMediaDevices::videoInputs()) {
                cameras.push_back(engine::EncodableMap{
                    {"id", device.id().toStdString()},
                    {"name", device.description().toStdString()},
                    {"default", device.isDefault()},
                });
            }
            result(engine::MethodReply::success(std::move(cameras)));
        });
}

}  // namespace norvek::host
