#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>

#include <optional>

using norvek::testing::QmlHarness;
using norvek::toolkit::PopGuard;
using norvek::toolkit::Route;
using norvek::toolkit::RouteNavigator;
using norvek::toolkit::RouteObserver;

namespace {

const QByteArray kShell = R"(
import QtQuick
import Norvek.Toolkit
RouteNavigator {
    objectName: "navigator"
    anchors.fill: parent
    initialRouteName: "/home"
    property int homeTaps: 0
    property Component dialog: Item {
        objectName: "dialog-content"
        property string routeName: RouteNavigator.route ? RouteNavigator.route.name : ""
        property int refused: 0
        PopGuard { objectName: "guard"; onPopRefused: parent.refused += 1 }
        MouseArea { objectName: "dialog-card"; anchors.centerIn: parent; width: 200; height: 100 }
    }
    initialPage: Item {
        objectName: "home"
        MouseArea { objectName: "home-button"; anchors.fill: parent; onClicked: RouteNavigator.navigator.homeTaps += 1 }
    }
}
)";

struct Log : RouteObserver {
    QStringList events;
    static QString nameOf(Route* r) { return r ? r->name() : QStringLiteral("-"); }
    void didPush(Route* route, Route* previous) override {
        events << "push " + nameOf(route) + " over " + nameOf(previous);
    }
    void didPop(Route* route, Route* previous) override {
        events << "pop " + nameOf(route) + " to " + nameOf(previous);
    }
    void didRemove(Route* route, Route* previous) override { events << "remove " + nameOf(route); }
    void didReplace(Route* n, Route* o) override { events << "replace " + nameOf(o) + " by " + nameOf(n); }
};

struct Fixture {
    QmlHarness harness;
    RouteNavigator* navigator = nullptr;
    QQmlComponent* dialog = nullptr;

    Fixture() {
        harness.load(kShell, {800, 600});
        navigator = harness.find<RouteNavigator>("navigator");
        if (navigator) dialog = navigator->property("dialog").value<QQmlComponent*>();
    }
    Route* dialogRoute(const QString& name, bool dismissible = true) {
        return navigator->createRoute(
            dialog, {{"name", name}, {"kind", int(Route::Dialog)}, {"barrierDismissible", dismissible}});
    }
};

QCoro::Task<> keepResult(QCoro::Task<QVariant> task, std::optional<QVariant>* out) { *out = co_await std::move(task); }

}  // namespace

TEST(RouteNavigator, PushCompletesWithThePoppedResult) {
    Fixture f;
    ASSERT_TRUE(f.navigator) << f.harness.errors().toStdString();
    ASSERT_EQ(f.navigator->depth(), 1);
    auto task = f.navigator->push(f.dialogRoute("/confirm"));
    ASSERT_EQ(f.navigator->depth(), 2);
    auto* content = f.navigator->currentRoute()->item();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->property("routeName").toString(), "/confirm");
    EXPECT_TRUE(f.navigator->pop(QVariant(42)));
    EXPECT_EQ(QCoro::waitFor(task), QVariant(42));
    EXPECT_EQ(f.navigator->depth(), 1);
    EXPECT_FALSE(f.navigator->pop()) << "the first route stays";
}

