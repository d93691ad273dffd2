#include "shared/design_system/tables/pos_popup_menu_launcher.h"

#include "shared/toolkit/route_navigator.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <qcoro/qcorotask.h>

namespace norvek::ds {
namespace {

QCoro::Task<void> present(QPointer<PosPopupMenuLauncher> launcher, QPointer<toolkit::RouteNavigator> navigator,
                          toolkit::Route* route, std::function<void(QVariant)> done) {
    const QVariant result = co_await navigator->push(route);
    if (launcher) done(result);
}

}  // namespace

void PosPopupMenuLauncher::show(const QVariantList& entries) {
    if (open_ || !anchor_) return;
    auto* navigator = toolkit::RouteNavigator::rootOf(anchor_);
    QQmlEngine* engine = qmlEngine(this);
    if (!navigator || !engine) return;
    auto* component = new QQmlComponent(
        engine, QUrl(QStringLiteral("qrc:/qt/qml/Norvek/DesignSystem/tables/PosPopupMenu.qml")), navigator);
    toolkit::Route* route = navigator->createRoute(
        component, {{QStringLiteral("name"), QStringLiteral("table-menu")},
                    {QStringLiteral("kind"), int(toolkit::Route::Popup)},
                    {QStringLiteral("barrierDismissible"), true},
                    {QStringLiteral("properties"),
                     QVariantMap{{QStringLiteral("anchorItem"), QVariant::fromValue<QObject*>(anchor_)},
                                 {QStringLiteral("entries"), entries}}}});
    component->setParent(route);
    open_ = true;
    emit changed();
    QPointer<PosPopupMenuLauncher> self(this);
    auto task = present(self, navigator, route, [this](const QVariant& result) {
        open_ = false;
        emit changed();
        if (result.isValid() && !result.isNull()) emit chosen(result.toInt());
    });
    Q_UNUSED(task);
}

}  // namespace norvek::ds
