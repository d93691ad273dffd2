#pragma once

#include <QObject>

#include <map>

#include "engine/binary_messenger.h"

namespace norvek::engine {

// The engine's messenger: handlers by channel name, every delivery and every reply queued on
// the event loop. Replies still queued when the messenger goes away are dropped.
class EngineMessenger : public QObject, public BinaryMessenger {
    Q_OBJECT
public:
    explicit EngineMessenger(QObject* parent = nullptr) : QObject(parent) {}

    void send(const std::string& channel, const QByteArray& message, BinaryReply reply) override;
    void setMessageHandler(const std::string& channel, BinaryMessageHandler handler) override;
    bool hasHandler(const std::string& channel) const { return handlers_.count(channel) > 0; }

private:
    std::map<std::string, BinaryMessageHandler> handlers_;
};

}  // namespace norvek::engine
