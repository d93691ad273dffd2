#pragma once

#include "shared/design_system/pos_theme_data.h"
#include "shared/toolkit/scope.h"

namespace norvek::ds {

// Gives its subtree a theme. The application root places one with the light or dark theme
// of the current display contrast; a subtree that must show a fixed brightness nests its own.
class PosThemeScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(norvek::ds::PosThemeData theme READ theme WRITE setTheme NOTIFY scopeDataChanged)
public:
    explicit PosThemeScope(QQuickItem* parent = nullptr);

    PosThemeData theme() const { return theme_; }
    void setTheme(const PosThemeData& theme);

private:
    PosThemeData theme_;
};

}  // namespace norvek::ds
