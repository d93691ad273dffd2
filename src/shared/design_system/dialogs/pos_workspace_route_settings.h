#pragma once

#include <QMetaType>
#include <QString>

namespace norvek::ds {

// Settings the workspace gives to the page routes it opens for its destinations.
struct PosWorkspaceRouteSettings {
    Q_GADGET
    Q_PROPERTY(QString destination MEMBER destination)
public:
    QString destination;
    bool operator==(const PosWorkspaceRouteSettings&) const = default;
};

}  // namespace norvek::ds

Q_DECLARE_METATYPE(norvek::ds::PosWorkspaceRouteSettings)
