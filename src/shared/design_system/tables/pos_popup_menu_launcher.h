#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Opens the table controls' popup menu under a button and reports the chosen entry.
class PosPopupMenuLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* anchor MEMBER anchor_ NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
public:
    using QObject::QObject;

    bool isOpen() const { return open_; }
    // Entries as PosPopupMenu takes them; `chosen(index)` follows a choice after the menu closed.
    Q_INVOKABLE void show(const QVariantList& entries);

signals:
    void changed();
    void chosen(int index);

private:
    QQuickItem* anchor_ = nullptr;
    bool open_ = false;
};

}  // namespace norvek::ds
