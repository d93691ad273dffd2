#pragma once

#include "shared/toolkit/async_action.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The state of the recovery button (a retry): runs its action once per press, refuses
// presses while running, and tells the operator through the nearest message host when the
// retry itself failed. Placed inside the button so it knows whether it is still shown.
class PosRecoveryActionState : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(norvek::toolkit::AsyncAction* action READ action WRITE setAction NOTIFY changed)
    Q_PROPERTY(bool actionEnabled READ actionEnabled WRITE setActionEnabled NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool pressable READ pressable NOTIFY changed)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)
public:
    static constexpr const char* kRetryFailed = "Could not retry. Please try again.";
    static constexpr int kMessageDuration = 4000;

    explicit PosRecoveryActionState(QQuickItem* parent = nullptr);

    norvek::toolkit::AsyncAction* action() const { return action_; }
    void setAction(norvek::toolkit::AsyncAction* action);
    bool actionEnabled() const { return enabled_; }
    void setActionEnabled(bool enabled);
    bool running() const { return running_; }
    // The button takes presses only when enabled and not running.
    bool pressable() const { return enabled_ && !running_; }
    QString accessibleValue() const { return running_ ? QStringLiteral("In progress") : QString(); }

    Q_INVOKABLE void press();
    // The same press, awaitable (tests and C++ callers).
    QCoro::Task<void> run(QPointer<norvek::toolkit::AsyncAction> pressed);

signals:
    void changed();

private:
    QPointer<norvek::toolkit::AsyncAction> action_;
    bool enabled_ = true;
    bool running_ = false;
};

}  // namespace norvek::ds
