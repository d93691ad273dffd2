#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// One named style of the type scale, with the colour the theme gives it.
class PosTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(posTextStyle)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
public:
    QString name;
    double size = 14;
    int weight = 400;
    double lineHeight = 20;
    double letterSpacing = 0;
    QColor color;

    QFont font() const;
    bool operator==(const PosTextStyle&) const = default;
};

}  // namespace norvek::ds
