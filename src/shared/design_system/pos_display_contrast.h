#pragma once

#include <optional>

namespace norvek::ds {

// The display contrast a theme was built for; palettes below the theme read it.
struct PosDisplayContrast {
    double value = 0;

    // Interpolation while the theme animates between two themes; no clamping here.
    PosDisplayContrast lerp(const std::optional<PosDisplayContrast>& other, double t) const {
        if (!other) return *this;
        return {value + (other->value - value) * t};
    }
    bool operator==(const PosDisplayContrast&) const = default;
};

}  // namespace norvek::ds
