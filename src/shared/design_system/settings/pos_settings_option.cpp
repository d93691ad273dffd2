#include "shared/design_system/settings/pos_settings_option.h"

#include <QVariantMap>

#include <array>
#include <utility>

namespace norvek::ds {

namespace {

constexpr std::array<std::pair<PosSettingsPreview, const char*>, 6> kPreviewNames{{
    {PosSettingsPreview::list, "list"},
    {PosSettingsPreview::grid, "grid"},
    {PosSettingsPreview::stacked, "stacked"},
    {PosSettingsPreview::stackedGrid, "stackedGrid"},
    {PosSettingsPreview::tabs, "tabs"},
    {PosSettingsPreview::tabsGrid, "tabsGrid"},
}};

}  // namespace

QString nameOf(PosSettingsPreview preview) {
    for (const auto& [member, name] : kPreviewNames) {
        if (member == preview) return QString::fromLatin1(name);
    }
    return {};
}

std::optional<PosSettingsPreview> settingsPreviewNamed(const QString& name) {
    for (const auto& [member, memberName] : kPreviewNames) {
        if (name == QLatin1String(memberName)) return member;
    }
    return std::nullopt;
}

PosSettingsOption PosSettingsOption::fromVariant(const QVariant& option) {
    const QVariantMap map = option.toMap();
    PosSettingsOption result;
    result.value = map.value(QStringLiteral("value"));
    result.label = map.value(QStringLiteral("label")).toString();
    result.description = map.value(QStringLiteral("description")).toString();
    result.preview =
        settingsPreviewNamed(map.value(QStringLiteral("preview")).toString()).value_or(PosSettingsPreview::list);
    return result;
}

QList<PosSettingsOption> PosSettingsOption::listFromVariant(const QVariantList& options) {
    QList<PosSettingsOption> result;
    result.reserve(options.size());
    for (const auto& option : options) result.append(fromVariant(option));
    return result;
}

int selectedOptionIndex(const QList<PosSettingsOption>& options, const QVariant& value) {
    for (int i = 0; i < options.size(); ++i) {
        if (options[i].value == value) return i;
    }
    return -1;
}

}  // namespace norvek::ds
