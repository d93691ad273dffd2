#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace norvek::ds {

// The sizes the whole interface can be shown at, in declaration order, each with its scale.
class PosInterfaceSizes {
    Q_GADGET
public:
    enum class PosInterfaceSize { compact, comfortable, original, small };
    Q_ENUM(PosInterfaceSize)
};
using PosInterfaceSize = PosInterfaceSizes::PosInterfaceSize;

double scaleFactorOf(PosInterfaceSize size);
QString nameOf(PosInterfaceSize size);
// The member of that name; none for an unknown name.
std::optional<PosInterfaceSize> interfaceSizeNamed(const QString& name);

}  // namespace norvek::ds
