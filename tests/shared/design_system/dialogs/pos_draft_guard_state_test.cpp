#include "shared/design_system/dialogs/pos_draft_guard_state.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>

using namespace norvek::ds;

namespace {

// Questions the test answers by hand.
struct Answers : QObject {
    Q_OBJECT
public:
    int asked = 0;
    QCoro::Task<bool> ask() {
        ++asked;
        co_return co_await qCoro(this, &Answers::answer);
    }
    // Answers and lets the waiting coroutine run on.
    void give(bool value) {
        emit answer(value);
        QCoreApplication::processEvents();
    }
signals:
    void answer(bool value);
};

struct Editor {
    PosDraftGuardState guard;
    Answers discard;
    bool topmost = true;
    QList<QVariant> closed;
    Editor() {
        guard.setAskDiscard([this] { return discard.ask(); });
        guard.setIsTopmost([this] { return topmost; });
        guard.setCloseRoute([this](const QVariant& r) { closed << r; });
    }
};

}  // namespace

TEST(PosDraftGuardState, CleanEditorClosesWithoutAsking) {
    Editor e;
    EXPECT_TRUE(e.guard.canCloseWithoutAsking());
    e.guard.setDirty(true);
    EXPECT_FALSE(e.guard.canCloseWithoutAsking());
}

TEST(PosDraftGuardState, DirtyEditorAsksAndClosesOnlyOnDiscard) {
    struct Case {
        const char* name;
        bool discard;
        int closes;
    } cases[] = {{"keep editing", false, 0}, {"discard", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        e.guard.setDirty(true);
        e.guard.closeRefused("back");
        EXPECT_EQ(e.discard.asked, 1);
        EXPECT_TRUE(e.guard.handling());
        e.discard.give(c.discard);
        EXPECT_FALSE(e.guard.handling());
        EXPECT_EQ(e.closed.size(), c.closes);
        if (c.closes) {
            EXPECT_EQ(e.closed.first(), "back");
        }
    }
}

TEST(PosDraftGuardState, SavingEditorRefusesAndDoesNotQueue) {
    Editor e;
    e.guard.setDirty(true);
    e.guard.setBusy(true);
    EXPECT_FALSE(e.guard.dismissAllowed());
    e.guard.closeRefused({});
    EXPECT_EQ(e.discard.asked, 0);
    e.guard.setBusy(false);
    EXPECT_EQ(e.discard.asked, 0);
    EXPECT_TRUE(e.closed.isEmpty());
}

TEST(PosDraftGuardState, SecondBackWhileAskingOpensNoSecondQuestion) {
    Editor e;
    e.guard.setDirty(true);
    e.guard.closeRefused({});
    e.guard.closeRefused({});
    EXPECT_EQ(e.discard.asked, 1);
    e.discard.give(true);
    EXPECT_EQ(e.closed.size(), 1);
}

TEST(PosDraftGuardState, ReadsTheEditorAgainAfterTheQuestion) {
    struct Case {
        const char* name;
        bool busyMeanwhile;
        bool topmost;
    } cases[] = {{"became busy", true, true}, {"covered by another route", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        e.guard.setDirty(true);
        e.guard.closeRefused({});
        e.guard.setBusy(c.busyMeanwhile);
        e.topmost = c.topmost;
        e.discard.give(true);
        EXPECT_TRUE(e.closed.isEmpty());
        EXPECT_FALSE(e.guard.handling());
    }
}

TEST(PosDraftGuardState, ConfirmLeaveRunsFirst) {
    Editor e;
    Answers leave;
    e.guard.setConfirmLeave([&] { return leave.ask(); });
    EXPECT_FALSE(e.guard.canCloseWithoutAsking());
    e.guard.setDirty(true);
    e.guard.closeRefused({});
    leave.give(false);
    EXPECT_EQ(e.discard.asked, 0);
    EXPECT_TRUE(e.closed.isEmpty());

    e.guard.setDirty(false);
    e.guard.closeRefused("done");
    leave.give(true);
    EXPECT_EQ(e.discard.asked, 0);
    EXPECT_EQ(e.closed, QList<QVariant>{"done"});
}

TEST(PosDraftGuardState, UnmountedGuardClosesNothing) {
    Editor e;
    e.guard.setDirty(true);
    e.guard.closeRefused({});
    e.guard.unmount();
    e.discard.give(true);
    EXPECT_TRUE(e.closed.isEmpty());
}

#include "pos_draft_guard_state_test.moc"
