#pragma once

#include "shared/toolkit/scope.h"

#include <QTimer>

namespace norvek::ds {

// Shows floating messages for everything below it, one at a time; a new message replaces
// the one showing. The floating message look draws `message` while `showing`.
class PosMessageHost : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY messageChanged)
public:
    explicit PosMessageHost(QQuickItem* parent = nullptr);

    QString message() const { return message_; }
    bool showing() const { return !message_.isEmpty(); }

    Q_INVOKABLE void show(const QString& text, int durationMs = 4000);
    Q_INVOKABLE void dismiss();

    // The nearest host above `item`, or null.
    static PosMessageHost* of(const QQuickItem* item);

signals:
    void messageChanged();

private:
    QString message_;
    QTimer timer_;
};

}  // namespace norvek::ds
