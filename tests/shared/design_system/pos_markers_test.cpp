#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"

#include <gtest/gtest.h>

using norvek::testing::QmlHarness;

namespace {

// Probe items read every marker through the attached properties.
const QByteArray kProbe = R"(
    component Probe: Item {
        property bool dismissAllowed: PosDialogDismissScope.allowed
        property bool filled: PosInsetGroupSurface.filled
        property real pageInset: PosWorkspacePageInsetScope.inset
        property bool modalShadows: PosModalShadows.inModal
        property real edgeWidth: PosModalShadows.edgeWidth
        property color edgeColor: PosModalShadows.edgeColor
        property color shadowColor: PosModalShadows.shadowColor
        property bool modalScope: PosModalScope.isModal
        property color canvas: PosModalScope.canvas
        property bool modalBody: PosModalBody.isModal
        property real bodyLeft: PosModalBody.leftInset
        property real bodyTop: PosModalBody.topInset
    }
)";

QByteArray document(const QByteArray& body) {
    return "import QtQuick\nimport Norvek.Toolkit\nimport Norvek.DesignSystem\nItem {\n" + kProbe + body + "\n}\n";
}

}  // namespace

TEST(PosMarkers, OutsideAnyMarkerComponentsSeeAPage) {
    QmlHarness h;
    ASSERT_TRUE(h.load(document(R"(Probe { objectName: "probe" })"))) << h.errors().toStdString();
    auto* p = h.find("probe");
    EXPECT_TRUE(p->property("dismissAllowed").toBool());
    EXPECT_FALSE(p->property("filled").toBool());
    EXPECT_EQ(p->property("pageInset").toDouble(), 0);
    EXPECT_FALSE(p->property("modalShadows").toBool());
    EXPECT_EQ(p->property("edgeWidth").toDouble(), 0);
    EXPECT_EQ(p->property("shadowColor").value<QColor>().rgba(), 0x33000000u);
    EXPECT_EQ(p->property("canvas").value<QColor>().rgba(), 0xFFF2F2F7u) << "light groupedCanvas";
    EXPECT_FALSE(p->property("modalBody").toBool());
}

TEST(PosMarkers, DialogMarkersReachEveryDescendant) {
    QmlHarness h;
    ASSERT_TRUE(h.load(document(R"(
        PosModalShadows {
            PosModalShadows {
                PosDialogDismissScope {
                    objectName: "dismiss"
                    allowed: false
                    PosInsetGroupSurface { Item { Item { Probe { objectName: "probe" } } } }
                }
            }
        }
    )")))
        << h.errors().toStdString();
    auto* p = h.find("probe");
    EXPECT_FALSE(p->property("dismissAllowed").toBool());
    EXPECT_TRUE(p->property("filled").toBool()) << "however deep";
    EXPECT_TRUE(p->property("modalShadows").toBool());
    EXPECT_EQ(p->property("edgeWidth").toDouble(), 1);
    EXPECT_EQ(p->property("edgeColor").value<QColor>().rgba(), 0x12000000u);
    EXPECT_EQ(p->property("shadowColor").value<QColor>().alpha(), 0);
    EXPECT_EQ(p->property("canvas").value<QColor>().rgba(), 0xFFF2F2F7u) << "shadows alone do not clear the canvas";

    h.find("dismiss")->setProperty("allowed", true);
    EXPECT_TRUE(p->property("dismissAllowed").toBool()) << "dependants follow the flag";
}

TEST(PosMarkers, DarkModalsDrawNoEdge) {
    QmlHarness h;
    ASSERT_TRUE(h.load(document(R"(
        PosThemeScope {
            theme: PosTheme.build(0, true)
            PosModalShadows { Probe { objectName: "probe" } }
        }
    )")))
        << h.errors().toStdString();
    auto* p = h.find("probe");
    EXPECT_TRUE(p->property("modalShadows").toBool());
    EXPECT_EQ(p->property("edgeWidth").toDouble(), 0);
}

TEST(PosMarkers, ModalBodyClearsTheCanvasAndCarriesItsPadding) {
    QmlHarness h;
    ASSERT_TRUE(h.load(document(R"(
        PosModalBody {
            objectName: "body"
            width: 400; height: 300
            leftPadding: 24; topPadding: 8
            Probe { objectName: "probe" }
        }
        PosModalScope { Probe { objectName: "scoped" } }
    )")))
        << h.errors().toStdString();
    auto* p = h.find("probe");
    EXPECT_TRUE(p->property("modalBody").toBool());
    EXPECT_FALSE(p->property("modalScope").toBool());
    EXPECT_EQ(p->property("canvas").value<QColor>().alpha(), 0) << "transparent without a PosModalScope";
    EXPECT_EQ(p->property("bodyLeft").toDouble(), 24);
    EXPECT_EQ(p->property("bodyTop").toDouble(), 8);
    EXPECT_EQ(p->x(), 24);
    EXPECT_EQ(p->width(), 376) << "laid out inside the padding";
    auto* scoped = h.find("scoped");
    EXPECT_TRUE(scoped->property("modalScope").toBool());
    EXPECT_EQ(scoped->property("canvas").value<QColor>().alpha(), 0);
}

TEST(PosMarkers, PageInsetNarrowsTheScreenItsPageSees) {
    QmlHarness h;
    ASSERT_TRUE(h.load(document(R"(
        PosWorkspacePageInsetScope {
            objectName: "scope"
            anchors.fill: parent
            inset: 92
            PosWorkspacePageInset {
                anchors.fill: parent
                Probe { objectName: "probe"; property real seenWidth: LayoutMetrics.screenWidth }
            }
        }
    )"),
                       QSize(960, 600)))
        << h.errors().toStdString();
    auto* p = h.find("probe");
    EXPECT_EQ(p->property("pageInset").toDouble(), 92);
    EXPECT_EQ(p->property("seenWidth").toDouble(), 868);
    EXPECT_EQ(p->mapToScene({0, 0}).x(), 92);
    h.find("scope")->setProperty("inset", 0);
    EXPECT_EQ(p->property("seenWidth").toDouble(), 960);
}

TEST(PosMarkers, RoutedPagesAreWrappedInThePageInsetButDialogsAreNot) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
PosWorkspacePageInsetScope {
    anchors.fill: parent
    inset: 92
    RouteNavigator {
        objectName: "navigator"
        anchors.fill: parent
        pageFrame: PosWorkspacePageInset {}
        initialPage: Item { objectName: "page"; property real seenWidth: LayoutMetrics.screenWidth }
        property Component dialog: Item { objectName: "dialog"; property real seenWidth: LayoutMetrics.screenWidth }
    }
}
)",
                       QSize(960, 600)))
        << h.errors().toStdString();
    auto* page = h.find("page");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("seenWidth").toDouble(), 868);
    EXPECT_EQ(page->width(), 868);
    EXPECT_EQ(page->mapToScene({0, 0}).x(), 92);
    auto* navigator = h.find<norvek::toolkit::RouteNavigator>("navigator");
    auto* dialog = navigator->createRoute(navigator->property("dialog").value<QQmlComponent*>(),
                                          {{"kind", int(norvek::toolkit::Route::Dialog)}});
    (void)navigator->push(dialog);
    EXPECT_EQ(dialog->item()->width(), 960) << "dialogs cover the whole window";
}
