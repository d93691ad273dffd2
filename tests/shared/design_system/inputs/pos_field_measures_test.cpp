// Field measures follow the screen class (not the field's own width), and fields in a titled
// dialog take the filled modal decoration; dropdown boxes and their menu rows agree.
#include "shared/design_system/pos_palette.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QQuickItem>
#include <QTest>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

namespace {

const QByteArray kPage = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
RouteNavigator {
    anchors.fill: parent
    initialPage: Component {
        Column {
            spacing: 12
            PosTextField { objectName: "name"; width: 300; label: "Name" }
            PosDropdownField {
                objectName: "unit"; width: 300; label: "Unit"; value: "kg"
                items: [{ value: "kg", text: "Kilogram" }, { value: "g", text: "Gram" }]
                changedAction: (v) => {}
            }
        }
    }
}
)";

QQuickItem* child(QQuickItem* from, const char* name) {
    return QmlHarness::findVisible(from, QString::fromLatin1(name));
}

// Half pixel sizes are set through points at the screen's dpi.
double pixelSizeOf(const QFont& font) {
    if (font.pixelSize() > 0) return font.pixelSize();
    return font.pointSizeF() * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0;
}

QRgb colourOf(QQuickItem* item, const char* property) { return item->property(property).value<QColor>().rgba(); }

}  // namespace

TEST(PosFieldMeasures, FollowTheScreenClassNotTheFieldWidth) {
    const PosPalette light;
    struct Case {
        int screenWidth;
        double height;
        double fontSize;
    } cases[] = {
        {1280, 38, 13.5},  // a desktop screen: narrow 300 px fields stay desktop fields
        {800, 44, 16},     // a touch screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        QmlHarness h;
        ASSERT_TRUE(h.load(kPage, {c.screenWidth, 720})) << h.errors().toStdString();
        h.settle();
        auto* field = h.find("name");
        auto* box = child(field, "pos-field-box");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->height(), c.height);
        EXPECT_EQ(box->property("radius").toDouble(), 6);
        auto* border = qvariant_cast<QObject*>(box->property("border"));
        EXPECT_EQ(border->property("width").toDouble(), 1);
        EXPECT_EQ(border->property("color").value<QColor>().rgba(), light.borderStrong().rgba());
        EXPECT_EQ(colourOf(box, "color"), light.paper().rgba());
        EXPECT_EQ(child(field, "pos-field-label-row")->height(), 28);
        EXPECT_EQ(colourOf(child(field, "pos-field-label"), "color"), light.text().rgba());
        auto* input = child(field, "pos-field-input");
        EXPECT_DOUBLE_EQ(pixelSizeOf(input->property("font").value<QFont>()), c.fontSize);

        auto* dropdown = h.find("unit");
        auto* dropdownBox = child(dropdown, "pos-dropdown-box");
        EXPECT_EQ(dropdownBox->height(), c.height);
        EXPECT_EQ(dropdownBox->property("radius").toDouble(), 6);
        EXPECT_EQ(child(dropdown, "pos-field-label-row")->height(), 28);
        h.tap(dropdownBox);
        QQuickItem* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = h.find("tree-option-g")) != nullptr; }, 1000));
        EXPECT_EQ(row->height(), c.height) << "menu rows as tall as the fields";
    }
}

TEST(PosFieldMeasures, FieldsInATitledDialogAreFilledWithoutAnOutline) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
RouteNavigator {
    objectName: "nav"
    anchors.fill: parent
    initialPage: Component { Item {} }
    Component.onCompleted: open(dialog, { kind: Route.Dialog })
    property Component dialog: PosAlertDialog {
        title: "Edit product"
        scrollable: false
        content: Column {
            width: 360
            PosTextField { objectName: "name"; width: 360; label: "Name" }
            PosTextField { objectName: "code"; width: 360; label: "Code"; errorText: "Already used." }
        }
    }
}
)",
                       {1280, 720}))
        << h.errors().toStdString();
    h.settle();
    const PosPalette light;
    auto* name = h.find("name");
    ASSERT_TRUE(name);
    auto* box = child(name, "pos-field-box");
    EXPECT_EQ(colourOf(box, "color"), light.groupedFill().rgba());
    EXPECT_EQ(box->property("radius").toDouble(), 12);
    EXPECT_EQ(qvariant_cast<QObject*>(box->property("border"))->property("width").toDouble(), 0) << "no outline";
    EXPECT_EQ(box->height(), 38);
    auto* label = child(name, "pos-field-label");
    EXPECT_EQ(colourOf(label, "color"), light.textMuted().rgba()) << "muted label";
    EXPECT_EQ(label->x(), 12);
    EXPECT_EQ(child(name, "pos-field-label-row")->height(), 20);

    child(name, "pos-field-input")->forceActiveFocus();
    h.settle();
    auto* border = qvariant_cast<QObject*>(box->property("border"));
    EXPECT_EQ(border->property("width").toDouble(), 1) << "focused";
    EXPECT_EQ(border->property("color").value<QColor>().rgba(), light.borderStrong().rgba());

    auto* codeBorder = qvariant_cast<QObject*>(child(h.find("code"), "pos-field-box")->property("border"));
    EXPECT_EQ(codeBorder->property("width").toDouble(), 1) << "error";
    EXPECT_EQ(codeBorder->property("color").value<QColor>().rgba(), light.danger().rgba());
}
