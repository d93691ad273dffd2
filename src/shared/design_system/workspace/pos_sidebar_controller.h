#pragma once

#include "shared/toolkit/scope.h"

#include <QHash>
#include <QObject>

#include <optional>

namespace norvek::ds {

class PosNotificationController;

// What the design system reads of the workspace sidebar: its own attention count per
// navigation destination. The application frame keeps the counts current and owns the rules of
// destinations that merge several sources; the design system only draws the counts it is given.
class PosSidebarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application frame")
public:
    using QObject::QObject;

    std::optional<int> ownAttentionCount(const QString& destination) const;
    void setOwnAttentionCount(const QString& destination, std::optional<int> count);

    // The badge count of a destination: the own count when there is one (even 0), else the
    // notification count (0 without a controller).
    Q_INVOKABLE virtual int navigationAttentionCountFor(
        const QString& destination, norvek::ds::PosNotificationController* notifications = nullptr) const;

signals:
    void changed();

private:
    QHash<QString, int> own_;
};

// Carries the sidebar controller of the workspace to its pages.
class PosWorkspaceScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(norvek::ds::PosSidebarController* controller READ controller WRITE setController NOTIFY scopeDataChanged)
public:
    explicit PosWorkspaceScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    PosSidebarController* controller() const { return controller_; }
    void setController(PosSidebarController* controller);

    static PosSidebarController* maybeOf(const QQuickItem* item);

private:
    QPointer<PosSidebarController> controller_;
};

}  // namespace norvek::ds
