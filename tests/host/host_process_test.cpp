#include <gtest/gtest.h>

#include "host/host_process.h"
#include "scripted_native_window_api.h"

using namespace norvek::host;
using norvek::testing::ScriptedNativeWindowApi;

TEST(ToUtf8, ConvertsUtf16AndEmptiesUnpairedSurrogates) {
    struct Case {
        const char* name;
        std::u16string in;
        std::string out;
    } cases[] = {
        {"empty", u"", ""},
        {"ascii", u"--kiosk", "--kiosk"},
        {"two-byte", u"Zoë", "Zo\xC3\xAB"},
        {"three-byte", u"☕", "\xE2\x98\x95"},
        {"surrogate pair", u"\U0001F355", "\xF0\x9F\x8D\x95"},
        {"lone high surrogate", std::u16string(u"a") + char16_t(0xD83C), ""},
        {"lone low surrogate", std::u16string(1, char16_t(0xDF55)) + u"b", ""},
        {"high then non-low", std::u16string{char16_t(0xD83C), u'x'}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toUtf8(c.in), c.out);
    }
}

TEST(CommandLineArguments, SkipsTheProgramAndKeepsOrderAndPlaces) {
    ScriptedNativeWindowApi api;
    api.commandLineResult =
        std::vector<std::u16string>{u"C:\\pos\\pos.exe", u"first", std::u16string(1, char16_t(0xD800)), u"dritte ✓"};
    EXPECT_EQ(commandLineArguments(api), (std::vector<std::string>{"first", "", "dritte \xE2\x9C\x93"}));

    api.commandLineResult = std::vector<std::u16string>{u"pos.exe"};
    EXPECT_TRUE(commandLineArguments(api).empty());
    api.commandLineResult = std::nullopt;
    EXPECT_TRUE(commandLineArguments(api).empty());
}

TEST(OpenDebugConsole, RedirectsBothStreamsAndFallsBackToStdout) {
    {
        ScriptedNativeWindowApi api;
        openDebugConsole(api);
        EXPECT_EQ(api.calls, (std::vector<std::string>{"allocConsole", "reopenOnConsole(out)", "reopenOnConsole(err)",
                                                       "syncStdStreams", "resyncEngineOutput"}));
    }
    {
        ScriptedNativeWindowApi api;
        api.reopenSucceeds = false;
        openDebugConsole(api);
        EXPECT_EQ(api.calls, (std::vector<std::string>{"allocConsole", "reopenOnConsole(out)", "dupStdout(1)",
                                                       "reopenOnConsole(err)", "dupStdout(2)", "syncStdStreams",
                                                       "resyncEngineOutput"}));
    }
    {
        ScriptedNativeWindowApi api;
        api.allocSucceeds = false;
        openDebugConsole(api);
        EXPECT_EQ(api.calls, (std::vector<std::string>{"allocConsole"}));
    }
}

TEST(ApplySystemTheme, DarkFrameExactlyWhenAppsUseTheDarkTheme) {
    struct Case {
        std::optional<std::uint32_t> light;
        std::optional<bool> dark;
    } cases[] = {
        {0u, true},
        {1u, false},
        {7u, false},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ScriptedNativeWindowApi api;
        api.lightTheme = c.light;
        applySystemTheme(api, 0x10);
        EXPECT_EQ(api.darkMode, c.dark);
    }
}
