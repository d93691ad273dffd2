#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

#include "core/platform/platform_channel_exception.h"
#include "support/wait_for_result.h"
#include "core/platform/pos_app_window.h"
#include "engine/engine_messenger.h"
#include "engine/method_channel.h"

using norvek::core::PlatformChannelException;
using norvek::core::PosAppWindow;
using norvek::engine::EngineMessenger;
using norvek::engine::MethodCall;
using norvek::engine::MethodChannel;
using norvek::engine::MethodReply;

namespace {

// A host serving the window channel with a chosen reply, counting the calls it saw.
struct ScriptedHost {
    EngineMessenger messenger;
    std::vector<MethodCall> calls;

    explicit ScriptedHost(MethodReply reply) {
        MethodChannel(messenger, "norvek/window")
            .setMethodCallHandler([this, reply](const MethodCall& c, MethodChannel::Result r) {
                calls.push_back(c);
                r(reply);
            });
    }
};

}  // namespace

TEST(PosAppWindow, CloseCompletesWhenTheHostAccepts) {
    ScriptedHost host(MethodReply::success());
    PosAppWindow window(&host.messenger);
    norvek::testing::waitForResult(window.close());
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0], (MethodCall{"close", {}}));
}

TEST(PosAppWindow, CloseFailsWithTheHostsCodeAndMessage) {
    struct Case {
        MethodReply reply;
        std::string code;
        std::string message;
    } cases[] = {
        {MethodReply::error("window_unavailable", "The POS window is unavailable."), "window_unavailable",
         "The POS window is unavailable."},
        {MethodReply::error("window_close_failed", "Could not close the POS window."), "window_close_failed",
         "Could not close the POS window."},
        {MethodReply::notImplemented(), "not_implemented", "The host does not offer closing the window."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedHost host(c.reply);
        PosAppWindow window(&host.messenger);
        try {
            norvek::testing::waitForResult(window.close());
            ADD_FAILURE() << "close succeeded";
        } catch (const PlatformChannelException& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.userMessage(), c.message);
        }
    }
}

TEST(PosAppWindow, CloseFailsUnderAHostThatDoesNotServeTheChannel) {
    EngineMessenger messenger;  // nothing registered
    for (auto* m : {static_cast<norvek::engine::BinaryMessenger*>(&messenger),
                    static_cast<norvek::engine::BinaryMessenger*>(nullptr)}) {
        PosAppWindow window(m);  // null: no engine messenger in a test host
        try {
            norvek::testing::waitForResult(window.close());
            ADD_FAILURE() << "close succeeded";
        } catch (const PlatformChannelException& e) {
            EXPECT_EQ(e.code(), "channel_unavailable");
        }
    }
}
