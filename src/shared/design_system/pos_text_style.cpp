#include "shared/design_system/pos_text_style.h"

#include "shared/design_system/pos_fonts.h"

namespace norvek::ds {

QFont PosTextStyle::font() const {
    QFont f;
    f.setFamilies(PosFonts::families());
    f.setPixelSize(qRound(size));
    f.setWeight(QFont::Weight(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

}  // namespace norvek::ds
