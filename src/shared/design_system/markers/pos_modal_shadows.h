#pragma once

#include "shared/toolkit/scope.h"

#include <QColor>
#include <QVariantList>

namespace norvek::ds {

class PosModalShadowsAttached;

// Inside a modal, cards and panels lose their shadows (popup menus keep theirs) and, in
// light brightness, draw a 1 px #12000000 edge instead. A PosModalShadows inside another
// adds nothing.
class PosModalShadows : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosModalShadowsAttached)
public:
    static constexpr QRgb kEdgeColor = 0x12000000;

    explicit PosModalShadows(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool inModal(const QQuickItem* item);
    // The given shadows, or none inside a modal.
    static QVariantList of(const QQuickItem* item, const QVariantList& shadows);
    // Width of the edge drawn instead of a shadow: 1 inside a modal in light, else 0.
    static double edgeWidth(const QQuickItem* item);

    static PosModalShadowsAttached* qmlAttachedProperties(QObject* object);
};

// On any item: `PosModalShadows.inModal`, `.shadowColor` (transparent in a modal),
// `.popupShadowColor`, `.edgeWidth`, `.edgeColor`, `.of(shadows)`.
class PosModalShadowsAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool inModal READ inModal NOTIFY changed)
    Q_PROPERTY(QColor shadowColor READ shadowColor NOTIFY changed)
    Q_PROPERTY(QColor popupShadowColor READ popupShadowColor NOTIFY changed)
    Q_PROPERTY(double edgeWidth READ edgeWidth NOTIFY changed)
    Q_PROPERTY(QColor edgeColor READ edgeColor NOTIFY changed)
public:
    explicit PosModalShadowsAttached(QObject* attachee);

    bool inModal() const { return PosModalShadows::inModal(item_); }
    QColor shadowColor() const;
    QColor popupShadowColor() const;
    double edgeWidth() const { return PosModalShadows::edgeWidth(item_); }
    QColor edgeColor() const {
        return edgeWidth() > 0 ? QColor::fromRgba(PosModalShadows::kEdgeColor) : QColor(Qt::transparent);
    }
    Q_INVOKABLE QVariantList of(const QVariantList& shadows) const { return PosModalShadows::of(item_, shadows); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
