#include "shared/design_system/fields/pos_field_width.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <cmath>

using norvek::ds::PosFieldWidth;
using norvek::ds::widthCapOf;
using norvek::testing::QmlHarness;

TEST(PosFieldWidth, CapsByClass) {
    struct Case {
        PosFieldWidth width;
        std::optional<double> cap;
    } cases[] = {
        {PosFieldWidth::compact, 448}, {PosFieldWidth::amount, 448},        {PosFieldWidth::standard, 448},
        {PosFieldWidth::wide, 640},    {PosFieldWidth::fill, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.width));
        EXPECT_EQ(widthCapOf(c.width), c.cap);
    }
}

TEST(PosFieldScopes, NearestWidthScopeWinsAndOwnClassBeatsIt) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    Item { objectName: "outside"; property string cls: PosFieldWidthScope.fieldWidth; property real cap: PosFieldWidthScope.cap }
    PosFieldWidthScope {
        fieldWidth: "fill"
        PosFieldWidthScope {
            objectName: "inner"
            fieldWidth: "wide"
            Item {
                objectName: "field"
                property string cls: PosFieldWidthScope.fieldWidth
                property real cap: PosFieldWidthScope.cap
                property real ownCap: PosFieldWidthScope.capFor("amount")
            }
        }
    }
}
)")) << h.errors().toStdString();
    auto* outside = h.find("outside");
    EXPECT_EQ(outside->property("cls").toString(), "");
    EXPECT_TRUE(std::isinf(outside->property("cap").toDouble()));
    auto* field = h.find("field");
    EXPECT_EQ(field->property("cls").toString(), "wide");
    EXPECT_EQ(field->property("cap").toDouble(), 640);
    EXPECT_EQ(field->property("ownCap").toDouble(), 448);
    h.find("inner")->setProperty("fieldWidth", "standard");
    EXPECT_EQ(field->property("cap").toDouble(), 448) << "dependants follow the scope";
}

TEST(PosFieldScopes, ModalFieldScopeGivesTheFilledDecoration) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    component Field: Item {
        property bool modal: PosModalFieldScope.active
        property color fill: PosModalFieldScope.decoration.fillColor
        property real radius: PosModalFieldScope.decoration.radius
        property real idleOutline: PosModalFieldScope.decoration.outlineWidth(false, false)
        property color focusedOutline: PosModalFieldScope.decoration.outlineColor(true, false)
        property color errorOutline: PosModalFieldScope.decoration.outlineColor(false, true)
    }
    Field { objectName: "page-field" }
    PosModalFieldScope { Field { objectName: "modal-field" } }
}
)")) << h.errors().toStdString();
    auto* page = h.find("page-field");
    EXPECT_FALSE(page->property("modal").toBool());
    EXPECT_EQ(page->property("fill").value<QColor>().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(page->property("radius").toDouble(), 6);
    EXPECT_EQ(page->property("idleOutline").toDouble(), 1);
    EXPECT_EQ(page->property("errorOutline").value<QColor>().rgba(), 0xFFDC2626u);

    auto* modal = h.find("modal-field");
    EXPECT_TRUE(modal->property("modal").toBool());
    EXPECT_EQ(modal->property("fill").value<QColor>().rgba(), 0x1F767680u) << "groupedFill";
    EXPECT_EQ(modal->property("radius").toDouble(), 12);
    EXPECT_EQ(modal->property("idleOutline").toDouble(), 0) << "no outline until focused";
    EXPECT_EQ(modal->property("focusedOutline").value<QColor>().rgba(), 0xFFD2D2D7u) << "borderStrong";
    EXPECT_EQ(modal->property("errorOutline").value<QColor>().rgba(), 0xFFDC2626u) << "danger";
}
