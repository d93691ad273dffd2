#include "pos_keyboard_type.h"

#include <QObject>
#include <QVariant>

namespace norvek::ds {

PosKeyboardType PosKeyboardType::fromName(const QString& name, bool isSigned, bool isDecimal) {
    static const std::pair<const char*, Kind> kinds[] = {
        {"text", Kind::text},         {"multiline", Kind::multiline}, {"number", Kind::number}, {"phone", Kind::phone},
        {"datetime", Kind::datetime}, {"email", Kind::email},         {"url", Kind::url},
    };
    for (const auto& [text, kind] : kinds) {
        if (name == QLatin1String(text)) return {kind, isSigned, isDecimal};
    }
    return {};
}

PosKeyboardType PosKeyboardType::ofField(const QObject* field) {
    if (!field) return {};
    const QVariant declared = field->property("posKeyboardType");
    if (declared.isValid() && !declared.toString().isEmpty()) {
        return fromName(declared.toString(), field->property("posKeyboardSigned").toBool(),
                        field->property("posKeyboardDecimal").toBool());
    }
    const auto hints = Qt::InputMethodHints(field->property("inputMethodHints").toInt());
    if (hints & Qt::ImhDialableCharactersOnly) return {Kind::phone};
    if (hints & (Qt::ImhDate | Qt::ImhTime)) return {Kind::datetime};
    if (hints & Qt::ImhFormattedNumbersOnly) return {Kind::number, true, true};
    if (hints & Qt::ImhDigitsOnly) return {Kind::number};
    if (hints & Qt::ImhEmailCharactersOnly) return {Kind::email};
    if (hints & Qt::ImhUrlCharactersOnly) return {Kind::url};
    if (field->inherits("QQuickTextEdit")) return {Kind::multiline};
    return {Kind::text};
}

}  // namespace norvek::ds
