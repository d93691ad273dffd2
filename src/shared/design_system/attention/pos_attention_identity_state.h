#pragma once

#include "shared/design_system/dialogs/pos_dialog_owner.h"
#include "shared/design_system/workspace/pos_notification_controller.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace norvek::ds {

// The reasons behind a record's attention dot, gathered from the caller and the notification
// centre; opens them in a dialog and closes that dialog as soon as they change.
class PosAttentionIdentityState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList attentionIds READ attentionIds WRITE setAttentionIds NOTIFY inputsChanged)
    Q_PROPERTY(bool hasProblem READ hasProblem WRITE setHasProblem NOTIFY inputsChanged)
    Q_PROPERTY(QString problem READ problem WRITE setProblem NOTIFY inputsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputsChanged)
    Q_PROPERTY(bool includeNotifications READ includeNotifications WRITE setIncludeNotifications NOTIFY inputsChanged)
    // The component's item: the notification scope is looked up from it.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY inputsChanged)
    Q_PROPERTY(QStringList reasons READ reasons NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY changed)
    Q_PROPERTY(norvek::ds::PosDialogOwner* owner READ owner CONSTANT)

public:
    static inline const QString kNeedsAttention = QStringLiteral("Needs attention");

    explicit PosAttentionIdentityState(QObject* parent = nullptr);
    ~PosAttentionIdentityState() override;

    QStringList attentionIds() const { return attentionIds_; }
    void setAttentionIds(const QStringList& ids);
    bool hasProblem() const { return hasProblem_; }
    void setHasProblem(bool problem);
    QString problem() const { return problem_; }
    void setProblem(const QString& problem);
    QString name() const { return name_; }
    void setName(const QString& name);
    bool includeNotifications() const { return includeNotifications_; }
    void setIncludeNotifications(bool include);
    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);
    // Without an item (tests, C++ callers) the controller is given directly.
    void setController(PosNotificationController* controller);

    QStringList reasons() const { return reasons_; }
    bool shown() const { return !reasons_.isEmpty(); }
    QString summary() const { return summary_; }
    QString accessibleLabel() const;
    QString signature() const { return signature_; }
    PosDialogOwner* owner() const { return owner_; }

    // The dot was tapped: show the reasons; `reviewed` follows when they were read unchanged.
    Q_INVOKABLE void openReasons();

signals:
    void inputsChanged();
    void changed();
    void reviewed();

private:
    void recompute();
    void followController(PosNotificationController* controller);
    QCoro::Task<void> showReasons();

    QStringList attentionIds_;
    bool hasProblem_ = false;
    QString problem_;
    QString name_;
    bool includeNotifications_ = false;
    QPointer<QQuickItem> item_;
    QPointer<PosNotificationController> controller_;
    QMetaObject::Connection controllerConnection_;
    QStringList reasons_;
    QString summary_;
    QString signature_;
    PosDialogOwner* owner_;
};

}  // namespace norvek::ds
