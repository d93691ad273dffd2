#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

class PosPalette;

// How an input field's box is drawn: the theme's outlined inputs, or the filled modal
// decoration inside a PosModalFieldScope.
class PosFieldDecoration {
    Q_GADGET
    QML_VALUE_TYPE(posFieldDecoration)
    Q_PROPERTY(bool modal MEMBER modal CONSTANT)
    Q_PROPERTY(bool filled MEMBER filled CONSTANT)
    Q_PROPERTY(QColor fillColor MEMBER fillColor CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double paddingHorizontal MEMBER paddingHorizontal CONSTANT)
    Q_PROPERTY(double paddingVertical MEMBER paddingVertical CONSTANT)
    Q_PROPERTY(double minHeight MEMBER minHeight CONSTANT)
    Q_PROPERTY(QColor labelColor MEMBER labelColor CONSTANT)
    Q_PROPERTY(QColor hintColor MEMBER hintColor CONSTANT)
public:
    bool modal = false;
    bool filled = true;
    QColor fillColor;
    double radius = 6;
    double paddingHorizontal = 10;
    double paddingVertical = 15.5;
    double minHeight = 38;
    QColor labelColor;
    QColor hintColor;
    QColor enabledOutline;  // transparent: no outline
    QColor focusedOutline;
    QColor errorOutline;

    // The outline for a field's state; width 0 when none.
    Q_INVOKABLE QColor outlineColor(bool focused, bool error) const;
    Q_INVOKABLE double outlineWidth(bool focused, bool error) const;

    static PosFieldDecoration themed(const PosPalette& palette);
    static PosFieldDecoration modalFor(const PosPalette& palette);

    bool operator==(const PosFieldDecoration&) const = default;
};

}  // namespace norvek::ds
