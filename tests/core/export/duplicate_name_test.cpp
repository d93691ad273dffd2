#include "core/export/duplicate_name.h"

#include <gtest/gtest.h>

namespace norvek::core {
namespace {

TEST(DuplicateName, FitsTheCopySuffixIntoTheLimit) {
    struct Case {
        const char* name;
        int maxLength;
        const char* expected;
    } cases[] = {
        {"  Coffee", 160, "Coffee (copy)"},
        {"Coffee \t\n", 160, "Coffee (copy)"},
        {"Seasonal vegetable soup", 20, "Seasonal vege (copy)"},
        {"Seasonal vegetable soup", 21, "Seasonal veget (copy)"},
        {"Big red cup", 11, "Big (copy)"},  // cut lands after a space, which goes
        {"Coffee", 7, " (copy)"},
        {"Coffee", 0, " (copy)"},
        {"Coffee", -5, " (copy)"},
        {"", 160, " (copy)"},
        {"   ", 160, " (copy)"},
        {"Caf\u00e9 cr\u00e8me", 15, "Caf\u00e9 cr\u00e8 (copy)"},  // counted in UTF-16 units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + std::to_string(c.maxLength));
        EXPECT_EQ(duplicateName(QString::fromUtf8(c.name), c.maxLength), QString::fromUtf8(c.expected));
    }
    const QString longName(200, QLatin1Char('x'));
    EXPECT_EQ(duplicateName(longName).size(), 160);
}

TEST(DuplicateName, NeverSplitsASurrogatePair) {
    // "Tea" + U+1F375 (two UTF-16 units) + "s": a limit of 11 leaves room for 4 units,
    // which would end halfway through the emoji.
    const QString name = QStringLiteral("Tea") + QString::fromUcs4(U"\U0001F375") + QStringLiteral("s");
    EXPECT_EQ(duplicateName(name, 11), QStringLiteral("Tea (copy)"));
    EXPECT_EQ(duplicateName(name, 12),
              QStringLiteral("Tea") + QString::fromUcs4(U"\U0001F375") + QStringLiteral(" (copy)"));
}

}  // namespace
}  // namespace norvek::core
