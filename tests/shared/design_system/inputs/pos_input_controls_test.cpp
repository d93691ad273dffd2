#include "shared/design_system/inputs/pos_settings_rules.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

TEST(PosSettingsRules, StepperBoundsAndChoiceLine) {
    struct Case {
        bool action;
        int value;
        int min;
        int max;
        bool fewer;
        bool more;
    } cases[] = {
        {true, 1, 1, 3, false, true},   {true, 3, 1, 3, true, false}, {true, 2, 2, 2, false, false},
        {false, 2, 1, 3, false, false}, {true, 2, 1, 3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PosSettingsRules::fewerEnabled(c.action, c.value, c.min), c.fewer);
        EXPECT_EQ(PosSettingsRules::moreEnabled(c.action, c.value, c.max), c.more);
    }
    EXPECT_TRUE(PosSettingsRules::choicesOnOneLine(400, 2, 40));
    EXPECT_FALSE(PosSettingsRules::choicesOnOneLine(400, 5, 90));
    EXPECT_FALSE(PosSettingsRules::choicesOnOneLine(299, 1, 10));
}

TEST(PosInputControls, SwitchRowAndStepperHandTheirChangesToTheCaller) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Column {
    property bool on: false
    property int copies: 1
    width: 600
    PosSwitchListTile { objectName: "tile"; width: 600; title: "Print"; value: parent.on; action: (v) => parent.on = v }
    PosSwitchListTile { objectName: "muted"; width: 600; title: "Locked"; value: false }
    PosSettingsStepperRow { objectName: "stepper"; width: 600; title: "Receipt copies"; description: "Printed for each paid sale"
        value: parent.copies; min: 1; max: 3; action: (v) => parent.copies = v }
    PosTextField { objectName: "price"; width: 400; label: "Price *"; currencyCode: "zar" }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* tile = harness.find("tile");
    harness.tapAt(tile->mapToScene(QPointF(20, tile->height() / 2)));  // empty space left of the switch
    EXPECT_TRUE(root->property("on").toBool());
    auto* muted = harness.find("muted");
    harness.tap(muted);
    EXPECT_FALSE(muted->property("value").toBool());

    harness.tap(harness.find("Receipt copies-Fewer"));
    EXPECT_EQ(root->property("copies").toInt(), 1);
    harness.tap(harness.find("Receipt copies-More"));
    harness.tap(harness.find("Receipt copies-More"));
    harness.tap(harness.find("Receipt copies-More"));
    EXPECT_EQ(root->property("copies").toInt(), 3);
    ASSERT_NE(harness.find("Receipt copies-value"), nullptr);

    EXPECT_EQ(harness.find("pos-field-label")->property("text").toString(), "Price (ZAR) *");
    EXPECT_EQ(harness.find("pos-field-prefix")->property("text").toString(), "R");
    auto* input = harness.find("pos-field-input");
    input->setProperty("text", "12,50");
    input->setProperty("text", "12,50a");
    EXPECT_EQ(input->property("text").toString(), "12,50");
    input->setProperty("text", "NaN");
    EXPECT_EQ(input->property("text").toString(), "12,50");
}

TEST(PosInputControls, SwitchThumbCastsItsShadowOnlyOutsideAModal) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Column {
    PosSwitch { objectName: "page"; value: true; action: (v) => {} }
    PosModalShadows {
        width: 48; height: 40
        PosSwitch { objectName: "modal"; value: true; action: (v) => {} }
    }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    struct Case {
        const char* switchName;
        bool shadow;
    } cases[] = {{"page", true}, {"modal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchName);
        auto* shadow = QmlHarness::findVisible(harness.find(c.switchName), "pos-switch-thumb-shadow");
        EXPECT_EQ(shadow != nullptr, c.shadow);
        if (shadow) {
            auto* thumb = QmlHarness::findVisible(harness.find(c.switchName), "pos-switch-thumb");
            EXPECT_EQ(shadow->position(), thumb->position()) << "under the thumb, wherever it sits";
        }
    }
}
