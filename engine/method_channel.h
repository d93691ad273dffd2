#pragma once

#include <functional>
#include <string>

#include "engine/binary_messenger.h"
#include "engine/standard_method_codec.h"

namespace norvek::engine {

// A named channel of method calls on a messenger, encoded with the standard method codec.
// The object is only needed to register a handler or to send; handlers stay with the messenger.
class MethodChannel {
public:
    using Result = std::function<void(MethodReply reply)>;
    using Handler = std::function<void(const MethodCall& call, Result result)>;

    MethodChannel(BinaryMessenger& messenger, std::string name) : messenger_(messenger), name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Serves the channel. A message that does not decode as a method call is answered with
    // the error "malformed_call".
    void setMethodCallHandler(Handler handler);

    // Calls a method. `onReply` gets the host's reply, or an error reply "channel_unavailable"
    // when nobody serves the channel, or "malformed_reply" when the answer does not decode.
    void invokeMethod(const std::string& method, EncodableValue arguments, Result onReply);

private:
    BinaryMessenger& messenger_;
    std::string name_;
};

}  // namespace norvek::engine
