#include "features/inventory/domain/catalog/inventory_packaging.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

#include "features/inventory/domain/catalog/product_measurements.h"
#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

struct PackagingUnit {
    std::string_view unit;
    double factor;
    std::string_view family;
};

// Purchasing keeps its own kitchen measures (a US cup of 240 ml), apart from the measurement table.
constexpr std::array<PackagingUnit, 16> kPackagingUnits = {{
    {"g", 1, "mass"},
    {"kg", 1000, "mass"},
    {"oz", 28.3495, "mass"},
    {"lb", 453.592, "mass"},
    {"ml", 1, "volume"},
    {"l", 1000, "volume"},
    {"tsp", 4.92892, "volume"},
    {"tbsp", 14.7868, "volume"},
    {"cup", 240, "volume"},
    {"each", 1, "count"},
    {"unit", 1, "count"},
    {"slice", 1, "count"},
    {"scoop", 1, "count"},
    {"shot", 1, "count"},
    {"pair", 2, "count"},
    {"dozen", 12, "count"},
}};

constexpr std::array<std::string_view, 11> kPackageWords = {"bag",   "bottle", "box",    "can",    "carton", "case",
                                                            "crate", "pack",   "pallet", "sleeve", "tray"};

const PackagingUnit* packagingUnit(std::string_view unit) {
    for (const auto& row : kPackagingUnits)
        if (row.unit == unit) return &row;
    return nullptr;
}

std::string text(std::optional<std::string_view> value) {
    std::string out = value ? trimmedText(*value) : std::string();
    return out.empty() ? "unit" : out;
}

std::string commaAsPoint(std::string value) {
    std::replace(value.begin(), value.end(), ',', '.');
    return value;
}

double stockUnitSizeOf(const PackagingValue& value, const std::string& stockUnit) {
    if (std::holds_alternative<double>(value)) return InventoryPackaging::positive(value);
    if (std::holds_alternative<std::monostate>(value)) return 1;
    const QString size = QString::fromStdString(commaAsPoint(trimmedText(std::get<std::string>(value))));
    if (size.isEmpty() || size == u"null") return 1;
    static const QRegularExpression measured(
        QStringLiteral(R"((\d+(?:\.\d+)?)\s*(tbsp|tsp|dozen|slice|scoop|shot|pair|each|unit|cup|kg|lb|oz|ml|g|l)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainNumber(QStringLiteral(R"(\d+(?:\.\d+)?)"));
    if (const auto match = measured.match(size); match.hasMatch()) {
        const double n = InventoryPackaging::positive(match.captured(1).toStdString());
        const PackagingUnit* word = packagingUnit(match.captured(2).toLower().toStdString());
        const PackagingUnit* unit = packagingUnit(lowerText(stockUnit));
        if (!word || !unit) return n;
        if (word->family != unit->family) return 1;
        return n * word->factor / unit->factor;
    }
    if (const auto match = plainNumber.match(size); match.hasMatch())
        return InventoryPackaging::positive(match.captured(0).toStdString());
    return 1;
}

}  // namespace

InventoryPackaging::InventoryPackaging(std::optional<std::string_view> stockUnit, const PackagingValue& stockUnitSize,
                                       std::optional<std::string_view> purchaseUnit,
                                       const PackagingValue& stockUnitsPerPurchaseUnit)
    : purchaseUnit_(text(purchaseUnit)),
      stockUnitsPerPurchaseUnit_(positive(stockUnitsPerPurchaseUnit)),
      stockUnit_(text(stockUnit)) {
    stockUnitSize_ = stockUnitSizeOf(stockUnitSize, stockUnit_);
}

double InventoryPackaging::positive(const PackagingValue& value) {
    std::optional<double> number;
    if (const auto* given = std::get_if<double>(&value)) number = *given;
    if (const auto* typed = std::get_if<std::string>(&value)) number = readLenientNumber(commaAsPoint(*typed));
    return number && std::isfinite(*number) && *number > 0 ? *number : 1;
}

bool InventoryPackaging::isPackaged() const {
    const std::string unit = lowerText(purchaseUnit_);
    return stockUnitsPerPurchaseUnit_ > 1 ||
           std::find(kPackageWords.begin(), kPackageWords.end(), unit) != kPackageWords.end();
}

std::string InventoryPackaging::number(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    std::array<char, 400> buffer{};
    const bool whole = std::trunc(rounded) == rounded;
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, whole ? 0 : 3)
            .ptr;
    std::string out(buffer.data(), end);
    if (!whole) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

std::string InventoryPackaging::measurement(std::string_view unit, double value) {
    const std::string key = lowerText(trimmedText(unit));
    if (key == "g" && value >= 1000) return number(value / 1000) + " kg";
    if (key == "ml" && value >= 1000) return number(value / 1000) + " l";
    return key.empty() ? number(value) : number(value) + " " + key;
}

std::string InventoryPackaging::pluralUnit(std::string_view unit, double count) {
    if (count == 1) return std::string(unit);
    const std::string key = lowerText(unit);
    if (key == "box") return "boxes";
    if (key == "case") return "cases";
    if (key == "each") return "each";
    return std::string(unit) + "s";
}

std::string InventoryPackaging::relationshipLabel() const {
    const std::string head = "1 " + purchaseUnit_ + " = ";
    if (isPackaged() && std::fabs(stockUnitSize_ - 1) > 0.000000001) {
        return head + number(stockUnitsPerPurchaseUnit_) + " \u00d7 " + measurement(stockUnit_, stockUnitSize_) +
               " = " + measurement(stockUnit_, stockUnitsPerPurchaseUnit_ * stockUnitSize_);
    }
    if (stockUnitsPerPurchaseUnit_ == 1) return head + "1 stock unit";
    return head + number(stockUnitsPerPurchaseUnit_) + " stock units";
}

std::string InventoryPackaging::receiptLabel(double quantity) const {
    const double q = std::isfinite(quantity) && quantity > 0 ? quantity : 0;
    const double s = stockUnitsPerPurchaseUnit_ * q;
    std::string total;
    if (isPackaged() && std::fabs(stockUnitSize_ - 1) > 0.000000001)
        total = " \u00b7 " + measurement(stockUnit_, stockUnitSize_ * s) + " total";
    return "Receive " + number(q) + " " + pluralUnit(purchaseUnit_, q) + " \u2192 " + number(s) + " stock unit" +
           (s == 1 ? "" : "s") + total;
}

}  // namespace norvek::inventory
