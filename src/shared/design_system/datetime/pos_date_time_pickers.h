#pragma once

#include "shared/design_system/dialogs/pos_dialog_owner.h"

#include <QObject>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

namespace norvek::ds {

// Opens the date and time pickers for a field and writes the chosen value into the field's
// `controller`, with the cursor at the end. QML singleton.
class PosDateTimePickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PosDateTimePickers(QObject* parent = nullptr) : QObject(parent) {}

    // The calendar picker (properties of the picker dialog), through `owner` when given.
    // A date chosen after the field left the screen, stopped being a date field or got
    // another controller is dropped. Completes with the text written, or null.
    static QCoro::Task<QVariant> pickDate(QQuickItem* field, QVariantMap properties, PosDialogOwner* owner);
    Q_INVOKABLE QCoro::QmlTask openDatePicker(QQuickItem* field, const QVariantMap& properties,
                                              norvek::ds::PosDialogOwner* owner = nullptr);

    // The 24-hour time picker; completes with the text written, or null.
    static QCoro::Task<QVariant> pickTime(QQuickItem* field, QVariantMap properties);
    Q_INVOKABLE QCoro::QmlTask openTimePicker(QQuickItem* field, const QVariantMap& properties);

    // Sets a controller's text with the cursor after the last character.
    static void writeInto(QObject* controller, const QString& text);
};

}  // namespace norvek::ds
