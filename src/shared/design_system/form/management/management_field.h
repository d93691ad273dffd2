#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QJSEngine;

namespace norvek::ds {

enum class ManagementFieldKind { Text, Number, Secret, Choice, Multiple, Date, Toggle };

// The wire names QML descriptions use ("text", "number", ...); unknown names read as text.
ManagementFieldKind managementFieldKindFromName(const QString& name);
QString managementFieldKindName(ManagementFieldKind kind);

// One input of a management form, described as data by the screen that opens the form.
struct ManagementField {
    // Gives true to show (and check) the field, false to hide it; none counts as shown.
    using VisibleWhen = std::function<std::optional<bool>(const QVariantMap& values)>;

    QString key;
    QString label;
    QString section = QStringLiteral("General");
    ManagementFieldKind kind = ManagementFieldKind::Text;
    bool required = false;
    std::vector<std::pair<QString, QString>> options;  // option key -> label, display order
    std::optional<int> maxLength;
    std::optional<double> min;
    std::optional<double> max;
    VisibleWhen visibleWhen;

    bool hasController() const;
    bool visibleFor(const QVariantMap& values) const;

    // A description from QML: { key, label, section, kind, required, options: [{key, label}],
    // maxLength, min, max, visibleWhen: function(values) }.
    static ManagementField fromVariant(const QVariant& description, QJSEngine* engine);
};

// A number field's text as a value: an integer, else a finite decimal number, else none.
// Texts such as "NaN", "Infinity" or "1e999" give none.
QVariant parseManagementNumber(const QString& trimmed);

}  // namespace norvek::ds
