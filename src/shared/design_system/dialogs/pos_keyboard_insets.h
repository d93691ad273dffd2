#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// How much of the bottom the on-screen keyboard covers, and how dialogs and the edited form
// keep clear of it.
class PosKeyboardInsets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Height covered while the keyboard shows: its height and a 16 px margin.
    Q_INVOKABLE static double coveredHeight(bool shown, double keyboardHeight) {
        return shown ? 16 + keyboardHeight : 0;
    }
    // A dialog keeps clear of whichever covers more: the platform keyboard or ours.
    Q_INVOKABLE static double dialogBottomInset(double platformInset, double keyboardInset);
    // Dependants hear of any change, a not-a-number height counting as one.
    Q_INVOKABLE static bool heightChanged(double previous, double next);
    // Bottom inset that ends the form's visible part 12 px above the keyboard's top, given in
    // the form viewport's own coordinates; a negative top means the keyboard is not known.
    Q_INVOKABLE static double formOverlap(double viewportHeight, double keyboardTopInViewport, bool known);
    // Smaller moves than half a pixel do not rebuild the form.
    Q_INVOKABLE static bool insetMoved(double current, double overlap);
};

}  // namespace norvek::ds
