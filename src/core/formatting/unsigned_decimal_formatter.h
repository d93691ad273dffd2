#pragma once

#include <QString>

namespace norvek::core {

// The state of a text field around one edit: its text, the selection and the range the input
// method is still composing (-1, -1 when nothing is being composed).
struct TextEditingValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;
    int composingStart = -1;
    int composingEnd = -1;

    bool isComposing() const { return composingStart >= 0 && composingEnd > composingStart; }
    bool operator==(const TextEditingValue&) const = default;
};

// Input rule of fields that take a non-negative decimal: digits with at most one decimal mark,
// a typed "," becoming ".". Any other edit is refused and the old value kept.
class UnsignedDecimalFormatter {
public:
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const;
};

}  // namespace norvek::core
