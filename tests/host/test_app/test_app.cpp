// A stand-in application library for host and engine tests: records what the engine handed
// it and, when asked, closes the window through the host's window channel at start.
#include "engine/app_engine.h"
#include "engine/method_channel.h"

#include <optional>
#include <string>
#include <vector>

namespace {
std::vector<std::string> received;
int startStatus = 0;
bool closeAtStart = false;
std::optional<norvek::engine::MethodReply> closeReply;
norvek::engine::BinaryMessenger* messenger = nullptr;
}  // namespace

#define TEST_APP_EXPORT extern "C" __attribute__((visibility("default")))

TEST_APP_EXPORT void test_app_configure(int status, bool close) {
    startStatus = status;
    closeAtStart = close;
    received.clear();
    closeReply.reset();
    messenger = nullptr;
}

TEST_APP_EXPORT const std::vector<std::string>* test_app_arguments() { return &received; }
TEST_APP_EXPORT const norvek::engine::MethodReply* test_app_close_reply() {
    return closeReply ? &*closeReply : nullptr;
}
TEST_APP_EXPORT norvek::engine::BinaryMessenger* test_app_messenger() { return messenger; }

TEST_APP_EXPORT int norvek_app_main(norvek::engine::AppEngine* engine) {
    received = engine->entrypointArguments();
    messenger = &engine->messenger();
    if (closeAtStart) {
        norvek::engine::MethodChannel(engine->messenger(), "norvek/window")
            .invokeMethod("close", {}, [](norvek::engine::MethodReply r) { closeReply = std::move(r); });
    }
    return startStatus;
}
