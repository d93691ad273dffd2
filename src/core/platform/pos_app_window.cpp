#include "core/platform/pos_app_window.h"

#include <coroutine>
#include <optional>

#include "core/platform/host_messenger.h"
#include "core/platform/platform_channel_exception.h"
#include "engine/method_channel.h"

namespace norvek::core {

namespace {

constexpr const char* kWindowChannel = "norvek/window";

// Resumes the coroutine with the reply to one method call.
struct MethodCallAwaiter {
    engine::BinaryMessenger* messenger;
    std::string channel;
    std::string method;
    std::optional<engine::MethodReply> reply;

    bool await_ready() {
        if (messenger) return false;
        reply = engine::MethodReply::error("channel_unavailable", "Nothing answers the channel " + channel + ".");
        return true;
    }
    void await_suspend(std::coroutine_handle<> handle) {
        engine::MethodChannel(*messenger, channel).invokeMethod(method, {}, [this, handle](engine::MethodReply r) {
            reply = std::move(r);
            handle.resume();
        });
    }
    engine::MethodReply await_resume() { return std::move(*reply); }
};

}  // namespace

PosAppWindow::PosAppWindow(engine::BinaryMessenger* messenger) : messenger_(messenger ? messenger : hostMessenger()) {}

QCoro::Task<void> PosAppWindow::close() {
    // A named awaiter: GCC destroys a temporary one twice across the suspension.
    MethodCallAwaiter awaiter{messenger_, kWindowChannel, "close", std::nullopt};
    const auto reply = co_await awaiter;
    switch (reply.kind) {
    case engine::MethodReply::Kind::Success: co_return;
    case engine::MethodReply::Kind::Error: throw PlatformChannelException(reply.message, reply.code);
    case engine::MethodReply::Kind::NotImplemented:
        throw PlatformChannelException("The host does not offer closing the window.", "not_implemented");
    }
}

}  // namespace norvek::core
