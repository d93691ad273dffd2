#include "shared/design_system/pos_component_text_styles.h"

#include <array>

namespace norvek::ds {

namespace {

// Each component names its text here; kBaseSpacing keeps the letter spacing of the scale style.
constexpr std::array<PosComponentTextStyle, 49> kComponentStyles{{
    {"fieldLabel", "labelMedium", 12, 500, kBaseSpacing},
    {"fieldSupport", "bodySmall", 12, 400, kBaseSpacing},
    {"footerAction", "labelLarge", 15, 600, kBaseSpacing},
    {"keyboardDone", "labelLarge", 14, 600, kBaseSpacing},
    {"keyboardCharacterKey", "labelLarge", 19, 500, kBaseSpacing},
    {"keyboardFunctionKey", "labelLarge", 15, 600, kBaseSpacing},
    {"bootProductName", "displayMedium", 48, 600, 0},
    {"pickerHeading", "titleLarge", 22, 600, 0},
    {"pickerMonth", "titleSmall", 15, 600, 0},
    {"pickerWeekday", "labelMedium", 12, 600, 0},
    {"pickerDay", "bodyMedium", 15, 400, 0},
    {"pickerTimeDigits", "headlineLarge", 32, 400, 0},
    {"pickerCaption", "bodySmall", 12, 400, 0},
    {"pickerPaneTitle", "bodyMedium", 15, 600, 0},
    {"dialogTitle", "titleLarge", 26, 700, -0.6},
    {"dialogMessage", "bodyMedium", 14, 400, 0},
    {"dialogBody", "bodyMedium", 15, 400, 0},
    {"menuNote", "bodySmall", 12, 400, 0},
    {"stepperValue", "bodyMedium", 15, 600, 0},
    {"settingsTitle", "bodyMedium", 16, 600, 0},
    {"settingsSubtitle", "bodySmall", 13, 400, 0},
    {"settingsValue", "bodyMedium", 15, 400, 0},
    {"settingsCommand", "labelLarge", 14, 600, 0.1},
    {"settingsScopeTag", "labelSmall", 11, 600, 0.5},
    {"settingsStatusTag", "labelSmall", 11, 500, 0.5},
    {"settingsSectionNote", "bodySmall", 13, 400, 0},
    {"segmentLabel", "labelMedium", 13, 600, 0.5},
    {"keypadLabel", "labelMedium", 13, 500, 0},
    {"keypadSupport", "bodySmall", 13, 400, 0},
    {"keypadValue", "displaySmall", 36, 600, 0},
    {"pinDigit", "titleLarge", 32, 600, kBaseSpacing},
    {"pinClear", "labelLarge", 15, 600, kBaseSpacing},
    {"pinStatus", "bodySmall", 13, 500, kBaseSpacing},
    {"cardTitle", "bodyMedium", 16, 600, 0},
    {"cardSubtitle", "bodySmall", 13, 400, 0},
    {"noticeTitle", "bodyMedium", 14, 600, 0},
    {"noticeBody", "bodyMedium", 14, 400, 0},
    {"noticeCaptionStrong", "labelMedium", 12, 600, 0},
    {"noticeCaption", "bodySmall", 12, 400, 0},
    {"cornerNoticeTitle", "bodyMedium", 17, 700, kBaseSpacing},
    {"cornerNoticeStatus", "bodySmall", 13, 600, 0},
    {"detailLabel", "bodyMedium", 13.5, 500, 0},
    {"detailCaption", "bodySmall", 12, 400, 0},
    {"insetRowTitle", "bodyMedium", 15, 400, 0},
    {"insetRowSubtitle", "bodySmall", 13, 400, 0},
    {"insetFactLabelEmphasized", "bodyMedium", 17, 600, 0},
    {"insetFactValueEmphasized", "bodyMedium", 20, 700, 0},
    {"insetGroupHeader", "labelMedium", 12, 500, 0.5},
    {"insetGroupFooter", "labelMedium", 12, 500, 0},
}};

}  // namespace

QStringList posComponentTextStyleNames() {
    QStringList names;
    for (const auto& style : kComponentStyles) names << QString::fromLatin1(style.name);
    return names;
}

std::optional<PosComponentTextStyle> posComponentTextStyle(const QString& name) {
    for (const auto& style : kComponentStyles) {
        if (name == QLatin1String(style.name)) return style;
    }
    return std::nullopt;
}

}  // namespace norvek::ds
