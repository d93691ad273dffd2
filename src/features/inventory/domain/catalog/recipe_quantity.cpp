#include "features/inventory/domain/catalog/recipe_quantity.h"

#include <QRegularExpression>

#include "core/common/pos_exception.h"
#include "features/inventory/domain/catalog/product_measurements.h"
#include "features/inventory/domain/catalog/stock_quantity.h"
#include "features/inventory/domain/catalog/stock_ratio.h"

namespace norvek::inventory {
namespace {

const QRegularExpression& exactDecimal() {
    static const QRegularExpression pattern(QStringLiteral(R"(^(-?)(\d+)(?:\.(\d{1,12}))?$)"));
    return pattern;
}

// Ticks of a decimal text of at most twelve decimals, or none for any other text.
std::optional<StockTicks> decimalTicks(const std::string& text) {
    if (!exactDecimal().match(QString::fromStdString(text)).hasMatch()) return std::nullopt;
    return StockRatio::parse(text)->stockTicks();
}

}  // namespace

std::optional<nlohmann::json> recipeQuantityInput(std::string_view input) {
    const QString text = QString::fromStdString(trimmedText(input));
    if (text.isEmpty()) return std::nullopt;
    // 1,500 reads as fifteen hundred or as one and a half.
    static const QRegularExpression ambiguous(QStringLiteral(R"(^\d{1,3},\d{3}$)"));
    const QString pointed = QString(text).replace(u',', u'.');
    if (ambiguous.match(text).hasMatch() || pointed.section(u'.', 0, 0).size() >= 42)
        throw core::FormatError("Enter an unambiguous recipe quantity.");
    const std::string decimal = pointed.toStdString();
    if (!exactDecimal().match(pointed).hasMatch())
        throw core::FormatError("Use a complete quantity with up to 12 decimal places.");
    const StockRatio exact = *StockRatio::parse(decimal);
    if (decimal.front() == '-' || exact.absGreaterThan(StockRatio(1'000'000, 1)))
        throw core::FormatError("Stock quantity must be within the allowed limit of 1,000,000.");
    const StockTicks ticks = exact.stockTicks();
    if (ticks <= 0) throw core::FormatError("Recipe quantity must be above zero.");
    const std::string canonical = stockQuantityTicksText(ticks);
    const double number = *readLenientNumber(canonical);
    // The number goes out only when it carries every decimal of what was typed.
    if (decimalTicks(shortestNumberText(number)) == ticks) return nlohmann::json(number);
    return nlohmann::json(canonical);
}

}  // namespace norvek::inventory
