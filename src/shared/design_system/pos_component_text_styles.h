#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace norvek::ds {

// A component's own text style: a style of the type scale with the size, weight and letter
// spacing the component asks for. QML names these instead of writing numbers.
struct PosComponentTextStyle {
    const char* name;
    const char* base;  // a style of the type scale
    double size;
    int weight;
    double letterSpacing;  // kBaseSpacing keeps the base style's
};

inline constexpr double kBaseSpacing = 1e9;

QStringList posComponentTextStyleNames();
// The component style named `name`, or none.
std::optional<PosComponentTextStyle> posComponentTextStyle(const QString& name);

}  // namespace norvek::ds