// An owner may delete a route in the same turn as it finishes; the caller still gets the result.
TEST(RouteNavigator, PushCompletesWhenTheRouteIsDeletedRightAfterItFinishes) {
    Fixture f;
    ASSERT_TRUE(f.navigator) << f.harness.errors().toStdString();
    QPointer<Route> route = f.dialogRoute("/scan");
    std::optional<QVariant> outcome;
    auto waiting = keepResult(f.navigator->push(route), &outcome);
    ASSERT_TRUE(f.navigator->pop(QVariant(QStringLiteral("4006381333931"))));
    ASSERT_TRUE(route);
    delete route.data();

    QElapsedTimer clock;
    clock.start();
    while (!outcome && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(outcome.has_value()) << "the caller was left waiting";
    EXPECT_EQ(*outcome, QVariant(QStringLiteral("4006381333931")));
    EXPECT_EQ(f.navigator->depth(), 1);
}

TEST(RouteNavigator, TheBarrierShieldsThePageAndDismissesWhenAllowed) {
    Fixture f;
    ASSERT_TRUE(f.navigator) << f.harness.errors().toStdString();
    auto* pinned = f.dialogRoute("/pinned", false);
    auto pinnedTask = f.navigator->push(pinned);
    f.harness.settle();
    f.harness.tapAt({10, 10});
    EXPECT_EQ(f.navigator->property("homeTaps").toInt(), 0) << "the page below never sees the tap";
    EXPECT_EQ(f.navigator->depth(), 2) << "not barrier-dismissible";

    auto loose = f.navigator->push(f.dialogRoute("/loose"));
    f.harness.settle();
    f.harness.tapAt({400, 300});  // on the dialog's card: nothing happens
    EXPECT_EQ(f.navigator->depth(), 3);
    f.harness.tapAt({10, 10});
    EXPECT_EQ(f.navigator->depth(), 2);
    EXPECT_FALSE(QCoro::waitFor(loose).isValid());
    pinned->close(QStringLiteral("done"));
    EXPECT_EQ(QCoro::waitFor(pinnedTask).toString(), "done");
    f.harness.tapAt({10, 10});
    EXPECT_EQ(f.navigator->property("homeTaps").toInt(), 1);
}

TEST(RouteNavigator, PopGuardsRefuseBackRequestsOnly) {
    Fixture f;
    ASSERT_TRUE(f.navigator) << f.harness.errors().toStdString();
    auto task = f.navigator->push(f.dialogRoute("/editor"));
    auto* content = f.navigator->currentRoute()->item();
    auto* guard = content->findChild<PopGuard*>("guard");
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->route(), f.navigator->currentRoute());
    guard->setCanPop(false);
    EXPECT_TRUE(f.navigator->maybePop(QVariant("back")));
    EXPECT_EQ(f.navigator->depth(), 2);
    EXPECT_EQ(content->property("refused").toInt(), 1);
    f.harness.tapAt({10, 10});  // a barrier tap is a back request too
    EXPECT_EQ(content->property("refused").toInt(), 2);
    guard->setCanPop(true);
    EXPECT_TRUE(f.navigator->maybePop(QVariant("back")));
    EXPECT_EQ(QCoro::waitFor(task).toString(), "back");
}

TEST(RouteNavigator, ObserversSeeEveryChangeInOrder) {
    Fixture f;
    ASSERT_TRUE(f.navigator) << f.harness.errors().toStdString();
    Log log;
    f.navigator->addObserver(&log);
    EXPECT_EQ(log.navigator(), f.navigator);
    auto* a = f.dialogRoute("/a");
    auto* b = f.dialogRoute("/b");
    (void)f.navigator->push(a);
    (void)f.navigator->push(b);
    f.navigator->removeRoute(a);
    auto* c = f.dialogRoute("/c");
    f.navigator->replace(b, c);
    f.navigator->pop();
    EXPECT_EQ(log.events, QStringList({"push /a over /home", "push /b over /a", "remove /a", "replace /b by /c",
                                       "pop /c to /home"}));
    f.navigator->removeObserver(&log);
}

TEST(RouteNavigator, OffstageRoutesNeitherPaintNorTakeTaps) {
    Fixture f;
    ASSERT_TRUE(f.navigator) << f.harness.errors().toStdString();
    auto* route = f.dialogRoute("/hidden");
    (void)f.navigator->push(route);
    QPointer<QQuickItem> content = route->item();
    route->setOffstage(true);
    f.harness.settle();
    f.harness.tapAt({10, 10});
    EXPECT_EQ(f.navigator->property("homeTaps").toInt(), 1) << "the off-stage barrier lets taps through";
    EXPECT_TRUE(content) << "state is kept";
    route->setOffstage(false);
    f.harness.tapAt({10, 10});
    EXPECT_EQ(f.navigator->property("homeTaps").toInt(), 1);
}

TEST(RouteNavigator, ALeavingRouteFinishesItsExitUnlessPutOffStage) {
    Fixture f;
    ASSERT_TRUE(f.navigator) << f.harness.errors().toStdString();
    auto* route = f.dialogRoute("/animated");
    route->setExitDuration(10000);
    QPointer<Route> guard(route);
    (void)f.navigator->push(route);
    f.navigator->pop();
    EXPECT_TRUE(route->isAttached());
    EXPECT_FALSE(route->isPresent());
    EXPECT_TRUE(route->isExiting());
    route->setOffstage(true);
    EXPECT_FALSE(route->isAttached()) << "vanishes at once";
    f.harness.settle();
    EXPECT_FALSE(guard) << "navigator-made routes are deleted once detached";
}
