#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>

namespace norvek::ds {

class PosDialogOwner;

// The decisions of an editor's close guard: whether its route may close at once, and how a
// refused close attempt is handled (one at a time, re-reading dirty and busy after each wait).
class PosDraftGuardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dirty READ dirty WRITE setDirty NOTIFY changed)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY changed)
    Q_PROPERTY(bool handling READ handling NOTIFY changed)
    Q_PROPERTY(bool dismissAllowed READ dismissAllowed NOTIFY changed)
    Q_PROPERTY(bool canCloseWithoutAsking READ canCloseWithoutAsking NOTIFY changed)
    // The guarded editor's item: its route is the one closed, its mount state is checked.
    Q_PROPERTY(QQuickItem* guardItem READ guardItem WRITE setGuardItem NOTIFY changed)
    // Owner through which the discard question opens.
    Q_PROPERTY(norvek::ds::PosDialogOwner* owner MEMBER owner_ NOTIFY changed)
    // A JavaScript check run first: a function giving a boolean or a promise of one.
    Q_PROPERTY(QJSValue confirmLeave READ confirmLeaveScript WRITE setConfirmLeaveScript NOTIFY changed)

public:
    using Question = std::function<QCoro::Task<bool>()>;

    explicit PosDraftGuardState(QObject* parent = nullptr) : QObject(parent) {}

    bool dirty() const { return dirty_; }
    bool busy() const { return busy_; }
    bool handling() const { return handling_; }
    bool dismissAllowed() const { return !busy_; }
    bool canCloseWithoutAsking() const { return !dirty_ && !busy_ && !hasConfirmLeave(); }
    QJSValue confirmLeaveScript() const { return confirmLeaveScript_; }
    QQuickItem* guardItem() const { return guardItem_; }
    void setGuardItem(QQuickItem* item) {
        guardItem_ = item;
        hadGuardItem_ = hadGuardItem_ || item;
        emit changed();
    }
    void setConfirmLeaveScript(const QJSValue& script);

    void setDirty(bool dirty);
    void setBusy(bool busy);

    // An extra check run first; leaving goes on only when it gives true.
    void setConfirmLeave(Question confirmLeave);
    // The discard question; true only when the user chose to discard.
    void setAskDiscard(Question askDiscard) { askDiscard_ = std::move(askDiscard); }
    // Whether the guarded route is the topmost of its stack right now.
    void setIsTopmost(std::function<bool()> isTopmost) { isTopmost_ = std::move(isTopmost); }
    // Close the guarded route, passing on the result of the refused attempt.
    void setCloseRoute(std::function<void(const QVariant&)> closeRoute) { closeRoute_ = std::move(closeRoute); }

    // The guard is no longer shown; pending attempts end without closing anything.
    Q_INVOKABLE void unmount() { mounted_ = false; }

    // A close attempt was refused because the route may not close at once.
    QCoro::Task<void> handleRefusedClose(QVariant result);
    Q_INVOKABLE void closeRefused(const QVariant& result) { handleRefusedClose(result); }

signals:
    void changed();

private:
    QCoro::Task<void> runAttempt(QVariant result);
    bool hasConfirmLeave() const { return confirmLeave_ || confirmLeaveScript_.isCallable(); }
    QCoro::Task<bool> askConfirmLeave();
    bool mounted() const;
    bool isTopmost() const;
    void closeRoute(const QVariant& result);

    bool dirty_ = false;
    bool busy_ = false;
    bool handling_ = false;
    bool mounted_ = true;
    Question confirmLeave_;
    Question askDiscard_;
    std::function<bool()> isTopmost_;
    std::function<void(const QVariant&)> closeRoute_;
    QPointer<QQuickItem> guardItem_;
    bool hadGuardItem_ = false;
    QPointer<PosDialogOwner> owner_;
    QJSValue confirmLeaveScript_;
};

}  // namespace norvek::ds
