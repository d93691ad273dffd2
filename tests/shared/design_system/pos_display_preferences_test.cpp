#include "shared/design_system/pos_display_preferences.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <limits>
#include <stdexcept>

using namespace norvek::ds;

namespace {

// A store whose reads can fail, to show that a failed read keeps the current value.
struct FailingStore : PosMemoryPreferenceStore {
    bool failReads = false;
    QCoro::Task<std::optional<QString>> read(QString key) override {
        if (failReads) throw std::runtime_error("store locked");
        return PosMemoryPreferenceStore::read(key);
    }
};

}  // namespace

TEST(PosDisplayPreferences, ParsesTheStoredContrast) {
    struct Case {
        std::optional<QString> text;
        double value;
    } cases[] = {
        {std::nullopt, 0}, {"0.35", 0.35}, {"1.7", 1}, {"-0.3", 0}, {"abc", 0}, {"inf", 0}, {"nan", 0}, {" 0.5 ", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>").toStdString());
        EXPECT_DOUBLE_EQ(PosDisplayPreferences::parseDisplayContrast(c.text), c.value);
    }
}

TEST(PosDisplayPreferences, ParsesInterfaceSizesAndKeyboardSizes) {
    EXPECT_EQ(PosDisplayPreferences::parseInterfaceSize(QString("small")), PosInterfaceSize::small);
    EXPECT_EQ(PosDisplayPreferences::parseInterfaceSize(QString("huge")), PosInterfaceSize::compact);
    EXPECT_EQ(PosDisplayPreferences::parseInterfaceSize(std::nullopt), PosInterfaceSize::compact);
    struct Scale {
        PosInterfaceSize size;
        double scale;
    } scales[] = {
        {PosInterfaceSize::compact, 0.75},
        {PosInterfaceSize::comfortable, 0.85},
        {PosInterfaceSize::original, 1.0},
        {PosInterfaceSize::small, 0.65},
    };
    for (const auto& s : scales) EXPECT_EQ(scaleFactorOf(s.size), s.scale);
    struct Case {
        const char* text;
        std::optional<QSizeF> size;
    } cases[] = {
        {"[800, 320]", QSizeF(800, 320)}, {"[800]", std::nullopt},      {"[800, 0]", std::nullopt},
        {"[800, -1]", std::nullopt},      {"{\"w\": 1}", std::nullopt}, {"[\"800\", 320]", std::nullopt},
        {"oops", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PosDisplayPreferences::parseKeyboardSize(QString(c.text)), c.size);
    }
}

TEST(PosDisplayPreferences, LoadsStoresAndKeepsValuesOnAFailedRead) {
    auto store = std::make_shared<FailingStore>();
    store->values = {{"norvek_pos_display_contrast", "0.4"},
                     {"norvek_pos_interface_size", "original"},
                     {"norvek_pos_haptic_feedback", "true"},
                     {"norvek_pos_on_screen_keyboard_enabled", "false"},
                     {"norvek_pos_keyboard_size_numeric", "[300, 400]"},
                     {"norvek_pos_keyboard_size_letters", "[1, 0]"}};
    PosDisplayPreferences prefs;
    prefs.setStore(store);
    QCoro::waitFor(prefs.loadStoredPreferences());
    EXPECT_DOUBLE_EQ(prefs.displayContrast(), 0.4);
    EXPECT_EQ(prefs.interfaceSize(), PosInterfaceSize::original);
    EXPECT_TRUE(prefs.hapticFeedback());
    EXPECT_FALSE(prefs.onScreenKeyboardEnabled());
    EXPECT_EQ(prefs.keyboardSizes().size(), 1);
    EXPECT_EQ(prefs.keyboardSizes().value(PosKeyboardLayout::numeric), QSizeF(300, 400));

    store->failReads = true;
    QCoro::waitFor(prefs.loadDisplayContrast());
    EXPECT_DOUBLE_EQ(prefs.displayContrast(), 0.4) << "a failed read leaves the value";
    store->failReads = false;

    QCoro::waitFor(prefs.setDisplayContrast(1.5));
    EXPECT_EQ(store->values.value("norvek_pos_display_contrast"), "1");
    EXPECT_DOUBLE_EQ(prefs.displayContrast(), 1);
    QCoro::waitFor(prefs.setKeyboardSize(PosKeyboardLayout::letters, QSizeF(900, 300)));
    EXPECT_EQ(store->values.value("norvek_pos_keyboard_size_letters"), "[900,300]");
    EXPECT_EQ(prefs.keyboardSizes().size(), 2);
    // Awaited from a coroutine: the refusal arrives as the task's failure.
    auto attempt = [&prefs]() -> QCoro::Task<QString> {
        try {
            co_await prefs.setKeyboardSize(PosKeyboardLayout::letters,
                                           QSizeF(std::numeric_limits<double>::infinity(), 3));
        } catch (const std::invalid_argument& e) {
            co_return QString::fromUtf8(e.what());
        }
        co_return QString();
    };
    EXPECT_EQ(QCoro::waitFor(attempt()), "Keyboard dimensions must be positive and finite.");
    EXPECT_EQ(prefs.keyboardSizes().value(PosKeyboardLayout::letters), QSizeF(900, 300));
}
