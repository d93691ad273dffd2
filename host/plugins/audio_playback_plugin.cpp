// Plays short sounds (alerts, scanner beeps) from files the application names.
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

#include "engine/method_channel.h"
#include "host/plugins/platform_plugins.h"

namespace norvek::host {

namespace {

class AudioPlaybackPlugin : public engine::Plugin {
public:
    explicit AudioPlaybackPlugin(engine::BinaryMessenger& messenger) {
        engine::MethodChannel(messenger, kAudioPlaybackChannel)
            .setMethodCallHandler(
                [this](const engine::MethodCall& call, engine::MethodChannel::Result result) { result(answer(call)); });
    }

private:
    engine::MethodReply answer(const engine::MethodCall& call) {
        if (call.method == "play") {
            if (!call.arguments.is<std::string>())
                return engine::MethodReply::error("bad_arguments", "play takes a file path.");
            const auto path = QString::fromStdString(call.arguments.as<std::string>());
            if (!QFileInfo(path).isFile())
                return engine::MethodReply::error("sound_not_found", "The sound file does not exist.");
            effect_ = std::make_unique<QSoundEffect>();
            effect_->setSource(QUrl::fromLocalFile(path));
            effect_->play();
            return engine::MethodReply::success();
        }
        if (call.method == "stop") {
            if (effect_) effect_->stop();
            return engine::MethodReply::success();
        }
        return engine::MethodReply::notImplemented();
    }

    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

void registerAudioPlaybackPlugin(engine::PluginRegistrar& registrar) {
    registrar.addPlugin(std::make_unique<AudioPlaybackPlugin>(registrar.messenger()));
}

}  // namespace norvek::host
