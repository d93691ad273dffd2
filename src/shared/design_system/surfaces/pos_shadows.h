#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace norvek::ds {

// One box shadow: colour, offset, blur and spread, in logical pixels.
struct PosShadow {
    QColor color;
    double x = 0;
    double y = 0;
    double blur = 0;
    double spread = 0;
    bool operator==(const PosShadow&) const = default;
};

// The terminal's named shadow sets; QML names a set instead of writing its numbers, and
// PosBoxShadow draws it. QML singleton `PosShadows`.
class PosShadows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList card READ card CONSTANT)
    Q_PROPERTY(QVariantList thumb READ thumb CONSTANT)
    Q_PROPERTY(QVariantList cornerNotice READ cornerNotice CONSTANT)
    Q_PROPERTY(QVariantList cornerNoticePeek READ cornerNoticePeek CONSTANT)
public:
    using QObject::QObject;

    // Resting cards and inset groups: a hairline and two soft drops.
    static std::vector<PosShadow> cardSet();
    // A switch thumb or segmented-control thumb lifted off its track.
    static std::vector<PosShadow> thumbSet();
    static std::vector<PosShadow> cornerNoticeSet();
    static std::vector<PosShadow> cornerNoticePeekSet();
    // A dialog surface at `elevation`.
    static std::vector<PosShadow> dialogSet(double elevation);

    static QVariantList card() { return toList(cardSet()); }
    static QVariantList thumb() { return toList(thumbSet()); }
    static QVariantList cornerNotice() { return toList(cornerNoticeSet()); }
    static QVariantList cornerNoticePeek() { return toList(cornerNoticePeekSet()); }
    Q_INVOKABLE static QVariantList dialog(double elevation) { return toList(dialogSet(elevation)); }

    // The translucent rings PosBoxShadow stacks to draw `shadows` without a shader: for each
    // shadow, from its outer edge inward, { x, y, grow, color }, each ring adding a share of
    // the colour so the edge fades out over the blur distance.
    Q_INVOKABLE static QVariantList rings(const QVariantList& shadows);

    static QVariantList toList(const std::vector<PosShadow>& shadows);
};

}  // namespace norvek::ds
