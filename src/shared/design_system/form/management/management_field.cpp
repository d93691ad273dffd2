#include "shared/design_system/form/management/management_field.h"

#include <QJSEngine>
#include <QJSValue>
#include <QPointer>

#include <array>
#include <cmath>

namespace norvek::ds {
namespace {

constexpr std::array<std::pair<ManagementFieldKind, const char*>, 7> kKinds{{
    {ManagementFieldKind::Text, "text"},
    {ManagementFieldKind::Number, "number"},
    {ManagementFieldKind::Secret, "secret"},
    {ManagementFieldKind::Choice, "choice"},
    {ManagementFieldKind::Multiple, "multiple"},
    {ManagementFieldKind::Date, "date"},
    {ManagementFieldKind::Toggle, "toggle"},
}};

std::optional<double> optionalNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

ManagementFieldKind managementFieldKindFromName(const QString& name) {
    for (const auto& [kind, wire] : kKinds)
        if (name == QLatin1String(wire)) return kind;
    return ManagementFieldKind::Text;
}

QString managementFieldKindName(ManagementFieldKind kind) {
    for (const auto& [k, wire] : kKinds)
        if (k == kind) return QString::fromLatin1(wire);
    return QStringLiteral("text");
}

bool ManagementField::hasController() const {
    return kind == ManagementFieldKind::Text || kind == ManagementFieldKind::Number ||
           kind == ManagementFieldKind::Secret || kind == ManagementFieldKind::Date;
}

bool ManagementField::visibleFor(const QVariantMap& values) const {
    if (!visibleWhen) return true;
    return visibleWhen(values).value_or(true);
}

ManagementField ManagementField::fromVariant(const QVariant& description, QJSEngine* engine) {
    const QVariantMap map = description.toMap();
    ManagementField field;
    field.key = map.value(QStringLiteral("key")).toString();
    field.label = map.value(QStringLiteral("label")).toString();
    const QString section = map.value(QStringLiteral("section")).toString();
    if (!section.isEmpty()) field.section = section;
    field.kind = managementFieldKindFromName(map.value(QStringLiteral("kind")).toString());
    field.required = map.value(QStringLiteral("required")).toBool();
    for (const QVariant& option : map.value(QStringLiteral("options")).toList()) {
        const QVariantMap o = option.toMap();
        field.options.emplace_back(o.value(QStringLiteral("key")).toString(),
                                   o.value(QStringLiteral("label")).toString());
    }
    if (const auto length = optionalNumber(map.value(QStringLiteral("maxLength")))) field.maxLength = int(*length);
    field.min = optionalNumber(map.value(QStringLiteral("min")));
    field.max = optionalNumber(map.value(QStringLiteral("max")));
    const QVariant test = map.value(QStringLiteral("visibleWhen"));
    if (engine && test.canConvert<QJSValue>()) {
        QJSValue script = test.value<QJSValue>();
        if (script.isCallable()) {
            QPointer<QJSEngine> owner(engine);
            field.visibleWhen = [script, owner](const QVariantMap& values) mutable -> std::optional<bool> {
                if (!owner) return std::nullopt;
                const QJSValue result = script.call({owner->toScriptValue(values)});
                if (result.isError() || !result.isBool()) return std::nullopt;
                return result.toBool();
            };
        }
    }
    return field;
}

QVariant parseManagementNumber(const QString& trimmed) {
    if (trimmed.isEmpty()) return {};
    bool ok = false;
    const qlonglong integer = trimmed.toLongLong(&ok);
    if (ok) return integer;
    const double number = trimmed.toDouble(&ok);
    if (ok && std::isfinite(number)) return number;
    return {};
}

}  // namespace norvek::ds
