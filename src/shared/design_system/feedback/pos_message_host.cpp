#include "shared/design_system/feedback/pos_message_host.h"

namespace norvek::ds {

PosMessageHost::PosMessageHost(QQuickItem* parent) : Scope(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PosMessageHost::dismiss);
}

void PosMessageHost::show(const QString& text, int durationMs) {
    message_ = text;
    timer_.start(durationMs);
    emit messageChanged();
}

void PosMessageHost::dismiss() {
    timer_.stop();
    if (message_.isEmpty()) return;
    message_.clear();
    emit messageChanged();
}

PosMessageHost* PosMessageHost::of(const QQuickItem* item) {
    return norvek::toolkit::nearestScope<PosMessageHost>(item);
}

}  // namespace norvek::ds
