#pragma once

#include "shared/toolkit/scope.h"

#include <optional>

namespace norvek::ds {

class PosSettingsInsetScopeAttached;

// The horizontal inset a settings row list gives its rows. Bleed rows (link rows) get no
// padding from the list and pad their own content by it, so their highlight spans the card.
class PosSettingsInsetScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosSettingsInsetScopeAttached)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY scopeDataChanged)
public:
    // A row list outside any scope pads its rows like a plain card row.
    static constexpr double kDefaultRowsInset = 16;

    explicit PosSettingsInsetScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    double inset() const { return inset_; }
    void setInset(double inset);

    // The nearest scope's inset above `item`, or none.
    static std::optional<double> of(const QQuickItem* item);
    // What a bleed row pads its content by: the nearest inset, or 0.
    static double bleedInsetOf(const QQuickItem* item) { return of(item).value_or(0); }
    // What a row list pads its rows by: the nearest inset, or 16.
    static double rowsInsetOf(const QQuickItem* item) { return of(item).value_or(kDefaultRowsInset); }

    static PosSettingsInsetScopeAttached* qmlAttachedProperties(QObject* object);

private:
    double inset_ = 0;
};

// `PosSettingsInsetScope.rowsInset` and `.bleedInset` on any item.
class PosSettingsInsetScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double rowsInset READ rowsInset NOTIFY changed)
    Q_PROPERTY(double bleedInset READ bleedInset NOTIFY changed)
public:
    explicit PosSettingsInsetScopeAttached(QObject* attachee);
    double rowsInset() const { return PosSettingsInsetScope::rowsInsetOf(item_); }
    double bleedInset() const { return PosSettingsInsetScope::bleedInsetOf(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
