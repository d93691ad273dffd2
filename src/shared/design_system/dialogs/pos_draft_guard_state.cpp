#include "shared/design_system/dialogs/pos_draft_guard_state.h"

#include "shared/design_system/dialogs/pos_dialog_launcher.h"
#include "shared/design_system/dialogs/pos_dialog_owner.h"
#include "shared/toolkit/frame_scheduler.h"
#include "shared/toolkit/route_navigator.h"

#include <QJSEngine>
#include <QPointer>
#include <qcoro/qcorosignal.h>

namespace norvek::ds {
namespace {

// Turns a JavaScript promise's outcome into a signal a coroutine can wait for.
class PromiseWaiter : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void resolve(const QJSValue& value) { emit settled(value.toBool()); }
    Q_INVOKABLE void reject(const QJSValue&) { emit settled(false); }
signals:
    void settled(bool value);
};

}  // namespace

void PosDraftGuardState::setDirty(bool dirty) {
    if (dirty == dirty_) return;
    dirty_ = dirty;
    emit changed();
}

void PosDraftGuardState::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    emit changed();
}

void PosDraftGuardState::setConfirmLeave(Question confirmLeave) {
    confirmLeave_ = std::move(confirmLeave);
    emit changed();
}

void PosDraftGuardState::setConfirmLeaveScript(const QJSValue& script) {
    confirmLeaveScript_ = script;
    emit changed();
}

QCoro::Task<void> PosDraftGuardState::handleRefusedClose(QVariant result) {
    // A Back during saving, or while a question is open, is dropped rather than queued.
    if (busy_ || handling_) co_return;
    handling_ = true;
    emit changed();
    QPointer<PosDraftGuardState> self(this);
    std::exception_ptr failure;
    try {
        co_await runAttempt(std::move(result));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    handling_ = false;
    emit changed();
    if (failure) std::rethrow_exception(failure);
}

QCoro::Task<void> PosDraftGuardState::runAttempt(QVariant result) {
    QPointer<PosDraftGuardState> self(this);
    if (hasConfirmLeave()) {
        const bool leave = co_await askConfirmLeave();
        if (!leave) co_return;
    }
    // From here on the editor may have rebuilt: read its current state, not the attempt's.
    if (!self || !mounted() || busy_) co_return;
    if (dirty_) {
        bool discard = false;
        if (askDiscard_)
            discard = co_await askDiscard_();
        else if (guardItem_)
            discard = co_await confirmPosDiscardChanges(guardItem_, owner_);
        if (!discard) co_return;
    }
    if (!self || !mounted() || busy_) co_return;
    if (!isTopmost()) co_return;
    closeRoute(result);
}

QCoro::Task<bool> PosDraftGuardState::askConfirmLeave() {
    if (confirmLeave_) co_return co_await confirmLeave_();
    QJSValue answer = confirmLeaveScript_.call();
    if (answer.isError()) co_return false;
    if (answer.isObject() && answer.property(QStringLiteral("then")).isCallable()) {
        QJSEngine* engine = qjsEngine(this);
        if (!engine) co_return false;
        PromiseWaiter waiter;
        QJSValue wrapped = engine->newQObject(&waiter);
        QJSEngine::setObjectOwnership(&waiter, QJSEngine::CppOwnership);
        answer.property(QStringLiteral("then"))
            .callWithInstance(
                answer, {wrapped.property(QStringLiteral("resolve")), wrapped.property(QStringLiteral("reject"))});
        co_return co_await qCoro(&waiter, &PromiseWaiter::settled);
    }
    co_return answer.toBool();
}

bool PosDraftGuardState::mounted() const {
    if (!mounted_) return false;
    if (!hadGuardItem_) return true;
    return guardItem_ && toolkit::isMounted(guardItem_);
}

bool PosDraftGuardState::isTopmost() const {
    if (isTopmost_) return isTopmost_();
    toolkit::Route* route = guardItem_ ? toolkit::RouteNavigator::routeOf(guardItem_) : nullptr;
    return route && route->isCurrent();
}

void PosDraftGuardState::closeRoute(const QVariant& result) {
    if (closeRoute_) {
        closeRoute_(result);
        return;
    }
    toolkit::Route* route = guardItem_ ? toolkit::RouteNavigator::routeOf(guardItem_) : nullptr;
    if (route && route->navigator()) route->navigator()->pop(result);
}

}  // namespace norvek::ds

#include "pos_draft_guard_state.moc"
