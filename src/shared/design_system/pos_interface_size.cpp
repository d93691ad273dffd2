#include "shared/design_system/pos_interface_size.h"

#include <array>

namespace norvek::ds {

namespace {

struct SizeRow {
    PosInterfaceSize size;
    const char* name;
    double scale;
};

constexpr std::array<SizeRow, 4> kSizes{{
    {PosInterfaceSize::compact, "compact", 0.75},
    {PosInterfaceSize::comfortable, "comfortable", 0.85},
    {PosInterfaceSize::original, "original", 1.0},
    {PosInterfaceSize::small, "small", 0.65},
}};

const SizeRow& rowOf(PosInterfaceSize size) {
    for (const auto& row : kSizes) {
        if (row.size == size) return row;
    }
    return kSizes[0];
}

}  // namespace

double scaleFactorOf(PosInterfaceSize size) { return rowOf(size).scale; }
QString nameOf(PosInterfaceSize size) { return QString::fromLatin1(rowOf(size).name); }

std::optional<PosInterfaceSize> interfaceSizeNamed(const QString& name) {
    for (const auto& row : kSizes) {
        if (name == QLatin1String(row.name)) return row.size;
    }
    return std::nullopt;
}

}  // namespace norvek::ds
