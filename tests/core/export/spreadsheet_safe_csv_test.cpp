#include "core/export/spreadsheet_safe_csv.h"

#include "core/common/pos_exception.h"

#include <gtest/gtest.h>

#include <limits>

namespace norvek::core {
namespace {

TEST(SpreadsheetSafeCsv, GuardsTextsThatWouldRunAsFormulas) {
    struct Case {
        const char* name;
        SpreadsheetCsvValue value;
        const char* expected;
    } cases[] = {
        {"formula", "=SUM(A1)", "\"'=SUM(A1)\""},
        {"minus text", "-5", "\"'-5\""},
        {"plus text", "+27 11 555", "\"'+27 11 555\""},
        {"at text", "@cmd", "\"'@cmd\""},
        {"guard before leading blanks", " \t=1+1", "\"' \t=1+1\""},
        {"hyphen inside", "Half-price", "\"Half-price\""},
        {"plain text", "Coffee", "\"Coffee\""},
        {"blank text", "   ", "\"   \""},
        {"quote doubled", "Frame 8\" x 10\"", "\"Frame 8\"\" x 10\"\"\""},
        {"guarded and quoted", "=\"x\"", "\"'=\"\"x\"\"\""},
        {"none", std::nullopt, "\"\""},
        {"empty optional", std::optional<double>(), "\"\""},
        {"negative integer", -5, "\"-5\""},
        {"large integer", std::numeric_limits<std::int64_t>::min(), "\"-9223372036854775808\""},
        {"unsigned integer", std::numeric_limits<std::uint64_t>::max(), "\"18446744073709551615\""},
        {"whole real", 2.0, "\"2.0\""},
        {"negative real", -0.1, "\"-0.1\""},
        {"shortest round trip", 0.1 + 0.2, "\"0.30000000000000004\""},
        {"present optional", std::optional<double>(1.5), "\"1.5\""},
        {"exact decimal", SpreadsheetCsvDecimal(QStringLiteral("-0.250")), "\"-0.250\""},
        {"boolean", true, "\"true\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spreadsheetSafeCsvCell(c.value), QString::fromUtf8(c.expected));
    }
}

TEST(SpreadsheetCsvDecimal, TakesOnlyExactPlainDecimals) {
    for (const char* good : {"0", "-0", "12", "-0.250", "1.000000000001", "123456789012345678901234567890"}) {
        SCOPED_TRACE(good);
        EXPECT_EQ(SpreadsheetCsvDecimal(QString::fromUtf8(good)).text(), QString::fromUtf8(good));
    }
    for (const char* bad : {"01.5", "1,5", "1.0000000000001", "", "-", "1.", ".5", "+1", "1e5", " 1", "1 ", "--1",
                            "NaN", "Infinity", "\u0661"}) {
        SCOPED_TRACE(bad);
        try {
            SpreadsheetCsvDecimal decimal{QString::fromUtf8(bad)};
            ADD_FAILURE() << "accepted " << decimal.text().toStdString();
        } catch (const FormatError& e) {
            EXPECT_EQ(e.userMessage(), "Invalid exact CSV decimal.");
        }
    }
    EXPECT_THROW(SpreadsheetCsvDecimal(QString(400, QLatin1Char('9'))), FormatError);  // not finite
}

}  // namespace
}  // namespace norvek::core
