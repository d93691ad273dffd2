#include "core/formatting/unsigned_decimal_formatter.h"

#include <gtest/gtest.h>

namespace norvek::core {
namespace {

TextEditingValue typed(const char* text) {
    const auto length = static_cast<int>(QString::fromUtf8(text).size());
    return {QString::fromUtf8(text), length, length};
}

TEST(UnsignedDecimalFormatter, KeepsDigitsWithOneDecimalMark) {
    struct Case {
        const char* before;
        const char* after;
        const char* kept;
    } cases[] = {
        {"12", "12,", "12."},
        {"", "12,5", "12.5"},  // pasted
        {"1", "", ""},
        {"", ".", "."},
        {"12", "12.50", "12.50"},
        {"12", "-12", "12"},        // no minus
        {"12.5", "12.5.", "12.5"},  // no second mark
        {"12.5", "12.5,", "12.5"},
        {"12", "12a", "12"},
        {"12", "1 2", "12"},
        {"1", "1\u0662", "1"},  // ASCII digits only
    };
    const UnsignedDecimalFormatter formatter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        EXPECT_EQ(formatter.formatEditUpdate(typed(c.before), typed(c.after)).text, QString::fromUtf8(c.kept));
    }
}

TEST(UnsignedDecimalFormatter, KeepsSelectionOfTheAcceptedEdit) {
    const UnsignedDecimalFormatter formatter;
    const TextEditingValue edit{QStringLiteral("1,25"), 2, 2};
    EXPECT_EQ(formatter.formatEditUpdate(typed("125"), edit), (TextEditingValue{QStringLiteral("1.25"), 2, 2}));
    const TextEditingValue refused = typed("125");
    EXPECT_EQ(formatter.formatEditUpdate(refused, TextEditingValue{QStringLiteral("1x25"), 2, 2}), refused);
}

TEST(UnsignedDecimalFormatter, LeavesInputMethodCompositionAlone) {
    const UnsignedDecimalFormatter formatter;
    const TextEditingValue composing{QStringLiteral("12\u3042"), 3, 3, 2, 3};
    EXPECT_EQ(formatter.formatEditUpdate(typed("12"), composing), composing);
    const TextEditingValue committed{QStringLiteral("12\u3042"), 3, 3, -1, -1};
    EXPECT_EQ(formatter.formatEditUpdate(typed("12"), committed).text, QStringLiteral("12"));
}

}  // namespace
}  // namespace norvek::core
