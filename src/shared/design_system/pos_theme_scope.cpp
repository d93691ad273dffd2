#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

PosThemeScope::PosThemeScope(QQuickItem* parent) : Scope(parent) {}

void PosThemeScope::setTheme(const PosThemeData& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    emit scopeDataChanged();
}

}  // namespace norvek::ds
