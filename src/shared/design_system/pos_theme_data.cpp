#include "shared/design_system/pos_theme_data.h"

#include "shared/design_system/pos_component_text_styles.h"
#include "shared/design_system/pos_fonts.h"

#include <array>

namespace norvek::ds {

namespace {

struct StyleRow {
    const char* name;
    double size;
    int weight;
    double lineHeight;
    double letterSpacing;
    bool display;  // takes the display colour instead of the body colour
};

constexpr std::array<StyleRow, 15> kStyles{{
    {"displayLarge", 57, 400, 64, -0.25, true},
    {"displayMedium", 45, 400, 52, 0, true},
    {"displaySmall", 36, 400, 44, 0, true},
    {"headlineLarge", 32, 400, 40, 0, true},
    {"headlineMedium", 28, 400, 36, 0, true},
    {"headlineSmall", 24, 400, 32, 0, false},
    {"titleLarge", 22, 400, 28, 0, false},
    {"titleMedium", 16, 500, 24, 0.15, false},
    {"titleSmall", 14, 500, 20, 0.1, false},
    {"labelLarge", 14, 500, 20, 0.1, false},
    {"labelMedium", 12, 500, 16, 0.5, false},
    {"labelSmall", 11, 500, 16, 0.5, false},
    {"bodyLarge", 16, 400, 24, 0.5, false},
    {"bodyMedium", 14, 400, 20, 0.25, false},
    {"bodySmall", 12, 400, 16, 0.4, true},
}};

}  // namespace

PosThemeData::PosThemeData(PosBrightness brightness, double displayContrast)
    : brightness_(brightness), displayContrast_(displayContrast) {}

QString PosThemeData::fontFamily() const { return QString::fromLatin1(PosFonts::kFamily); }
QStringList PosThemeData::fontFamilies() const { return PosFonts::families(); }

QColor PosThemeData::hover() const { return QColor::fromRgba(dark() ? 0x3D767680 : 0x1F767680); }
QColor PosThemeData::bodyTextColor() const { return QColor::fromRgba(dark() ? 0xFFF2F2F2 : 0xFF3A3A3C); }
QColor PosThemeData::displayTextColor() const { return QColor::fromRgba(dark() ? 0xFFFFFFFF : 0xFF1D1D1F); }

QColor PosThemeData::inputFocusedBorder() const {
    const PosPalette p = palette();
    return PosPalette::blend(p.borderStrong(), p.textMuted(), 0.54);
}

QColor PosThemeData::inputErrorBorder() const { return QColor::fromRgba(dark() ? 0xFFF87171 : 0xFFDC2626); }

PosTextStyle PosThemeData::textStyle(const QString& name) const {
    const StyleRow* row = &kStyles[13];
    for (const auto& candidate : kStyles) {
        if (name == QLatin1String(candidate.name)) row = &candidate;
    }
    PosTextStyle style;
    style.name = QString::fromLatin1(row->name);
    style.size = row->size;
    style.weight = row->weight;
    style.lineHeight = row->lineHeight;
    style.letterSpacing = row->letterSpacing;
    style.color = row->display ? displayTextColor() : bodyTextColor();
    return style;
}

PosTextStyle PosThemeData::componentStyle(const QString& name) const {
    const auto component = posComponentTextStyle(name);
    if (!component) return textStyle(name);
    PosTextStyle style = textStyle(QString::fromLatin1(component->base));
    style.name = name;
    style.size = component->size;
    style.weight = component->weight;
    if (component->letterSpacing != kBaseSpacing) style.letterSpacing = component->letterSpacing;
    return style;
}

QFont PosThemeData::font(const QString& name) const { return componentStyle(name).font(); }

QFont PosThemeData::fontWeighted(const QString& name, int weight) const {
    PosTextStyle style = componentStyle(name);
    style.weight = weight;
    return style.font();
}

QFont PosThemeData::fontSized(const QString& name, double size) const {
    PosTextStyle style = componentStyle(name);
    style.size = size;
    return style.font();
}

QFont PosThemeData::fieldFont(double size) const {
    PosTextStyle style = textStyle(QStringLiteral("bodyMedium"));
    style.size = size;
    style.weight = 400;
    return style.font();
}

QStringList PosThemeData::textStyleNames() {
    QStringList names;
    for (const auto& row : kStyles) names << QString::fromLatin1(row.name);
    return names;
}

QColor PosThemeData::buttonForeground(bool enabled) const { return enabled ? ink() : palette().textMuted(); }

QColor PosThemeData::switchTrack(bool on, bool enabled) const {
    QColor color = on ? palette().toggleOn() : QColor::fromRgba(dark() ? 0x3D767680 : 0x1F767680);
    if (!enabled) color.setAlphaF(on ? 0.45f : 0.6f);
    return color;
}

QColor PosThemeData::checkboxFill(bool checked) const { return checked ? palette().accent() : paper(); }

}  // namespace norvek::ds
