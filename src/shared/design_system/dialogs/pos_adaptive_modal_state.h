#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Whether a secondary pane shows inline or as a dialog route. The choice is made when the
// pane opens and holds while it stays open, also across a resize.
class PosAdaptiveModalState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool presentedAsModal READ presentedAsModal NOTIFY changed)
public:
    enum class Sync { None, RemoveRoute, PushRoute, RefreshRoute };
    Q_ENUM(Sync)

    using QObject::QObject;

    bool presentedAsModal() const { return presentedAsModal_; }
    // One build with the current parameters; answers whether the pane is a dialog route.
    Q_INVOKABLE bool build(bool open, bool forceModal, double screenWidth);
    // What the synchronisation after the frame does to the route.
    Q_INVOKABLE static Sync syncAction(bool open, bool presentedAsModal, bool hasRoute);

signals:
    void changed();

private:
    bool presentedAsModal_ = false;
    bool wasOpen_ = false;
};

}  // namespace norvek::ds
