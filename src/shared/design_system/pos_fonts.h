#pragma once

#include <QStringList>

namespace norvek::ds {

// The terminal's typeface: the Inter files registered under the family "NorvekInter",
// falling back to "Inter", "Segoe UI" and "Arial".
class PosFonts {
public:
    static constexpr const char* kFamily = "NorvekInter";

    static QStringList families();
    // Loads the Inter files into the font database once and maps "NorvekInter" onto them.
    // True when the Inter family is available afterwards.
    static bool load();
};

}  // namespace norvek::ds
