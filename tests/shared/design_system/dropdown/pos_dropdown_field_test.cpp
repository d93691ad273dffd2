#include "shared/design_system/dropdown/pos_dropdown_state.h"
#include "shared/design_system/keyboard/pos_on_screen_keyboard_host_state.h"
#include "shared/design_system/pos_palette.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QTest>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

namespace {

const QByteArray kScreen = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
PosOnScreenKeyboardHost {
    id: host
    property var log: []
    property var chosen: []
    property var resetValue: "apple"
    property var fruitAction: (v) => { host.log = host.log.concat(["action " + v]); host.chosen = host.chosen.concat([v]) }
    RouteNavigator {
        anchors.fill: parent
        initialPage: Component {
            Item {
                PosDropdownField {
                    id: fruit
                    objectName: "fruit"
                    x: 20; y: 20; width: 300
                    label: "Fruit"
                    value: host.resetValue
                    items: [
                        { value: "apple", text: "Apple" }, { value: "banana", text: "Banana" },
                        { value: "cherry", text: "Cherry", enabled: false }, { value: "date", text: "Date" },
                        { value: "fig", text: "Fig" }, { value: "grape", text: "Grape" },
                        { value: "kiwi", text: "Kiwi" }, { value: "pear", text: "Pear" }
                    ]
                    changedAction: host.fruitAction
                    validator: (v) => v === "kiwi" ? "Kiwi is out of season." : null
                }
                Connections {
                    target: fruit.dropdownState
                    function onFieldChanged(v) { host.log = host.log.concat(["change " + v + " open " + fruit.dropdownState.open]) }
                    function onOpenChanged() { host.log = host.log.concat(["open " + fruit.dropdownState.open]) }
                    function onFocusRequested() { host.log = host.log.concat(["focus"]) }
                }
                PosDropdownField {
                    objectName: "locked"
                    x: 20; y: 120; width: 300
                    label: "Unit"
                    value: "kg"
                    items: [{ value: "kg", text: "Kilogram" }]
                }
                PosDropdownField {
                    objectName: "parent"
                    x: 400; y: 120; width: 300
                    label: "Parent"
                    value: ""
                    items: [{ value: "", text: "No parent" }, { value: "a", text: "Aisle A" }]
                    isPlaceholder: (v) => v === ""
                    changedAction: (v) => {}
                }
                PosDropdownField {
                    objectName: "payment"
                    x: 400; y: 220; width: 300
                    label: "Payment"
                    value: "card"
                    items: [{ value: "card", text: "Card" }, { value: "cash", text: "Cash" }]
                    selectedBuilder: Component {
                        Text { objectName: "custom-selected"; property var value; text: "Paid by " + value }
                    }
                    changedAction: (v) => {}
                }
                PosDropdownField {
                    objectName: "colour"
                    x: 800; y: 220; width: 300
                    label: "Colour"
                    value: "red"
                    items: [
                        { value: "red", display: redSwatch },
                        { value: "blue", display: blueSwatch }
                    ]
                    changedAction: (v) => {}
                    property Component redSwatch: Rectangle { objectName: "swatch-red"; width: 40; height: 20; color: "red" }
                    property Component blueSwatch: Rectangle { objectName: "swatch-blue"; width: 40; height: 20; color: "blue" }
                }
                PosDropdownField {
                    objectName: "category"
                    x: 800; y: 20; width: 300
                    label: "Category"
                    items: [{ value: "fruit", text: "Fruit" }, { value: "citrus", text: "Citrus" },
                            { value: "lemon", text: "Lemon" }, { value: "bread", text: "Bread" }]
                    parentOf: (v) => ({ citrus: "fruit", lemon: "citrus" })[v]
                    changedAction: (v) => {}
                }
            }
        }
    }
}
)";

struct Fixture {
    QmlHarness harness;
    QQuickItem* root = nullptr;

