#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <string>

namespace norvek::engine {

// Receives the answer to a sent message; no value when nobody handles the channel.
using BinaryReply = std::function<void(std::optional<QByteArray> reply)>;
// Serves one channel: gets each message and answers it once through `reply`.
using BinaryMessageHandler = std::function<void(const QByteArray& message, BinaryReply reply)>;

// Carries bytes between the host program and the app library by channel name. Both sides hold
// it through this interface only; delivery is always later on the event loop, never inside
// the caller's own stack.
class BinaryMessenger {
public:
    virtual ~BinaryMessenger() = default;
    virtual void send(const std::string& channel, const QByteArray& message, BinaryReply reply) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const std::string& channel, BinaryMessageHandler handler) = 0;
};

}  // namespace norvek::engine
