#include "engine/method_channel.h"

namespace norvek::engine {

void MethodChannel::setMethodCallHandler(Handler handler) {
    if (!handler) {
        messenger_.setMessageHandler(name_, {});
        return;
    }
    messenger_.setMessageHandler(name_, [handler = std::move(handler)](const QByteArray& message, BinaryReply reply) {
        MethodCall call;
        try {
            call = StandardMethodCodec::decodeMethodCall(message);
        } catch (const CodecError& e) {
            reply(StandardMethodCodec::encodeReply(MethodReply::error("malformed_call", e.what())));
            return;
        }
        handler(call, [reply](MethodReply r) { reply(StandardMethodCodec::encodeReply(r)); });
    });
}

void MethodChannel::invokeMethod(const std::string& method, EncodableValue arguments, Result onReply) {
    const auto message = StandardMethodCodec::encodeMethodCall({method, std::move(arguments)});
    messenger_.send(name_, message, [name = name_, onReply = std::move(onReply)](std::optional<QByteArray> bytes) {
        if (!onReply) return;
        if (!bytes) {
            onReply(MethodReply::error("channel_unavailable", "Nothing answers the channel " + name + "."));
            return;
        }
        try {
            onReply(StandardMethodCodec::decodeReply(*bytes));
        } catch (const CodecError& e) {
            onReply(MethodReply::error("malformed_reply", e.what()));
        }
    });
}

}  // namespace norvek::engine
