#include "shared/design_system/pos_text_style.h"

#include "shared/design_system/pos_fonts.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace norvek::ds {

QFont PosTextStyle::font() const {
    QFont f;
    f.setFamilies(PosFonts::families());
    if (size == std::round(size)) {
        f.setPixelSize(int(size));
    } else {
        // Pixel sizes are whole numbers; a half size goes through points at the screen's dpi.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        f.setPointSizeF(size * 72.0 / dpi);
    }
    f.setWeight(QFont::Weight(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

}  // namespace norvek::ds