    Fixture() {
        root = harness.load(kScreen, {1280, 720});
        EXPECT_NE(root, nullptr) << harness.errors().toStdString();
        harness.settle();
    }
    // Menu rows are made when the list lays out, on the next frame: wait for them.
    QQuickItem* item(const QString& name) {
        QQuickItem* found = harness.find(name);
        if (!found && QTest::qWaitFor([&] { return (found = harness.find(name)) != nullptr; }, 1000)) return found;
        return found;
    }
    PosDropdownState* state(const char* field) {
        return item(QString::fromLatin1(field))->property("dropdownState").value<PosDropdownState*>();
    }
    QQuickItem* box(const char* field) {
        for (auto* child : item(QString::fromLatin1(field))->findChildren<QQuickItem*>()) {
            if (child->objectName() == "pos-dropdown-box") return child;
        }
        return nullptr;
    }
    QString shownText(const char* field) {
        for (auto* child : box(field)->findChildren<QQuickItem*>()) {
            if (child->objectName() == "pos-dropdown-value") return child->property("text").toString();
        }
        return {};
    }
    QStringList rowKeys(PosDropdownState* state) {
        QStringList out;
        for (const auto& row : state->rows()) out << row.toMap().value("key").toString();
        return out;
    }
    void tap(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        harness.tap(target);
        harness.settle();
    }
    void tapKey(const QString& key) {
        auto* found = item("pos-key-" + key);
        ASSERT_NE(found, nullptr) << key.toStdString();
        tap(found);
    }
    QStringList log() { return root->property("log").toStringList(); }
};

}  // namespace

TEST(PosDropdownField, TypingOnTheKeyboardSearchesAndATapChooses) {
    Fixture f;
    auto* fruit = f.state("fruit");
    EXPECT_EQ(f.shownText("fruit"), "Apple");
    f.tap(f.box("fruit"));
    ASSERT_TRUE(fruit->isOpen());
    ASSERT_NE(f.item("pos-dropdown-menu"), nullptr);
    EXPECT_TRUE(fruit->searchFlag());

    // The search box takes the on-screen keyboard, which joins the menu's tap region.
    auto* search = f.item("pos-dropdown-search")->property("input").value<QQuickItem*>();
    f.tap(search);
    auto* host = f.root->property("keyboardHost").value<PosOnScreenKeyboardHostState*>();
    ASSERT_TRUE(host->active());
    EXPECT_EQ(host->tapRegionGroup(), fruit);
    for (const char* key : {"p", "e"}) f.tapKey(QString::fromLatin1(key));
    EXPECT_TRUE(fruit->isOpen());
    EXPECT_EQ(search->property("text").toString(), "pe");
    EXPECT_EQ(f.rowKeys(fruit), (QStringList{"grape", "pear"}));

    f.root->setProperty("log", QStringList{});
    f.tap(f.item("tree-option-pear"));
    EXPECT_FALSE(fruit->isOpen());
    EXPECT_EQ(f.shownText("fruit"), "Pear");
    EXPECT_EQ(f.root->property("chosen").toStringList(), QStringList{"pear"});
    EXPECT_EQ(f.log(), (QStringList{"change pear open true", "open false", "action pear", "focus"}));
    EXPECT_TRUE(f.box("fruit")->hasActiveFocus());
    EXPECT_EQ(f.harness.find("pos-dropdown-menu"), nullptr);
}

TEST(PosDropdownField, TapsOutsideCloseWithoutChoosingAndReopeningStartsClean) {
    Fixture f;
    auto* fruit = f.state("fruit");
    f.tap(f.box("fruit"));
    fruit->setSearchText("zz");
    EXPECT_TRUE(fruit->rows().isEmpty());
    EXPECT_TRUE(f.item("pos-dropdown-empty")->isVisible());
    EXPECT_EQ(f.item("pos-dropdown-empty")->property("text").toString(), "No matches found");
    f.harness.tapAt({900, 600});
    f.harness.settle();
    EXPECT_FALSE(fruit->isOpen());
    EXPECT_EQ(f.shownText("fruit"), "Apple");
    EXPECT_TRUE(f.root->property("chosen").toStringList().isEmpty());
    f.tap(f.box("fruit"));
    EXPECT_TRUE(fruit->isOpen());
    EXPECT_EQ(fruit->searchText(), "");
    EXPECT_EQ(fruit->rows().size(), 8);
    // A tap on the field while open closes it too.
    f.tap(f.box("fruit"));
    EXPECT_FALSE(fruit->isOpen());
}

