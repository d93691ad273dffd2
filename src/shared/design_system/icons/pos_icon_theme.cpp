#include "shared/design_system/icons/pos_icon_theme.h"

#include "shared/design_system/pos_colors.h"
#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

void PosIconTheme::setSize(double size) {
    if (size == size_) return;
    size_ = size;
    emit scopeDataChanged();
}

void PosIconTheme::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit scopeDataChanged();
}

void PosIconTheme::setIconOpacity(double opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    emit scopeDataChanged();
}

double PosIconTheme::sizeAt(const QQuickItem* item) {
    for (auto* theme = norvek::toolkit::nearestScope<PosIconTheme>(item); theme;
         theme = norvek::toolkit::nearestScope<PosIconTheme>(theme)) {
        if (theme->size() > 0) return theme->size();
    }
    return kDefaultSize;
}

QColor PosIconTheme::colorAt(const QQuickItem* item) {
    auto* theme = norvek::toolkit::nearestScope<PosIconTheme>(item);
    QColor color = theme && theme->color().isValid() ? theme->color() : PosColors::themeOf(item).iconColor();
    if (theme && theme->iconOpacity() != 1) color.setAlphaF(float(color.alphaF() * theme->iconOpacity()));
    return color;
}

PosIconThemeAttached* PosIconTheme::qmlAttachedProperties(QObject* object) { return new PosIconThemeAttached(object); }

PosIconThemeAttached::PosIconThemeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosIconTheme>(item_, this), &ScopeTracker::changed, this, &PosIconThemeAttached::changed);
    connect(ScopeTracker::of<PosThemeScope>(item_, this), &ScopeTracker::changed, this, &PosIconThemeAttached::changed);
}

}  // namespace norvek::ds
