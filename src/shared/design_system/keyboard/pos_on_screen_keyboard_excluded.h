#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Keeps the on-screen keyboard away from every field below it (fields that come with their
// own keypad).
class PosOnScreenKeyboardExcluded : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PosOnScreenKeyboardExcluded(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    static bool appliesTo(const QQuickItem* item) {
        for (auto* it = item; it; it = it->parentItem()) {
            if (qobject_cast<const PosOnScreenKeyboardExcluded*>(it)) return true;
        }
        return false;
    }
};

}  // namespace norvek::ds