TEST(PosDropdownField, WithoutAnActionItIsMutedAndDoesNotOpen) {
    Fixture f;
    auto* locked = f.state("locked");
    EXPECT_FALSE(locked->enabled());
    f.tap(f.box("locked"));
    EXPECT_FALSE(locked->isOpen());
    EXPECT_FALSE(f.box("locked")->hasActiveFocus());
    QQuickItem* value = nullptr;
    for (auto* child : f.box("locked")->findChildren<QQuickItem*>()) {
        if (child->objectName() == "pos-dropdown-value") value = child;
    }
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("text").toString(), "Kilogram");
    const QColor muted = f.item("locked")->property("palette").value<PosPalette>().textMuted();
    EXPECT_EQ(value->property("color").value<QColor>(), muted);
}

TEST(PosDropdownField, AValueStandingForNothingIsDrawnAsAPlaceholder) {
    Fixture f;
    const PosPalette palette = f.item("parent")->property("palette").value<PosPalette>();
    struct Case {
        const char* field;
        const char* text;
        QColor color;
    } cases[] = {
        {"parent", "No parent", palette.textPlaceholder()},
        {"fruit", "Apple", palette.text()},
        {"category", "Select category", palette.textPlaceholder()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QQuickItem* value = nullptr;
        for (auto* child : f.box(c.field)->findChildren<QQuickItem*>()) {
            if (child->objectName() == "pos-dropdown-value") value = child;
        }
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->property("text").toString(), c.text);
        EXPECT_EQ(value->property("color").value<QColor>(), c.color);
    }
}

TEST(PosDropdownField, ASelectedBuilderDrawsTheChosenValue) {
    Fixture f;
    auto* custom = f.item("custom-selected");
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->property("text").toString(), "Paid by card");
    f.tap(f.box("payment"));
    f.tap(f.item("tree-option-cash"));
    EXPECT_EQ(f.item("custom-selected")->property("text").toString(), "Paid by cash");
}

// Options drawn by the caller's own components, in the menu and in the closed field.
TEST(PosDropdownField, OptionsWithTheirOwnDrawingShowItInTheMenuAndTheField) {
    Fixture f;
    auto* colour = f.state("colour");
    auto* closedRed = norvek::testing::QmlHarness::findVisible(f.box("colour"), "swatch-red");
    ASSERT_NE(closedRed, nullptr) << "the closed field draws the chosen option";
    f.tap(f.box("colour"));
    ASSERT_TRUE(colour->isOpen());
    auto* blueRow = f.item("tree-option-blue");
    ASSERT_NE(blueRow, nullptr);
    EXPECT_NE(norvek::testing::QmlHarness::findVisible(blueRow, "swatch-blue"), nullptr);
    f.tap(blueRow);
    EXPECT_FALSE(colour->isOpen());
    EXPECT_EQ(colour->current(), QVariant("blue"));
    EXPECT_NE(norvek::testing::QmlHarness::findVisible(f.box("colour"), "swatch-blue"), nullptr);
    EXPECT_EQ(norvek::testing::QmlHarness::findVisible(f.box("colour"), "swatch-red"), nullptr);
}

TEST(PosDropdownField, LosingTheActionWhileOpenClosesAfterTheFrame) {
    Fixture f;
    auto* fruit = f.state("fruit");
    f.tap(f.box("fruit"));
    ASSERT_TRUE(fruit->isOpen());
    f.root->setProperty("fruitAction", QVariant());
    EXPECT_TRUE(fruit->isOpen());
    f.harness.settle();
    EXPECT_FALSE(fruit->isOpen());
}

