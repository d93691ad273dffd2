#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The line glyph for a record action, chosen from the words of its label; the keyword order
// decides, not where the word stands.
QString posRecordActionGlyph(const QString& label);

// Record actions as rows: the others first, destructive ones after them, each with a glyph.
class PosRecordActionsRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString glyph(const QString& label) { return posRecordActionGlyph(label); }
    // Actions { label, destructive, glyph, ... } ordered as shown, each with its glyph filled in.
    Q_INVOKABLE static QVariantList rows(const QVariantList& actions);
};

}  // namespace norvek::ds
