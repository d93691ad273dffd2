#include "features/inventory/domain/catalog/stocktake_count_variant.h"

#include <QRegularExpression>

#include <cmath>

#include "features/inventory/domain/catalog/inventory_count_pack.h"
#include "features/inventory/domain/catalog/product_measurements.h"
#include "features/inventory/domain/catalog/stock_quantity.h"
#include "features/inventory/domain/catalog/stock_ratio.h"

namespace norvek::inventory {
namespace {

// q of `from` in `to` as an exact ratio; none where the floating conversion gives none.
std::optional<StockRatio> exactConversion(std::optional<std::string_view> from, std::optional<std::string_view> to,
                                          double quantity) {
    if (!convertMeasurementQuantity(from, to, quantity)) return std::nullopt;
    const MeasurementOption* source = getMeasurementOption(from);
    const MeasurementOption* target = getMeasurementOption(to);
    StockRatio ratio = StockRatio::ofNumber(quantity);
    if (source && target && source != target)
        ratio = ratio.multiply(StockRatio::ofNumber(*source->factor)).divide(StockRatio::ofNumber(*target->factor));
    return ratio;
}

std::optional<double> numberOf(const nlohmann::json& map, const char* key) {
    const auto at = map.find(key);
    if (at == map.end()) return std::nullopt;
    if (at->is_number()) return at->get<double>();
    if (at->is_string()) return readLenientNumber(at->get<std::string>());
    return std::nullopt;
}

// The non-blank trimmed text at key, or none.
std::optional<std::string> textOf(const nlohmann::json& map, const char* key) {
    if (!map.is_object()) return std::nullopt;
    const auto at = map.find(key);
    if (at == map.end() || !at->is_string()) return std::nullopt;
    std::string text = trimmedText(at->get<std::string>());
    return text.empty() ? std::nullopt : std::optional(text);
}

double ticksAsNumber(StockTicks ticks) { return *readLenientNumber(stockQuantityTicksText(ticks)); }

}  // namespace

std::optional<double> stocktakeVariantStockUnits(std::optional<std::string_view> productUnit,
                                                 std::optional<std::string_view> sizeText,
                                                 std::optional<std::string_view> variantUnit, double unitQuantity) {
    if (!std::isfinite(unitQuantity) || unitQuantity <= 0) return std::nullopt;
    const auto a = exactConversion(variantUnit, productUnit, unitQuantity);
    if (!a) return std::nullopt;
    std::string size = sizeText ? trimmedText(*sizeText) : std::string();
    std::replace(size.begin(), size.end(), ',', '.');
    const QString t = QString::fromStdString(size);
    static const QRegularExpression measured(
        QStringLiteral(R"((\d+(?:\.\d+)?)\s*(tbsp|tsp|dozen|slice|scoop|shot|pair|each|unit|cup|kg|lb|oz|ml|g|l)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainNumber(QStringLiteral(R"(\d+(?:\.\d+)?)"));
    std::optional<StockRatio> divisor;
    if (const auto match = measured.match(t); match.hasMatch()) {
        const auto b = readLenientNumber(match.captured(1).toStdString());
        const std::string word = match.captured(2).toLower().toStdString();
        if (b && std::isfinite(*b) && *b > 0) {
            const MeasurementOption* wordUnit = getMeasurementOption(word);
            const MeasurementOption* ownUnit = getMeasurementOption(productUnit);
            if (!wordUnit || !ownUnit || wordUnit->family == ownUnit->family)
                divisor = exactConversion(word, productUnit, *b).value_or(StockRatio::ofNumber(*b));
        }
    } else if (const auto number = plainNumber.match(t); number.hasMatch()) {
        const auto b = readLenientNumber(number.captured(0).toStdString());
        if (b && std::isfinite(*b) && *b > 0) divisor = StockRatio::ofNumber(*b);
    }
    const StockRatio units = divisor ? a->divide(*divisor) : *a;
    return ticksAsNumber(units.stockTicks());
}

std::vector<StocktakeCountVariant> StocktakeCountVariant::fromLineJson(const nlohmann::json& line) {
    std::vector<StocktakeCountVariant> variants;
    if (!line.is_object()) return variants;
    const auto productAt = line.find("product");
    const nlohmann::json product =
        productAt != line.end() && productAt->is_object() ? *productAt : nlohmann::json(nullptr);
    const auto productUnit = textOf(product, "unit") ? textOf(product, "unit") : textOf(line, "productUnit");
    std::optional<std::string> sizeText = textOf(product, "servingSize");
    if (!sizeText) sizeText = textOf(product, "name");
    if (!sizeText) sizeText = textOf(line, "productName");
    const std::string productId = line.contains("productId") ? jsonValueText(line["productId"]) : "";
    if (!product.is_object() || !product.contains("variants") || !product["variants"].is_array()) return variants;
    for (const auto& variant : product["variants"]) {
        if (!variant.is_object()) continue;
        if (variant.value("isActive", nlohmann::json()) != nlohmann::json(true)) continue;
        const auto mode = variant.find("inventoryMode");
        const bool recipe = mode != variant.end() && *mode == "recipe";
        const bool separate = mode != variant.end() && *mode == "separate";
        if (recipe) continue;
        std::optional<std::string> tracked;
        if (const auto at = variant.find("inventoryProductId"); at != variant.end() && !at->is_null()) {
            std::string text = trimmedText(jsonValueText(*at));
            if (!text.empty()) tracked = text;
        }
        // A separate variant keeping another product's stock is counted on that product's line.
        if (separate && tracked && *tracked != productId) continue;
        double stockUnits = 1;
        const auto quantity = variant.find("unitQuantity");
        const bool ownStock = separate && tracked && *tracked == productId;
        if (!ownStock && quantity != variant.end() && !quantity->is_null()) {
            const auto unit = textOf(variant, "unit");
            const auto units =
                stocktakeVariantStockUnits(productUnit, sizeText, unit, numberOf(variant, "unitQuantity").value_or(0));
            if (!units) continue;
            stockUnits = *units;
        }
        const auto id = variant.find("id");
        const auto name = variant.find("name");
        variants.push_back({id != variant.end() ? jsonValueText(*id) : "",
                            name != variant.end() ? jsonValueText(*name) : "Variant", stockUnits});
    }
    return variants;
}

StocktakeSavedVariantCount StocktakeSavedVariantCount::fromJson(const nlohmann::json& map) {
    StocktakeSavedVariantCount count;
    if (!map.is_object()) return count;
    const auto id = map.find("variantId");
    count.variantId = id != map.end() && !id->is_null() ? jsonValueText(*id) : "";
    count.name = textOf(map, "name").value_or(count.variantId);
    count.quantity = numberOf(map, "quantity").value_or(0);
    count.unitQuantity = numberOf(map, "unitQuantity");
    count.totalQuantity = numberOf(map, "totalQuantity");
    count.unit = textOf(map, "unit");
    return count;
}

}  // namespace norvek::inventory
