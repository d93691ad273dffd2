#include "shared/design_system/fields/pos_field_decoration.h"

#include "shared/design_system/pos_palette.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace norvek::ds {

QColor PosFieldDecoration::outlineColor(bool focused, bool error) const {
    if (error) return errorOutline;
    return focused ? focusedOutline : enabledOutline;
}

double PosFieldDecoration::outlineWidth(bool focused, bool error) const {
    return outlineColor(focused, error).alpha() > 0 ? 1.0 : 0.0;
}

double PosFieldDecoration::heightFor(double requested) const {
    const bool useDefault = requested < 0 || (touch && requested == kDesktopInputHeight);
    // Never shorter than one line of the input text with its padding.
    const double minimum = std::ceil(inputFontSize * 1.4) + 8 + 2;
    return std::max(useDefault ? inputHeight : requested, minimum);
}

bool PosFieldDecoration::usesTouchPresentation(double screenWidth) {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    Q_UNUSED(screenWidth);
    return true;
#else
    return screenWidth <= kTouchScreenMaxWidth;
#endif
}

PosFieldDecoration PosFieldDecoration::themed(const PosPalette& palette, double screenWidth) {
    PosFieldDecoration d;
    d.touch = usesTouchPresentation(screenWidth);
    d.inputHeight = d.touch ? kTouchInputHeight : kDesktopInputHeight;
    d.inputFontSize = d.touch ? kTouchFontSize : kDesktopFontSize;
    d.fillColor = palette.paper();
    d.labelColor = palette.text();
    d.hintColor = palette.textPlaceholder();
    d.enabledOutline = palette.borderStrong();
    d.focusedOutline = PosPalette::blend(palette.borderStrong(), palette.textMuted(), 0.54);
    d.errorOutline = QColor::fromRgba(palette.dark() ? 0xFFF87171 : 0xFFDC2626);
    return d;
}

PosFieldDecoration PosFieldDecoration::modalFor(const PosPalette& palette, double screenWidth) {
    PosFieldDecoration d = themed(palette, screenWidth);
    d.modal = true;
    d.fillColor = palette.groupedFill();
    d.radius = 12;
    d.labelColor = palette.textMuted();
    d.labelRowHeight = kModalLabelRowHeight;
    d.labelInset = kModalLabelInset;
    d.enabledOutline = Qt::transparent;
    d.focusedOutline = palette.borderStrong();
    d.errorOutline = palette.danger();
    return d;
}

}  // namespace norvek::ds
