#pragma once

#include "shared/design_system/fields/pos_field_width.h"
#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosFieldWidthScopeAttached;

// Gives every field below it a default width class. In QML the class is its name:
// PosFieldWidthScope { fieldWidth: "wide" }.
class PosFieldWidthScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosFieldWidthScopeAttached)
    Q_PROPERTY(QString fieldWidth READ fieldWidthName WRITE setFieldWidthName NOTIFY scopeDataChanged)
public:
    explicit PosFieldWidthScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    PosFieldWidth fieldWidth() const { return width_; }
    void setFieldWidth(PosFieldWidth width);
    QString fieldWidthName() const { return nameOf(width_); }
    void setFieldWidthName(const QString& name);

    // The class of the nearest scope above `item`, or none.
    static std::optional<PosFieldWidth> maybeOf(const QQuickItem* item);
    // The cap for a field with its own class (none given: the scope's class; neither: no cap).
    static std::optional<double> capFor(const QQuickItem* item, std::optional<PosFieldWidth> own);
    static PosFieldWidthScopeAttached* qmlAttachedProperties(QObject* object);

private:
    PosFieldWidth width_ = PosFieldWidth::standard;
};

// On any item: `PosFieldWidthScope.fieldWidth` ("" outside any scope), `.cap` and
// `.capFor(ownClass)` (Infinity when uncapped).
class PosFieldWidthScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString fieldWidth READ fieldWidth NOTIFY changed)
    Q_PROPERTY(double cap READ cap NOTIFY changed)
public:
    explicit PosFieldWidthScopeAttached(QObject* attachee);

    QString fieldWidth() const;
    // The cap of the scope's class (Infinity when uncapped); bindings follow it.
    double cap() const { return capFor(); }
    Q_INVOKABLE double capFor(const QString& ownClass = {}) const;

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
