#include "engine/engine_messenger.h"

#include <QPointer>

#include <memory>

namespace norvek::engine {

void EngineMessenger::send(const std::string& channel, const QByteArray& message, BinaryReply reply) {
    QMetaObject::invokeMethod(
        this,
        [this, channel, message, reply = std::move(reply)]() mutable {
            QPointer<EngineMessenger> self(this);
            // Answers go back through the event loop as well, at most once.
            auto answer = [self, reply = std::move(reply),
                           answered = std::make_shared<bool>(false)](std::optional<QByteArray> bytes) {
                if (*answered || !reply || !self) return;
                *answered = true;
                QMetaObject::invokeMethod(
                    self, [reply, bytes = std::move(bytes)] { reply(bytes); }, Qt::QueuedConnection);
            };
            const auto it = handlers_.find(channel);
            if (it == handlers_.end()) {
                answer(std::nullopt);
                return;
            }
            auto handler = it->second;  // a handler may replace itself while it runs
            handler(message, answer);
        },
        Qt::QueuedConnection);
}

void EngineMessenger::setMessageHandler(const std::string& channel, BinaryMessageHandler handler) {
    if (handler) {
        handlers_[channel] = std::move(handler);
    } else {
        handlers_.erase(channel);
    }
}

}  // namespace norvek::engine
