#include "shared/design_system/pin/pos_pin_authorization_exception.h"
#include "shared/design_system/pin/pos_pin_authorization_state.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>

using namespace norvek::ds;

namespace {

// A verify action the test completes by hand, to look at the dialog while it checks.
struct PendingVerify : QObject {
    Q_OBJECT
public:
    QStringList pins;
    QCoro::Task<QVariant> verify(QString pin) {
        pins << pin;
        const auto [value, error] = co_await qCoro(this, &PendingVerify::settle);
        if (error == 1) throw PosPinAuthorizationException("Offline settings changed. Reopen offline operations.");
        if (error == 2) throw std::runtime_error("socket closed");
        co_return value;
    }
    // Completes the check and lets the dialog run on.
    void finish(QVariant value, int error) {
        emit settle(value, error);
        QCoreApplication::processEvents();
    }
signals:
    void settle(QVariant value, int error);
};

struct Dialog {
    PosPinAuthorizationState state;
    PendingVerify pending;
    QList<QVariant> results;
    Dialog(int length = 4) {
        state.setRequiredLength(length);
        state.setVerify([this](QString pin) { return pending.verify(pin); });
        state.setAccept([](const QVariant& v) { return v.toString() != "cashier"; });
        state.setProperty("rejectedMessage", "This employee cannot approve this payout.");
        state.setProperty("failureMessage", "Could not verify manager PIN.");
        QObject::connect(&state, &PosPinAuthorizationState::accepted, [this](const QVariant& v) { results << v; });
    }
    void type(const QString& digits) {
        for (QChar d : digits) state.pressDigit(QString(d));
    }
};

}  // namespace

TEST(PosPinAuthorizationState, VerifiesOnTheLastDigitOfThePolicyLength) {
    for (int length : {4, 6}) {
        SCOPED_TRACE(length);
        Dialog d(length);
        d.type(QString("1234567").left(length - 1));
        EXPECT_TRUE(d.pending.pins.isEmpty());
        EXPECT_FALSE(d.state.busy());
        d.type("9");
        EXPECT_EQ(d.pending.pins, QStringList{QString("1234567").left(length - 1) + "9"});
        EXPECT_TRUE(d.state.busy());
        EXPECT_FALSE(d.state.keypadEnabled());
        EXPECT_FALSE(d.state.closeEnabled());
        EXPECT_EQ(d.state.statusText(), "Checking PIN…");
        d.type("1");  // ignored while checking
        EXPECT_EQ(d.state.filled(), length);
        d.pending.finish("manager", 0);
        EXPECT_EQ(d.results, QList<QVariant>{"manager"});
    }
}

TEST(PosPinAuthorizationState, RefusalsKeepTheDialogOpenWithTheirSentence) {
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
        Dialog d;
        d.type("1234");
        d.pending.finish(c.value, c.error);
        EXPECT_TRUE(d.results.isEmpty());
        EXPECT_FALSE(d.state.busy());
        EXPECT_EQ(d.state.filled(), 0);
        EXPECT_EQ(d.state.error(), c.sentence);
        EXPECT_TRUE(d.state.statusIsError());
        d.type("5");
        EXPECT_EQ(d.state.error(), "");
    }
}

TEST(PosPinAuthorizationState, PolicyChangeEmptiesThePin) {
    Dialog d;
    d.type("12");
    d.state.setRequiredLength(6);
    EXPECT_EQ(d.state.filled(), 0);
    d.type("12345");
    EXPECT_TRUE(d.pending.pins.isEmpty());
    d.type("6");
    EXPECT_EQ(d.pending.pins, QStringList{"123456"});
}

TEST(PosPinAuthorizationState, ResultIsDroppedWhenThePolicyChangedWhileChecking) {
    Dialog d;
    d.type("1234");
    d.state.setRequiredLength(6);
    d.pending.finish("manager", 0);
    EXPECT_TRUE(d.results.isEmpty());
    EXPECT_FALSE(d.state.busy());
    EXPECT_EQ(d.state.error(), "");
}

TEST(PosPinAuthorizationState, NotReadyPolicyMakesTheKeypadInert) {
    Dialog d;
    d.state.setPolicyReady(false);
    EXPECT_FALSE(d.state.keypadEnabled());
    d.type("12");
    EXPECT_EQ(d.state.filled(), 0);
    d.state.setPolicyReady(true);
    d.type("12");
    EXPECT_EQ(d.state.filled(), 2);
}

TEST(PosPinAuthorizationState, BackspaceAndClearOnAnEmptyPinKeepTheSentence) {
    Dialog d;
    d.type("1234");
    d.pending.finish("cashier", 0);
    d.state.backspace();
    d.state.clear();
    EXPECT_EQ(d.state.error(), "This employee cannot approve this payout.");
    d.type("12");
    d.state.backspace();
    EXPECT_EQ(d.state.filled(), 1);
    d.state.clear();
    EXPECT_EQ(d.state.filled(), 0);
}

TEST(PosPinAuthorizationState, ResultAfterClosingIsIgnored) {
    Dialog d;
    d.type("1234");
    d.state.dismiss();
    d.pending.finish("manager", 0);
    EXPECT_TRUE(d.results.isEmpty());
}

TEST(PosPinAuthorizationState, CaptureReturnsThePinUnchecked) {
    PosPinAuthorizationState state;
    state.setCaptureMode(true);
    QSignalSpy accepted(&state, &PosPinAuthorizationState::accepted);
    for (QChar d : QString("0420")) state.pressDigit(QString(d));
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(accepted.at(0).at(0).toString(), "0420");
    EXPECT_EQ(state.property("rejectedMessage").toString(), "This PIN cannot approve this action.");
    EXPECT_EQ(state.property("failureMessage").toString(), "Could not capture the PIN.");
}

#include "pos_pin_authorization_state_test.moc"
