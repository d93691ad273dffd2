#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <memory>

namespace norvek::testing {

// Loads QML into a shown offscreen window with Norvek.Toolkit and Norvek.DesignSystem
// importable, finds items by objectName and taps them like a finger would.
class QmlHarness {
public:
    QmlHarness();
    ~QmlHarness();

    QQmlEngine& engine() { return *engine_; }
    QQuickWindow* window() const { return window_.get(); }

    // Creates the document's root item in the window (sized to it unless the root sets its
    // own size); null on errors, which errors() then tells.
    QQuickItem* load(const QByteArray& qml, QSize windowSize = {800, 600});
    QString errors() const { return errors_; }

    QQuickItem* root() const { return root_; }
    // Searches the item tree (routes and other created content included) and the object tree.
    template <class T = QQuickItem>
    T* find(const QString& objectName) const {
        return qobject_cast<T*>(findObject(objectName, &T::staticMetaObject));
    }
    QObject* findObject(const QString& objectName, const QMetaObject* type) const;
    // The first visible item named `objectName` at or below `from` (hidden copies, such as a
    // leaving route's, are passed over).
    static QQuickItem* findVisible(QQuickItem* from, const QString& objectName);

    // Presses and releases the left button at the item's centre (or at `local`).
    void tap(QQuickItem* item);
    void tapAt(QPointF scenePosition);
    // Lets posted events, deferred work and a frame run.
    void settle();

private:
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
    QString errors_;
};

}  // namespace norvek::testing
