#include "host/host_channels.h"

#include "engine/method_channel.h"

namespace norvek::host {

using engine::MethodCall;
using engine::MethodReply;

MethodReply answerWindowCall(NativeWindowApi& api, WindowHandle heldWindow, const MethodCall& call) {
    if (call.method != "close") return MethodReply::notImplemented();
    if (!api.isWindow(heldWindow)) return MethodReply::error("window_unavailable", "The POS window is unavailable.");
    if (api.postMessage(heldWindow, kWmClose, 0, 0)) return MethodReply::success();
    return MethodReply::error("window_close_failed", "Could not close the POS window.");
}

MethodReply answerInstallationCall(NativeWindowApi& api, const MethodCall& call) {
    if (call.method != "isPackaged") return MethodReply::notImplemented();
    switch (api.currentPackageFullNameCode()) {
    case kPackageQuerySuccess:
    case kPackageQueryInsufficientBuffer: return MethodReply::success(true);
    case kPackageQueryNoPackage: return MethodReply::success(false);
    default: return MethodReply::error("installation_unknown", "Cannot determine package identity");
    }
}

void installHostChannels(engine::BinaryMessenger& messenger, NativeWindowApi& api, WindowHandle window) {
    engine::MethodChannel(messenger, kWindowChannel)
        .setMethodCallHandler([&api, window](const MethodCall& call, engine::MethodChannel::Result result) {
            result(answerWindowCall(api, window, call));
        });
    engine::MethodChannel(messenger, kInstallationChannel)
        .setMethodCallHandler([&api](const MethodCall& call, engine::MethodChannel::Result result) {
            result(answerInstallationCall(api, call));
        });
}

}  // namespace norvek::host
