#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace norvek::ds {

// The small layout illustration that belongs to an option. Carried with the option; no
// component draws it.
enum class PosSettingsPreview { list, grid, stacked, stackedGrid, tabs, tabsGrid };

QString nameOf(PosSettingsPreview preview);
std::optional<PosSettingsPreview> settingsPreviewNamed(const QString& name);

// One choice of a settings choices row. QML hands options as objects
// { value, label, description, preview } where preview is the member's name.
struct PosSettingsOption {
    QVariant value;
    QString label;
    QString description;
    PosSettingsPreview preview = PosSettingsPreview::list;

    static PosSettingsOption fromVariant(const QVariant& option);
    static QList<PosSettingsOption> listFromVariant(const QVariantList& options);
    bool operator==(const PosSettingsOption&) const = default;
};

// The first option whose value equals `value`; -1 when none does.
int selectedOptionIndex(const QList<PosSettingsOption>& options, const QVariant& value);

}  // namespace norvek::ds
