#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace norvek::ds {

// Plays the platform's selection click. The terminal's platform layer installs the real
// one; without it nothing is played.
class PosHapticPlayer {
public:
    virtual ~PosHapticPlayer() = default;
    virtual void selectionClick() = 0;
};

// The optional haptic click of taps. `enabled` is the terminal preference hapticFeedback.
// QML singleton `PosHaptics`.
class PosHaptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
public:
    explicit PosHaptics(QObject* parent = nullptr);

    static bool isEnabled();
    bool enabled() const { return isEnabled(); }
    static void setPlayer(PosHapticPlayer* player);

    // An absent callback stays absent; otherwise one that clicks first (while enabled) and
    // then calls `callback`.
    static std::function<void()> wrap(std::function<void()> callback);
    // The click alone, for QML taps: plays only while enabled.
    Q_INVOKABLE void selectionClick() const;

signals:
    void enabledChanged();
};

}  // namespace norvek::ds
