#include "shared/design_system/dialogs/pos_dialog_launcher.h"

#include <QLoggingCategory>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

namespace norvek::ds {

using toolkit::Route;
using toolkit::RouteNavigator;

namespace {

Q_LOGGING_CATEGORY(lcDialogs, "norvek.ds.dialogs")

const QString kModuleRoot = QStringLiteral("qrc:/qt/qml/Norvek/DesignSystem/");

}  // namespace

QCoro::Task<QVariant> showPosDesignDialog(QQuickItem* context, QString file, QVariantMap properties,
                                          bool barrierDismissible, PosDialogOwner* owner) {
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    RouteNavigator* navigator = RouteNavigator::rootOf(context);
    if (!navigator) navigator = qobject_cast<RouteNavigator*>(context);  // the navigator itself
    if (!engine || !navigator) {
        qCWarning(lcDialogs) << "no engine or navigator to open" << file;
        co_return QVariant();
    }
    // One component per engine and file, kept with the engine: the dialogs it made may
    // outlive the wait below while they leave the screen.
    static QHash<QPair<QQmlEngine*, QString>, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent>& cached = components[{engine, file}];
    if (!cached) cached = new QQmlComponent(engine, QUrl(kModuleRoot + file), engine);
    QQmlComponent* component = cached;
    if (component->isError()) {
        qCWarning(lcDialogs) << component->errorString();
        co_return QVariant();
    }
    QVariant result;
    if (owner) {
        result = co_await owner->show(context, component, barrierDismissible, properties);
    } else {
        Route* route = navigator->createRoute(
            component,
            {{"kind", Route::Dialog}, {"barrierDismissible", barrierDismissible}, {"properties", properties}});
        result = co_await navigator->push(route);
    }
    co_return result;
}

QCoro::Task<bool> confirmPosDiscardChanges(QQuickItem* context, PosDialogOwner* owner) {
    const QVariant result =
        co_await showPosDesignDialog(context, QStringLiteral("dialogs/PosDiscardChangesDialog.qml"), {}, true, owner);
    co_return result.typeId() == QMetaType::Bool&& result.toBool();
}

}  // namespace norvek::ds
