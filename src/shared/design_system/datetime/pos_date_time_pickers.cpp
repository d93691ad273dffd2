#include "shared/design_system/datetime/pos_date_time_pickers.h"

#include "shared/design_system/datetime/pos_text_controller.h"
#include "shared/design_system/dialogs/pos_dialog_launcher.h"

#include <QPointer>

namespace norvek::ds {

namespace {

QObject* controllerOf(const QQuickItem* field) {
    return field ? field->property("controller").value<QObject*>() : nullptr;
}

}  // namespace

void PosDateTimePickers::writeInto(QObject* controller, const QString& text) {
    if (auto* owned = qobject_cast<PosTextController*>(controller)) {
        owned->replace(text);
    } else if (controller) {
        controller->setProperty("text", text);
    }
}

QCoro::Task<QVariant> PosDateTimePickers::pickDate(QQuickItem* field, QVariantMap properties, PosDialogOwner* owner) {
    if (!field || !field->isEnabled()) co_return QVariant();
    QPointer<QQuickItem> guard(field);
    QPointer<QObject> controller(controllerOf(field));
    auto task = showPosDesignDialog(field, QStringLiteral("datetime/PosDatePickerDialog.qml"), std::move(properties),
                                    true, owner);
    const QVariant result = co_await std::move(task);
    const QString text = result.toString();
    if (text.isEmpty()) co_return QVariant();
    // The field may have gone, or changed, while the picker was open.
    if (!guard || !guard->window() || !guard->property("posDateField").toBool() || !controller ||
        controllerOf(guard) != controller) {
        co_return QVariant();
    }
    writeInto(controller, text);
    co_return text;
}

QCoro::Task<QVariant> PosDateTimePickers::pickTime(QQuickItem* field, QVariantMap properties) {
    if (!field || !field->isEnabled()) co_return QVariant();
    QPointer<QObject> controller(controllerOf(field));
    auto task = showPosDesignDialog(field, QStringLiteral("datetime/PosTimePickerDialog.qml"), std::move(properties),
                                    true, nullptr);
    const QVariant result = co_await std::move(task);
    const QString text = result.toString();
    if (text.isEmpty() || !controller) co_return QVariant();
    writeInto(controller, text);
    co_return text;
}

QCoro::QmlTask PosDateTimePickers::openDatePicker(QQuickItem* field, const QVariantMap& properties,
                                                  PosDialogOwner* owner) {
    return pickDate(field, properties, owner);
}

QCoro::QmlTask PosDateTimePickers::openTimePicker(QQuickItem* field, const QVariantMap& properties) {
    return pickTime(field, properties);
}

}  // namespace norvek::ds
