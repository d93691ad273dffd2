// Opens web and mail links in the system's handler. Only http, https and mailto are opened:
// a link from outside must not start local programs or open local files.
#include <QDesktopServices>
#include <QUrl>

#include "engine/method_channel.h"
#include "host/plugins/platform_plugins.h"

namespace norvek::host {

namespace {

bool openable(const engine::EncodableValue& argument) {
    if (!argument.is<std::string>()) return false;
    const QUrl url(QString::fromStdString(argument.as<std::string>()), QUrl::StrictMode);
    const auto scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto");
}

}  // namespace

void registerUrlOpeningPlugin(engine::PluginRegistrar& registrar) {
    engine::MethodChannel(registrar.messenger(), kUrlOpeningChannel)
        .setMethodCallHandler([](const engine::MethodCall& call, engine::MethodChannel::Result result) {
            if (call.method == "canOpen") {
                result(engine::MethodReply::success(openable(call.arguments)));
            } else if (call.method == "open") {
                if (!openable(call.arguments)) {
                    result(engine::MethodReply::error("url_refused", "Only web and mail links can be opened."));
                    return;
                }
                const QUrl url(QString::fromStdString(call.arguments.as<std::string>()), QUrl::StrictMode);
                result(engine::MethodReply::success(QDesktopServices::openUrl(url)));
            } else {
                result(engine::MethodReply::notImplemented());
            }
        });
}

}  // namespace norvek::host
