#pragma once

#include <QString>

class QObject;

namespace norvek::ds {

// The kind of keyboard a text field asks for, with the signed and decimal flags of numbers.
struct PosKeyboardType {
    enum class Kind { none, text, multiline, number, phone, datetime, email, url };
    Kind kind = Kind::none;
    bool isSigned = false;
    bool isDecimal = false;

    bool isNumeric() const { return kind == Kind::number || kind == Kind::phone || kind == Kind::datetime; }
    bool operator==(const PosKeyboardType&) const = default;

    static PosKeyboardType fromName(const QString& name, bool isSigned = false, bool isDecimal = false);
    // A field's type: its "posKeyboardType" property ("number", "phone", "datetime", "text",
    // "multiline", "email", "url", with "posKeyboardSigned"/"posKeyboardDecimal"), else read
    // from its input method hints.
    static PosKeyboardType ofField(const QObject* field);
};

}  // namespace norvek::ds
