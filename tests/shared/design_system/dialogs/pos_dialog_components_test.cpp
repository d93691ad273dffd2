#include "shared/design_system/dialogs/pos_modal_stack_observer.h"
#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"

#include <QQmlComponent>
#include <gtest/gtest.h>

using namespace norvek;
using norvek::testing::QmlHarness;
using toolkit::Route;
using toolkit::RouteNavigator;

namespace {

// A grey page under a navigator, as the application frame shows it.
const QByteArray kStage = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
Item {
    RouteNavigator {
        objectName: "nav"
        anchors.fill: parent
        initialPage: Component { Rectangle { color: "#F2F2F7" } }
    }
}
)";

QQuickItem* findItem(QQuickItem* from, const QString& name) { return QmlHarness::findVisible(from, name); }

struct Stage {
    QmlHarness harness;
    RouteNavigator* nav = nullptr;

    Stage() {
        EXPECT_TRUE(harness.load(kStage, {1280, 720})) << harness.errors().toStdString();
        nav = harness.find<RouteNavigator>("nav");
    }

    // Pushes a dialog route whose content is this QML (imports added).
    Route* openDialog(const QByteArray& body) {
        auto* component = new QQmlComponent(&harness.engine(), &harness.engine());
        component->setData("import QtQuick\nimport Norvek.Toolkit\nimport Norvek.DesignSystem\n" + body,
                           QUrl("qrc:/test/Dialog.qml"));
        EXPECT_FALSE(component->isError()) << component->errorString().toStdString();
        Route* route = nav->createRoute(component, {{"kind", Route::Dialog}});
        nav->pushRoute(route);
        harness.settle();
        return route;
    }
    QQuickItem* item(const QString& name) { return findItem(harness.window()->contentItem(), name); }
    void tap(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        harness.tap(target);
        harness.settle();
    }
};

const QByteArray kEditor = R"(
PosDraftGuard {
    objectName: "guard"
    anchors.fill: parent
    dirty: true
    PosAlertDialog {
        anchors.fill: parent
        title: "Edit payout"
        content: Text { text: "Amount" }
    }
}
)";

}  // namespace

TEST(PosDialogFrameScreen, CloseButtonFollowsTheDismissScope) {
    Stage stage;
    Route* route = stage.openDialog(R"(
PosDialogDismissScope {
    objectName: "scope"
    anchors.fill: parent
    allowed: false
    PosAlertDialog { anchors.fill: parent; title: "Refund"; content: Text { text: "Refund R 20,00?" } }
}
)");
    QQuickItem* close = stage.item("pos-dialog-close");
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->isEnabled());
    stage.tap("pos-dialog-close");
    EXPECT_TRUE(route->isPresent());

    stage.item("scope")->setProperty("allowed", true);
    stage.harness.settle();
    EXPECT_TRUE(close->isEnabled());
    stage.tap("pos-dialog-close");
    EXPECT_FALSE(route->isPresent());
}

TEST(PosDialogFrameScreen, WidthFollowsTheSizeClassAndTurnsIntoABottomSheet) {
    struct Case {
        const char* name;
        int screenWidth;
        const char* size;
        double width;
        bool sheet;
    } cases[] = {
        {"workflow on 1000", 1000, "workflow", 960, false},
        {"compact on 1280", 1280, "compact", 420, false},
        {"640 is a dialog", 640, "compact", 420, false},
        {"639 is a sheet", 639, "compact", 639, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness harness;
        ASSERT_TRUE(harness.load(kStage, {c.screenWidth, 720})) << harness.errors().toStdString();
        auto* nav = harness.find<RouteNavigator>("nav");
        QQmlComponent component(&harness.engine());
        component.setData(QByteArray("import QtQuick\nimport Norvek.DesignSystem\nPosAlertDialog { size: \"") + c.size +
                              "\"; title: \"Stock\"; content: Text { text: \"Count\" } }",
                          QUrl("qrc:/test/Sized.qml"));
        nav->pushRoute(nav->createRoute(&component, {{"kind", Route::Dialog}}));
        harness.settle();
        QQuickItem* surface = findItem(harness.window()->contentItem(), "pos-dialog-surface");
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->width(), c.width);
        // A bottom sheet sits on the bottom edge.
        EXPECT_EQ(surface->y() + surface->height() == 720, c.sheet);
    }
}

TEST(PosDraftGuardScreen, AsksBeforeClosingAnEditorWithChanges) {
    struct Case {
        const char* answer;
        bool editorOpen;
    } cases[] = {{"pos-discard-keep-editing", true}, {"pos-discard-close", true}, {"pos-discard-confirm", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Stage stage;
        Route* editor = stage.openDialog(kEditor);
        QVariant editorResult = "unset";
        QObject listener;  // gone before editorResult, so teardown writes nothing into it
        QObject::connect(editor, &Route::finished, &listener, [&](const QVariant& r) { editorResult = r; });
        stage.nav->maybePop("back");
        stage.harness.settle();
        ASSERT_EQ(stage.nav->depth(), 3);  // page, editor, question
        EXPECT_TRUE(stage.item("pos-discard-confirm"));
        // Asking again while the question is open opens no second question.
        QMetaObject::invokeMethod(editor->item()->property("guardState").value<QObject*>(), "closeRefused",
                                  Q_ARG(QVariant, QVariant("again")));
        stage.harness.settle();
        EXPECT_EQ(stage.nav->depth(), 3);
        stage.tap(c.answer);
        EXPECT_EQ(editor->isPresent(), c.editorOpen);
        if (!c.editorOpen) {
            EXPECT_EQ(editorResult, QVariant("back"));
        }
    }
}

TEST(PosDraftGuardScreen, RefusesWhileSaving) {
    Stage stage;
    Route* editor = stage.openDialog(kEditor);
    stage.item("guard")->setProperty("busy", true);
    stage.harness.settle();
    EXPECT_FALSE(stage.item("pos-dialog-close")->isEnabled());
    stage.nav->maybePop();
    stage.harness.settle();
    EXPECT_EQ(stage.nav->depth(), 2);
    EXPECT_TRUE(editor->isPresent());

    // Saving done and nothing left to save: Back closes at once.
    stage.item("guard")->setProperty("busy", false);
    stage.item("guard")->setProperty("dirty", false);
    stage.nav->maybePop();
    stage.harness.settle();
    EXPECT_FALSE(editor->isPresent());
}

TEST(PosModalStackScreen, OnlyTheTopmostDialogStaysOnStage) {
    for (bool observed : {false, true}) {
        SCOPED_TRACE(observed ? "with observer" : "members only");
        Stage stage;
        ds::PosModalStackObserver observer;
        if (observed) observer.attachTo(stage.nav);
        QList<Route*> dialogs;
        for (const char* title : {"First", "Second", "Third"})
            dialogs << stage.openDialog(QByteArray("PosAlertDialog { anchors.fill: parent; title: \"") + title +
                                        "\" }");
        stage.harness.settle();
        EXPECT_TRUE(dialogs[0]->offstage());
        EXPECT_TRUE(dialogs[1]->offstage());
        EXPECT_FALSE(dialogs[2]->offstage());

        stage.nav->pop();
        stage.harness.settle();
        EXPECT_FALSE(dialogs[1]->offstage());
        EXPECT_TRUE(dialogs[0]->offstage());
        if (observed) {
            // What lies under the topmost dialog is covered; the topmost dialog is not.
            EXPECT_TRUE(observer.suspendedTableRoutes().contains(dialogs[0]));
            EXPECT_FALSE(observer.suspendedTableRoutes().contains(dialogs[1]));
        }
    }
}