TEST(PosDropdownField, ACallersNewValueReplacesTheChoiceWithoutTheAction) {
    Fixture f;
    auto* fruit = f.state("fruit");
    f.tap(f.box("fruit"));
    f.tap(f.item("tree-option-date"));
    EXPECT_EQ(fruit->current(), "date");
    f.root->setProperty("resetValue", "apple");  // the same value keeps the user's choice
    EXPECT_EQ(fruit->current(), "date");
    EXPECT_TRUE(fruit->validate());
    f.root->setProperty("resetValue", "kiwi");
    EXPECT_EQ(f.shownText("fruit"), "Kiwi");
    // Validation sees the caller's new value and shows its message under the field.
    EXPECT_FALSE(fruit->validate());
    EXPECT_EQ(f.item("fruit")->property("shownError").toString(), "Kiwi is out of season.");
    EXPECT_EQ(f.root->property("chosen").toStringList(), QStringList{"date"});
}

TEST(PosDropdownField, ArrowKeysSkipDisabledOptionsAndEnterChooses) {
    Fixture f;
    auto* fruit = f.state("fruit");
    f.box("fruit")->forceActiveFocus();
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) QTest::keyClick(f.harness.window(), Qt::Key(key));
    f.harness.settle();
    ASSERT_TRUE(fruit->isOpen());
    EXPECT_EQ(fruit->highlightedRow(), 3);  // apple, banana, (cherry is disabled) date
    EXPECT_FALSE(fruit->choose(2));
    QTest::keyClick(f.harness.window(), Qt::Key_Return);
    f.harness.settle();
    EXPECT_EQ(f.shownText("fruit"), "Date");
    EXPECT_FALSE(fruit->isOpen());
}

TEST(PosDropdownField, TreeRowsFoldAndSearchKeepsTheWayToAMatch) {
    Fixture f;
    auto* category = f.state("category");
    f.tap(f.box("category"));
    ASSERT_TRUE(category->isOpen());
    EXPECT_EQ(f.rowKeys(category), (QStringList{"fruit", "citrus", "lemon", "bread"}));
    EXPECT_EQ(f.item("tree-option-divider-fruit")->isVisible(), false);
    EXPECT_EQ(f.item("tree-option-divider-citrus")->isVisible(), true);
    EXPECT_EQ(f.item("tree-option-lines-bread")->isVisible(), false);
    EXPECT_EQ(f.item("tree-option-lines-lemon")->property("depth").toInt(), 2);
    EXPECT_EQ(category->rows()[2].toMap().value("tooltip").toString(), "Fruit / Citrus / Lemon");

    f.tap(f.item("tree-option-fold-fruit"));
    EXPECT_EQ(f.rowKeys(category), (QStringList{"fruit", "bread"}));
    EXPECT_EQ(category->rows()[0].toMap().value("foldTooltip").toString(), "Expand Fruit");

    category->setSearchText("lem");
    EXPECT_EQ(f.rowKeys(category), (QStringList{"fruit", "citrus", "lemon"}));
    EXPECT_FALSE(category->rows()[0].toMap().value("foldEnabled").toBool());

    // Resting the pointer on an option tells its whole path.
    auto* lemon = f.item("tree-option-lemon");
    ASSERT_NE(lemon, nullptr);
    const QPoint over = lemon->mapToScene({lemon->width() / 2, lemon->height() / 2}).toPoint();
    for (const QPoint& point : {over - QPoint(4, 0), over}) {
        QTest::mouseMove(f.harness.window(), point);
        f.harness.settle();
    }
    auto* tip = f.item("pos-dropdown-tooltip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 2000));
    EXPECT_EQ(f.item("pos-dropdown-menu")->parentItem()->property("tipText").toString(), "Fruit / Citrus / Lemon");

    f.tap(lemon);
    EXPECT_EQ(f.shownText("category"), "Lemon");
    f.tap(f.box("category"));
    EXPECT_EQ(f.rowKeys(category), (QStringList{"fruit", "citrus", "lemon", "bread"}));
}
