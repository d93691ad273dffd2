#pragma once

#include <QString>
#include <QStringList>

namespace norvek::ds {

// What the design system reads of a back-office notification; the notifications feature
// fills these from its own records.
struct DeviceNotification {
    QString id = {};
    QString title = QStringLiteral("Notification");
    QString body = {};
    QString destination = {};    // the navigation destination it belongs to
    QStringList recordIds = {};  // the records it is linked to
    bool attention = false;      // flagged for attention
    bool seen = false;           // marked seen on this terminal

    bool needsAttention() const { return attention && !seen; }
    bool operator==(const DeviceNotification&) const = default;
};

}  // namespace norvek::ds
