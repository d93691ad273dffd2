#pragma once

#include "shared/toolkit/scope.h"

#include <QColor>

namespace norvek::ds {

class PosDialogFooterActionAttached;

// Wraps the actions of a dialog footer: every button below it takes the footer's look
// (at least 96 x 44, radius 12, 15 px semibold label, 20 px side padding), and text buttons
// become grey filled pills.
class PosDialogFooterAction : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosDialogFooterActionAttached)
public:
    static constexpr double kMinWidth = 96;
    static constexpr double kMinHeight = 44;
    static constexpr double kRadius = 12;
    static constexpr double kLabelSize = 15;
    static constexpr int kLabelWeight = 600;
    static constexpr double kSidePadding = 20;

    explicit PosDialogFooterAction(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool isFooterAction(const QQuickItem* item) {
        return norvek::toolkit::underScope<PosDialogFooterAction>(item);
    }
    // Text buttons in a footer: border while hovered or pressed, else groupedFill.
    static QColor textBackground(const QQuickItem* item, bool hovered, bool pressed);
    // Their label: textStrong, textMuted at alpha 0.45 when disabled.
    static QColor textForeground(const QQuickItem* item, bool enabled);
    static PosDialogFooterActionAttached* qmlAttachedProperties(QObject* object);
};

// `PosDialogFooterAction.active` and the footer's text-button colours on any item.
class PosDialogFooterActionAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(double minWidth READ minWidth CONSTANT)
    Q_PROPERTY(double minHeight READ minHeight CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double labelSize READ labelSize CONSTANT)
    Q_PROPERTY(int labelWeight READ labelWeight CONSTANT)
    Q_PROPERTY(double sidePadding READ sidePadding CONSTANT)
public:
    explicit PosDialogFooterActionAttached(QObject* attachee);

    bool active() const { return PosDialogFooterAction::isFooterAction(item_); }
    double minWidth() const { return PosDialogFooterAction::kMinWidth; }
    double minHeight() const { return PosDialogFooterAction::kMinHeight; }
    double radius() const { return PosDialogFooterAction::kRadius; }
    double labelSize() const { return PosDialogFooterAction::kLabelSize; }
    int labelWeight() const { return PosDialogFooterAction::kLabelWeight; }
    double sidePadding() const { return PosDialogFooterAction::kSidePadding; }

    Q_INVOKABLE QColor textBackground(bool hovered, bool pressed) const {
        return PosDialogFooterAction::textBackground(item_, hovered, pressed);
    }
    Q_INVOKABLE QColor textForeground(bool enabled) const {
        return PosDialogFooterAction::textForeground(item_, enabled);
    }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
