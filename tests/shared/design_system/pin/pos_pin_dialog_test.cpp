#include "shared/design_system/pin/pos_pin_authorization_dialog.h"
#include "shared/design_system/pin/pos_pin_authorization_exception.h"
#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>

using namespace norvek;
using norvek::testing::QmlHarness;

namespace {

const QByteArray kStage = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
PosPinPolicyScope {
    objectName: "policy"
    length: 6
    RouteNavigator {
        objectName: "nav"
        anchors.fill: parent
        initialPage: Component { Rectangle { color: "#F2F2F7" } }
    }
}
)";

QQuickItem* findItem(QQuickItem* from, const QString& name) { return QmlHarness::findVisible(from, name); }

// A verify action the test settles by hand.
class Checker : public QObject {
    Q_OBJECT
public:
    QStringList pins;
    QCoro::Task<QVariant> verify(QString pin) {
        pins << pin;
        const auto [value, error] = co_await qCoro(this, &Checker::settle);
        if (error == 1) throw ds::PosPinAuthorizationException("Offline settings changed. Reopen offline operations.");
        if (error == 2) throw std::runtime_error("timeout");
        co_return value;
    }
signals:
    void settle(QVariant value, int error);
};

struct PinStage {
    QmlHarness harness;
    toolkit::RouteNavigator* nav = nullptr;
    Checker checker;
    std::optional<QVariant> outcome;

    explicit PinStage(QSize size = {1280, 720}) {
        EXPECT_TRUE(harness.load(kStage, size)) << harness.errors().toStdString();
        nav = harness.find<toolkit::RouteNavigator>("nav");
    }
    QQuickItem* item(const QString& name) { return findItem(harness.window()->contentItem(), name); }
    void open() {
        ds::PosPinAuthorizationRequest request{
            .title = "Manager approval",
            .message = "Enter a manager PIN for this payout.",
            .verify = [this](QString pin) { return checker.verify(pin); },
            .accept = [](const QVariant& v) { return v.toString() == "manager"; },
            .rejectedMessage = "This employee cannot approve this payout.",
            .failureMessage = "Could not verify manager PIN.",
            .keyPrefix = "payout-manager-pin-key",
            .titleKey = {},
            .dotsKey = "payout-manager-pin-dots",
        };
        run(ds::showPosPinAuthorizationDialog(nav, std::move(request)));
        harness.settle();
    }
    QCoro::Task<void> run(QCoro::Task<QVariant> task) { outcome = co_await std::move(task); }
    void type(const QString& digits) {
        for (QChar d : digits) {
            QQuickItem* key = item("payout-manager-pin-key-" + QString(d));
            ASSERT_TRUE(key);
            harness.tap(key);
        }
    }
    QString status() { return item("payout-manager-pin-key-status")->property("text").toString(); }
    int dots() { return item("payout-manager-pin-dots")->property("length").toInt(); }
    int filled() { return item("payout-manager-pin-dots")->property("filled").toInt(); }
    void finish(QVariant value, int error) {
        emit checker.settle(value, error);
        harness.settle();
    }
};

}  // namespace

TEST(PosPinKeypadScreen, KeysFollowTheirPrefixAndStayInertWhenDisabled) {
    QmlHarness harness;
    ASSERT_TRUE(harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    property string typed: ""
    property int clears: 0
    PosPinKeypad {
        objectName: "pad"
        keyPrefix: "login-key"
        onDigit: (d) => parent.typed += d
        onBackspace: parent.typed = parent.typed.slice(0, -1)
        onClear: parent.clears += 1
    }
}
)")) << harness.errors().toStdString();
    for (const char* key : {"login-key-1", "login-key-0", "login-key-9", "login-key-backspace", "login-key-clear"})
        harness.tap(findItem(harness.root(), key));
    EXPECT_EQ(harness.root()->property("typed").toString(), "10");
    EXPECT_EQ(harness.root()->property("clears").toInt(), 1);

    harness.find("pad")->setProperty("enabled", false);
    harness.tap(findItem(harness.root(), "login-key-5"));
    EXPECT_EQ(harness.root()->property("typed").toString(), "10");
}

