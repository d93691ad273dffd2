#include "shared/design_system/fields/pos_field_decoration.h"

#include "shared/design_system/pos_palette.h"

namespace norvek::ds {

QColor PosFieldDecoration::outlineColor(bool focused, bool error) const {
    if (error) return errorOutline;
    return focused ? focusedOutline : enabledOutline;
}

double PosFieldDecoration::outlineWidth(bool focused, bool error) const {
    return outlineColor(focused, error).alpha() > 0 ? 1.0 : 0.0;
}

PosFieldDecoration PosFieldDecoration::themed(const PosPalette& palette) {
    PosFieldDecoration d;
    d.fillColor = palette.paper();
    d.labelColor = palette.textMuted();
    d.hintColor = palette.textPlaceholder();
    d.enabledOutline = palette.borderStrong();
    d.focusedOutline = PosPalette::blend(palette.borderStrong(), palette.textMuted(), 0.54);
    d.errorOutline = QColor::fromRgba(palette.dark() ? 0xFFF87171 : 0xFFDC2626);
    return d;
}

PosFieldDecoration PosFieldDecoration::modalFor(const PosPalette& palette) {
    PosFieldDecoration d = themed(palette);
    d.modal = true;
    d.fillColor = palette.groupedFill();
    d.radius = 12;
    d.enabledOutline = Qt::transparent;
    d.focusedOutline = palette.borderStrong();
    d.errorOutline = palette.danger();
    return d;
}

}  // namespace norvek::ds
