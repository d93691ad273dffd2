#pragma once

#include "shared/toolkit/scope.h"

#include <QColor>

namespace norvek::ds {

class PosIconThemeAttached;

// The ambient icon look for the icons below it: size, colour and opacity (iconOpacity). Unset values
// (size <= 0, an invalid colour) fall through to the theme: 24 and the theme's icon colour.
class PosIconTheme : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosIconThemeAttached)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY scopeDataChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY scopeDataChanged)
    Q_PROPERTY(double iconOpacity READ iconOpacity WRITE setIconOpacity NOTIFY scopeDataChanged)
public:
    static constexpr double kDefaultSize = 24;

    explicit PosIconTheme(QQuickItem* parent = nullptr) : Scope(parent) {}

    double size() const { return size_; }
    void setSize(double size);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double iconOpacity() const { return opacity_; }
    void setIconOpacity(double opacity);

    // The size an unsized icon at `item` takes.
    static double sizeAt(const QQuickItem* item);
    // The colour an icon without its own colour takes: the ambient colour (alpha times the
    // ambient opacity), else the theme's icon colour.
    static QColor colorAt(const QQuickItem* item);
    static PosIconThemeAttached* qmlAttachedProperties(QObject* object);

private:
    double size_ = 0;
    QColor color_;
    double opacity_ = 1;
};

// On any item: `PosIconTheme.size` and `PosIconTheme.color`, resolved as above.
class PosIconThemeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double size READ size NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
public:
    explicit PosIconThemeAttached(QObject* attachee);
    double size() const { return PosIconTheme::sizeAt(item_); }
    QColor color() const { return PosIconTheme::colorAt(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
