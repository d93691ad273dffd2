#include "shared/design_system/keyboard/pos_keyboard_size.h"
#include "shared/design_system/keyboard/pos_on_screen_keyboard.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace norvek::ds;
using Kind = PosKeyboardType::Kind;

namespace {

QStringList ids(const QVariantList& keys) {
    QStringList out;
    for (const auto& key : keys) out << key.toMap().value("id").toString();
    return out;
}

QString typed(PosOnScreenKeyboard& keyboard, const QStringList& presses) {
    QString out;
    QObject::connect(&keyboard, &PosOnScreenKeyboard::insertRequested, &keyboard, [&](const QString& t) { out += t; });
    for (const auto& id : presses) keyboard.pressKey("pos-key-" + id);
    return out;
}

}  // namespace

TEST(PosOnScreenKeyboard, ShiftAppliesOnceAndCapsLockUntilTappedAgain) {
    struct Case {
        QStringList presses;
        const char* expected;
    } cases[] = {
        {{"shift", "a", "b"}, "Ab"},
        {{"shift", "shift", "a", "b"}, "AB"},
        {{"shift", "shift", "shift", "a", "b"}, "ab"},
        {{"shift", ",", "a", "b"}, ",Ab"},
        {{"symbols", "1", "letters", "a"}, "1a"},
        {{"space", "."}, " ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.join(' ').toStdString());
        PosOnScreenKeyboard keyboard;
        keyboard.setKeyboardType({Kind::text});
        EXPECT_EQ(typed(keyboard, c.presses), c.expected);
    }
}

TEST(PosOnScreenKeyboard, CapsLockShiftKeyLooksSwitchedOn) {
    PosOnScreenKeyboard keyboard;
    keyboard.pressKey("pos-key-shift");
    keyboard.pressKey("pos-key-shift");
    const auto shiftKey = keyboard.rows()[2].toList()[0].toMap();
    EXPECT_EQ(shiftKey["label"], "Turn off Caps Lock");
    EXPECT_EQ(shiftKey["tooltip"], "Caps Lock on");
    EXPECT_TRUE(shiftKey["selected"].toBool());
    EXPECT_EQ(keyboard.rows()[0].toList()[0].toMap()["face"], "Q");
    EXPECT_EQ(keyboard.layoutName(), "letters");
}

TEST(PosOnScreenKeyboard, NumericPadExtrasFollowTheType) {
    struct Case {
        const char* name;
        PosKeyboardType type;
        QStringList bottom;
    };
    const Case cases[] = {
        {"unsigned number", {Kind::number}, {"pos-key-,", "pos-key-0", "pos-key-."}},
        {"signed whole", {Kind::number, true, false}, {"pos-key--", "pos-key-0", "pos-key-."}},
        {"signed decimal", {Kind::number, true, true}, {"pos-key-numeric-extras", "pos-key-0", "pos-key-."}},
        {"phone", {Kind::phone}, {"pos-key-numeric-extras", "pos-key-0", "pos-key-+"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosOnScreenKeyboard keyboard;
        keyboard.setKeyboardType(c.type);
        EXPECT_EQ(keyboard.layoutName(), "numeric");
        EXPECT_EQ(ids(keyboard.numericCells()).mid(9), c.bottom);
    }
    PosOnScreenKeyboard keyboard;
    keyboard.setKeyboardType({Kind::number, true, true});
    EXPECT_EQ(keyboard.numericCells()[9].toMap()["face"], ". - ,");
    keyboard.pressKey("pos-key-numeric-extras");
    EXPECT_EQ(ids(keyboard.numericCells()), (QStringList{"pos-key-.", "pos-key--", "pos-key-,", "", "", "", "", "", "",
                                                         "pos-key-numeric-extras", "pos-key-0", ""}));
    keyboard.setKeyboardType({Kind::phone});
    EXPECT_FALSE(keyboard.extrasShown());
    EXPECT_EQ(keyboard.numericCells()[9].toMap()["face"], "+ * #");
    EXPECT_EQ(keyboard.numericEnterLabel(), "Done");
}

TEST(PosOnScreenKeyboard, NewTypeResetsTheKeyboard) {
    PosOnScreenKeyboard keyboard;
    QSignalSpy symbols(&keyboard, &PosOnScreenKeyboard::symbolsChanged);
    keyboard.pressKey("pos-key-symbols");
    keyboard.pressKey("pos-key-shift");
    EXPECT_EQ(keyboard.layoutName(), "symbols");
    ASSERT_EQ(symbols.size(), 1);
    keyboard.setKeyboardType({Kind::email});
    EXPECT_EQ(keyboard.layoutName(), "letters");
    EXPECT_EQ(keyboard.keyCase(), PosOnScreenKeyboard::lower);
}

TEST(PosKeyboardSize, DefaultsClampsAndDrags) {
    const PosKeyboardType text{Kind::text};
    const PosKeyboardType number{Kind::number};
    const QSizeF hd(1280, 720);
    struct Case {
        const char* name;
        QSizeF size;
        PosKeyboardType type;
        bool symbols;
        QSizeF viewport;
        bool larger;
        QSizeF expected;
    };
    const Case cases[] = {
        {"default letters", PosKeyboardSize::defaultSize(text, false), text, false, hd, false, {920, 360}},
        {"dragged may grow", {920, 700}, text, false, hd, true, {920, 540}},
        {"narrow area", {920, 372}, text, false, {500, 720}, false, {480, 360}},
        {"numeric minimum", {100, 100}, number, false, hd, true, {214, 262}},
        {"symbols minimum", {100, 100}, text, true, hd, true, {514, 362}},
        {"default symbols", PosKeyboardSize::defaultSize(text, true), text, true, hd, false, {920, 468}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PosKeyboardSize::clamp(c.size, c.type, c.symbols, c.viewport, c.larger), c.expected);
    }
    EXPECT_EQ(PosKeyboardSize::dragged({900, 360}, {-10, 0}, -1, false), QSizeF(920, 360));
    EXPECT_EQ(PosKeyboardSize::dragged({900, 360}, {0, -10}, 0, true), QSizeF(900, 370));
    EXPECT_EQ(PosKeyboardSize::dragged({900, 360}, {10, -10}, 1, true), QSizeF(920, 370));
    EXPECT_EQ(PosOnScreenKeyboard::minimumWidthFor(text), 514);
    EXPECT_EQ(PosOnScreenKeyboard::minimumWidthFor(number), 214);
}
