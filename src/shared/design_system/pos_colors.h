#pragma once

#include "shared/design_system/pos_palette.h"
#include "shared/design_system/pos_theme_data.h"
#include "shared/toolkit/scope.h"

namespace norvek::ds {

// Attached as `PosColors` to any item: the theme of the nearest PosThemeScope (a light theme
// of contrast 0 outside any) and the palette built from that theme's brightness and contrast.
class PosColorsAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(norvek::ds::PosPalette palette READ palette NOTIFY changed)
    Q_PROPERTY(norvek::ds::PosThemeData theme READ theme NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
public:
    explicit PosColorsAttached(QObject* attachee);

    PosPalette palette() const;
    PosThemeData theme() const;
    bool dark() const { return theme().dark(); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

class PosColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PosColors is an attached property")
    QML_ATTACHED(norvek::ds::PosColorsAttached)
public:
    using QObject::QObject;
    static PosColorsAttached* qmlAttachedProperties(QObject* object) { return new PosColorsAttached(object); }

    static PosPalette of(const QQuickItem* item);
    static PosThemeData themeOf(const QQuickItem* item);
};

}  // namespace norvek::ds
