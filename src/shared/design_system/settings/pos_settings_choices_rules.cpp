#include "shared/design_system/settings/pos_settings_choices_rules.h"

#include "shared/design_system/inputs/pos_settings_rules.h"
#include "shared/design_system/segmented/pos_segmented_control_rules.h"
#include "shared/design_system/settings/pos_settings_option.h"

#include <QVariantMap>

namespace norvek::ds {

int PosSettingsChoicesRules::selectedIndex(const QVariantList& options, const QVariant& value) {
    return selectedOptionIndex(PosSettingsOption::listFromVariant(options), value);
}

QString PosSettingsChoicesRules::description(const QVariantList& options, const QVariant& value) {
    const auto parsed = PosSettingsOption::listFromVariant(options);
    const int index = selectedOptionIndex(parsed, value);
    return index < 0 ? QString() : parsed[index].description;
}

QVariantList PosSettingsChoicesRules::segments(const QVariantList& options, bool enabled) {
    QVariantList result;
    for (const auto& option : PosSettingsOption::listFromVariant(options)) {
        result.append(QVariantMap{{QStringLiteral("value"), option.value},
                                  {QStringLiteral("label"), option.label},
                                  {QStringLiteral("enabled"), enabled}});
    }
    return result;
}

double PosSettingsChoicesRules::widestLabel(const QVariantList& options, double textScale) {
    QStringList labels;
    for (const auto& option : PosSettingsOption::listFromVariant(options)) labels.append(option.label);
    return PosSegmentedControlRules::widestLabel(labels, textScale);
}

bool PosSettingsChoicesRules::oneLine(double width, int optionCount, double widest) {
    return PosSettingsRules::choicesOnOneLine(width, optionCount, widest);
}

}  // namespace norvek::ds
