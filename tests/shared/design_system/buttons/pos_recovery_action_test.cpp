#include "shared/design_system/buttons/pos_button_styles.h"
#include "shared/design_system/buttons/pos_recovery_action_state.h"
#include "shared/design_system/feedback/pos_message_host.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>

#include <stdexcept>

using namespace norvek::ds;
using norvek::testing::QmlHarness;
using norvek::toolkit::AsyncAction;

namespace {

// Holds an action open until the test releases it, then lets it succeed or fail.
class Gate : public QObject {
    Q_OBJECT
public:
    int runs = 0;
    void release(bool fail) { emit released(fail); }
    AsyncAction* action(QObject* parent) {
        return new AsyncAction(
            [this]() -> QCoro::Task<void> {
                ++runs;
                const bool fail = co_await qCoro(this, &Gate::released);
                if (fail) throw std::runtime_error("still offline");
            },
            parent);
    }
signals:
    void released(bool fail);
};

const QByteArray kScreen = R"(
import QtQuick
import Norvek.DesignSystem
PosMessageHost {
    objectName: "host"
    anchors.fill: parent
    PosRecoveryAction { objectName: "retry"; x: 20; y: 20 }
}
)";

struct Fixture {
    QmlHarness h;
    Gate gate;
    QQuickItem* button = nullptr;
    PosRecoveryActionState* state = nullptr;
    PosMessageHost* host = nullptr;
    Fixture() {
        h.load(kScreen);
        button = h.find("retry");
        host = h.find<PosMessageHost>("host");
        if (button) state = button->findChild<PosRecoveryActionState*>();
        if (button) button->setProperty("action", QVariant::fromValue(gate.action(button)));
    }
};

}  // namespace

TEST(PosRecoveryAction, TwoQuickPressesRunTheActionOnce) {
    Fixture f;
    ASSERT_TRUE(f.state) << f.h.errors().toStdString();
    f.h.tap(f.button);
    EXPECT_TRUE(f.state->running());
    EXPECT_FALSE(f.state->pressable()) << "shows disabled while running";
    EXPECT_EQ(f.state->accessibleValue(), "In progress");
    f.h.tap(f.button);
    EXPECT_EQ(f.gate.runs, 1);
    f.gate.release(false);
    f.h.settle();
    EXPECT_FALSE(f.state->running());
    EXPECT_FALSE(f.host->showing()) << "success shows nothing";
    f.h.tap(f.button);
    EXPECT_EQ(f.gate.runs, 2);
}

TEST(PosRecoveryAction, AFailedRetryTellsTheOperator) {
    Fixture f;
    ASSERT_TRUE(f.state) << f.h.errors().toStdString();
    f.h.tap(f.button);
    f.gate.release(true);
    f.h.settle();
    EXPECT_EQ(f.host->message(), "Could not retry. Please try again.");
    EXPECT_FALSE(f.state->running());
}

TEST(PosRecoveryAction, NoMessageForAReplacedOrUnshownAction) {
    {
        Fixture f;
        ASSERT_TRUE(f.state) << f.h.errors().toStdString();
        f.h.tap(f.button);
        Gate other;
        f.button->setProperty("action", QVariant::fromValue(other.action(f.button)));
        EXPECT_TRUE(f.state->running()) << "a new action does not reset running";
        f.gate.release(true);
        f.h.settle();
        EXPECT_FALSE(f.host->showing());
        EXPECT_FALSE(f.state->running()) << "the old action's completion does";
    }
    {
        Fixture f;
        ASSERT_TRUE(f.state) << f.h.errors().toStdString();
        f.h.tap(f.button);
        f.button->setParentItem(nullptr);  // the operator left the page
        f.gate.release(true);
        f.h.settle();
        EXPECT_FALSE(f.host->showing());
    }
}

TEST(PosRecoveryAction, DisabledTakesNoPress) {
    Fixture f;
    ASSERT_TRUE(f.state) << f.h.errors().toStdString();
    f.button->setProperty("actionEnabled", false);
    f.h.tap(f.button);
    EXPECT_EQ(f.gate.runs, 0);
    QCoro::waitFor(f.state->run(f.state->action()));
    EXPECT_EQ(f.gate.runs, 0) << "the state refuses too, not only the button";
}

TEST(PosButtonStyles, NavigationBackDisc) {
    const PosResolvedButtonStyles light(PosPalette(PosBrightness::light, 0));
    EXPECT_EQ(light.navigationBackDiscFill(false, true, true).rgba(), 0xFFFFFFFFu) << "disabled keeps paper";
    EXPECT_EQ(light.navigationBackDiscFill(true, true, false).rgba(), 0xFFF5F5F7u);
    EXPECT_EQ(light.navigationBackDiscOutline(true).rgba(), 0xFF1D1D1Fu) << "keyboard focus: ink";
    EXPECT_EQ(light.navigationBackDiscOutline(false).rgba(), 0xFFE8E8EDu);
    EXPECT_EQ(PosResolvedButtonStyles(PosPalette(PosBrightness::light, 1)).navigationBackDiscOutline(false).rgba(),
              0xFF77777Bu);
    EXPECT_EQ(light.navigationBackForeground(false).rgba(), 0xFF747479u);
    const PosResolvedButtonStyles dark(PosPalette(PosBrightness::dark, 0));
    EXPECT_EQ(dark.primaryBackground().rgba(), 0xFF1E40AFu);
    EXPECT_EQ(dark.secondaryForeground().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(dark.navigationBackDiscFill(true, false, false).rgba(), 0xFF1C1C1Eu);
}

#include "pos_recovery_action_test.moc"
