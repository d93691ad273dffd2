#include "shared/design_system/fields/pos_field_width.h"

#include <array>

namespace norvek::ds {

namespace {

struct Row {
    PosFieldWidth width;
    const char* name;
    double cap;  // 0: no cap
};

constexpr std::array<Row, 5> kRows{{
    {PosFieldWidth::compact, "compact", 448},
    {PosFieldWidth::amount, "amount", 448},
    {PosFieldWidth::standard, "standard", 448},
    {PosFieldWidth::wide, "wide", 640},
    {PosFieldWidth::fill, "fill", 0},
}};

}  // namespace

std::optional<double> widthCapOf(PosFieldWidth width) {
    for (const auto& row : kRows) {
        if (row.width == width) return row.cap > 0 ? std::optional<double>(row.cap) : std::nullopt;
    }
    return std::nullopt;
}

QString nameOf(PosFieldWidth width) {
    for (const auto& row : kRows) {
        if (row.width == width) return QString::fromLatin1(row.name);
    }
    return {};
}

std::optional<PosFieldWidth> fieldWidthNamed(const QString& name) {
    for (const auto& row : kRows) {
        if (name == QLatin1String(row.name)) return row.width;
    }
    return std::nullopt;
}

}  // namespace norvek::ds
