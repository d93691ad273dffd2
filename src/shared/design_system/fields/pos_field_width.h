#pragma once

#include <QString>

#include <optional>

namespace norvek::ds {

// The width class of an input field.
enum class PosFieldWidth { compact, amount, standard, wide, fill };

// The widest a field of that class may be; none for `fill` (the whole width it is given).
std::optional<double> widthCapOf(PosFieldWidth width);
QString nameOf(PosFieldWidth width);
std::optional<PosFieldWidth> fieldWidthNamed(const QString& name);

}  // namespace norvek::ds
