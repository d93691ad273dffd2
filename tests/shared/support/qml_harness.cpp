#include "shared/support/qml_harness.h"

#include "shared/design_system/pos_design_system.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QTest>

namespace norvek::testing {

QmlHarness::QmlHarness() : engine_(std::make_unique<QQmlEngine>()), window_(std::make_unique<QQuickWindow>()) {
    norvek::ds::installDesignSystem(*engine_);
}

QmlHarness::~QmlHarness() {
    delete root_;
    window_.reset();
}

QQuickItem* QmlHarness::load(const QByteArray& qml, QSize windowSize) {
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/harness/Test.qml")));
    QObject* object = component.beginCreate(engine_->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        errors_ = component.errorString();
        delete object;
        return nullptr;
    }
    item->setParentItem(window_->contentItem());
    if (item->width() <= 0 && item->height() <= 0) item->setSize(windowSize);
    component.completeCreate();
    if (component.isError()) {
        errors_ = component.errorString();
        delete item;
        return nullptr;
    }
    root_ = item;
    window_->resize(windowSize);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) errors_ = QStringLiteral("window not exposed");
    settle();
    return root_;
}

namespace {

QObject* search(QQuickItem* item, const QString& name, const QMetaObject* type) {
    if (!item) return nullptr;
    if (item->objectName() == name && item->metaObject()->inherits(type)) return item;
    for (QObject* child : item->children()) {
        if (child->objectName() == name && child->metaObject()->inherits(type)) return child;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QObject* found = search(child, name, type)) return found;
    }
    return nullptr;
}

}  // namespace

QObject* QmlHarness::findObject(const QString& objectName, const QMetaObject* type) const {
    if (!root_) return nullptr;
    if (QObject* found = search(root_, objectName, type)) return found;
    for (QObject* object : root_->findChildren<QObject*>(objectName)) {
        if (object->metaObject()->inherits(type)) return object;
    }
    return nullptr;
}

void QmlHarness::tap(QQuickItem* item) {
    if (!item) return;
    tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void QmlHarness::tapAt(QPointF scenePosition) {
    const QPoint point = scenePosition.toPoint();
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, point, 10);
    settle();
}

void QmlHarness::settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QTest::qWait(1);
}

QQuickItem* QmlHarness::findVisible(QQuickItem* from, const QString& objectName) {
    if (!from) return nullptr;
    if (from->objectName() == objectName && from->isVisible()) return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findVisible(child, objectName)) return found;
    }
    return nullptr;
}

}  // namespace norvek::testing