TEST(PosPinDialogScreen, CollectsThePolicyLengthThenChecks) {
    PinStage stage;
    stage.open();
    EXPECT_EQ(stage.dots(), 6);
    stage.type("12345");
    EXPECT_TRUE(stage.checker.pins.isEmpty());
    stage.type("6");
    EXPECT_EQ(stage.checker.pins, QStringList{"123456"});
    EXPECT_EQ(stage.status(), "Checking PIN…");
    stage.type("7");  // ignored while checking
    EXPECT_EQ(stage.checker.pins.size(), 1);
    EXPECT_FALSE(stage.item("payout-manager-pin-key-close")->isEnabled());
    stage.nav->maybePop();  // Back is refused while checking
    stage.harness.settle();
    EXPECT_EQ(stage.nav->depth(), 2);

    stage.finish("manager", 0);
    ASSERT_TRUE(stage.outcome);
    EXPECT_EQ(*stage.outcome, QVariant("manager"));
    EXPECT_EQ(stage.nav->depth(), 1);
}

TEST(PosPinDialogScreen, ShowsEachFailureSentenceAndEmptiesThePin) {
    struct Case {
        const char* name;
        QVariant value;
        int error;
        const char* sentence;
    } cases[] = {
        {"not accepted", "cashier", 0, "This employee cannot approve this payout."},
        {"own reason", {}, 1, "Offline settings changed. Reopen offline operations."},
        {"other failure", {}, 2, "Could not verify manager PIN."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PinStage stage;
        stage.open();
        stage.type("123456");
        stage.finish(c.value, c.error);
        EXPECT_EQ(stage.status(), c.sentence);
        EXPECT_EQ(stage.filled(), 0);
        EXPECT_FALSE(stage.outcome);
        EXPECT_EQ(stage.nav->depth(), 2);
    }
}

TEST(PosPinDialogScreen, PolicyChangeEmptiesThePinAndShowsNewDots) {
    PinStage stage;
    stage.open();
    stage.type("12");
    stage.harness.find("policy")->setProperty("length", 4);
    stage.harness.settle();
    EXPECT_EQ(stage.dots(), 4);
    EXPECT_EQ(stage.filled(), 0);
    stage.type("1234");
    EXPECT_EQ(stage.checker.pins, QStringList{"1234"});
}

TEST(PosPinDialogScreen, CaptureReturnsThePinAndClosingReturnsNothing) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "typed");
        PinStage stage;
        std::optional<std::optional<QString>> captured;
        auto run = [&]() -> QCoro::Task<void> {
            captured = co_await ds::showPosPinCaptureDialog(stage.nav, "cash-advance-pin-key", "Enter PIN");
        };
        run();
        stage.harness.settle();
        if (close) {
            stage.harness.tap(stage.item("cash-advance-pin-key-close"));
        } else {
            for (QChar d : QString("042042")) stage.harness.tap(stage.item("cash-advance-pin-key-" + QString(d)));
        }
        stage.harness.settle();
        ASSERT_TRUE(captured);
        EXPECT_EQ(*captured, close ? std::nullopt : std::optional<QString>("042042"));
    }
}

TEST(PosPinDialogScreen, ContentSitsTheSamePaddingFromEverySide) {
    PinStage stage;
    auto run = [&]() -> QCoro::Task<void> {
        co_await ds::showPosPinCaptureDialog(stage.nav, "till-pin-key", "Enter PIN", nullptr, "till-pin-title");
    };
    run();
    stage.harness.settle();
    auto sceneRect = [&](const QString& name) {
        QQuickItem* item = stage.item(name);
        EXPECT_TRUE(item) << name.toStdString();
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF surface = sceneRect("pos-dialog-surface");
    const QRectF title = sceneRect("till-pin-title");
    const QRectF close = sceneRect("pos-dialog-close-feedback");
    const QRectF lastKey = sceneRect("till-pin-key-backspace");
    EXPECT_DOUBLE_EQ(title.left() - surface.left(), 22);
    EXPECT_DOUBLE_EQ(close.top() - surface.top(), 22);
    EXPECT_DOUBLE_EQ(surface.right() - close.right(), 22);
    EXPECT_DOUBLE_EQ(surface.bottom() - lastKey.bottom(), 22) << "no gap after the keypad's bottom row";
    stage.harness.tap(stage.item("till-pin-key-close"));
    stage.harness.settle();
}

#include "pos_pin_dialog_test.moc"
