#pragma once

#include "shared/design_system/pos_palette.h"
#include "shared/toolkit/scope.h"

#include <QColor>

namespace norvek::ds {

class PosButtonStylesAttached;

// The named button variants resolved against one palette: the primary and secondary action
// of state surfaces and the round back button of dialog titles.
class PosResolvedButtonStyles {
    Q_GADGET
    QML_VALUE_TYPE(posResolvedButtonStyles)
    Q_PROPERTY(QColor primaryBackground READ primaryBackground CONSTANT)
    Q_PROPERTY(QColor primaryForeground READ primaryForeground CONSTANT)
    Q_PROPERTY(QColor secondaryForeground READ secondaryForeground CONSTANT)
    Q_PROPERTY(double navigationBackSize READ navigationBackSize CONSTANT)
    Q_PROPERTY(double navigationBackDisc READ navigationBackDisc CONSTANT)
public:
    PosResolvedButtonStyles() = default;
    explicit PosResolvedButtonStyles(PosPalette palette) : palette_(palette) {}

    PosPalette palette() const { return palette_; }
    QColor primaryBackground() const { return palette_.buttonPrimary(); }
    QColor primaryForeground() const { return QColor::fromRgba(0xFFFFFFFF); }
    QColor secondaryForeground() const { return palette_.ink(); }
    double navigationBackSize() const { return 44; }
    double navigationBackDisc() const { return 32; }

    // The back button's icon: ink, textMuted when disabled.
    Q_INVOKABLE QColor navigationBackForeground(bool enabled) const;
    // The disc behind it: surfaceHover while enabled and hovered or pressed, else paper.
    Q_INVOKABLE QColor navigationBackDiscFill(bool enabled, bool hovered, bool pressed) const;
    // Its 1 px outline: ink with keyboard focus, else the edge rule on the border bases.
    Q_INVOKABLE QColor navigationBackDiscOutline(bool focused) const;

    bool operator==(const PosResolvedButtonStyles&) const = default;

private:
    PosPalette palette_;
};

// `PosButtonStyles.of` for any item: the styles for the palette where it stands.
class PosButtonStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PosButtonStyles is an attached property")
    QML_ATTACHED(norvek::ds::PosButtonStylesAttached)
public:
    using QObject::QObject;
    static PosResolvedButtonStyles of(const QQuickItem* item);
    static PosButtonStylesAttached* qmlAttachedProperties(QObject* object);
};

class PosButtonStylesAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(norvek::ds::PosResolvedButtonStyles of READ of NOTIFY changed)
public:
    explicit PosButtonStylesAttached(QObject* attachee);
    PosResolvedButtonStyles of() const { return PosButtonStyles::of(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
