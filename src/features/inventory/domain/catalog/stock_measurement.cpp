#include "features/inventory/domain/catalog/stock_measurement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/common/pos_exception.h"
#include "features/inventory/domain/catalog/stock_quantity.h"
#include "features/inventory/domain/catalog/stock_ratio.h"

namespace norvek::inventory {
namespace {

constexpr std::string_view kStockUnits = "stock units";

std::string commaAsPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

bool isEntry(std::string_view text, bool commaAllowed) {
    static const QRegularExpression withComma(QStringLiteral(R"(^-?\d+(?:[.,]\d{1,12})?$)"));
    static const QRegularExpression pointOnly(QStringLiteral(R"(^-?\d+(?:\.\d{1,12})?$)"));
    const QString entry = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return (commaAllowed ? withComma : pointOnly).match(entry).hasMatch();
}

// The single unit word a stock item's size is written in; "units" reads as "unit".
std::string unitKey(std::string_view text) {
    const std::string key = lowerText(trimmedText(text));
    return key == "units" ? "unit" : key;
}

[[noreturn]] void refuse(const char* sentence) { throw StockQuantityStateError(sentence); }

double exactTo(double value, int places) {
    const double scale = places == 2 ? 100 : 1e12;
    if (!std::isfinite(value)) refuse("This unit would round the quantity or cost. Choose another unit.");
    const double scaled = std::round(value * scale);
    constexpr double kLimit = 9.223372036854775807e18;
    const auto whole = scaled >= kLimit    ? std::numeric_limits<long long>::max()
                       : scaled <= -kLimit ? std::numeric_limits<long long>::min()
                                           : static_cast<long long>(scaled);
    const double rounded = static_cast<double>(whole) / scale;
    if (std::fabs(rounded - value) > 0.00000001)
        refuse("This unit would round the quantity or cost. Choose another unit.");
    return rounded;
}

}  // namespace

double stockItemSizeOf(std::optional<std::string_view> displayName, std::optional<std::string_view> name,
                       std::optional<std::string_view> servingSize, std::optional<std::string_view> stockUnit) {
    static const QRegularExpression sized(
        QStringLiteral(
            R"((\d+(?:[.,]\d+)?)\s*(tbsp|tsp|dozen|slice|scoop|shot|pair|each|unit|units|cup|kg|lb|oz|ml|g|l)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const std::string unit = stockUnit ? unitKey(*stockUnit) : std::string();
    const std::optional<std::string_view> texts[] = {servingSize, name, displayName};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        if (!texts[i]) continue;
        const std::string text = trimmedText(*texts[i]);
        if (text.empty()) continue;
        if (const auto match = sized.match(QString::fromStdString(text)); match.hasMatch()) {
            const auto number = readLenientNumber(commaAsPoint(match.captured(1).toStdString()));
            const auto size = number
                                  ? convertMeasurementQuantity(unitKey(match.captured(2).toStdString()), unit, *number)
                                  : std::nullopt;
            if (size && std::isfinite(*size) && *size > 0) return *size;
        }
        if (i == 0) {
            const auto whole = readLenientNumber(commaAsPoint(text));
            if (whole && std::isfinite(*whole) && *whole > 0) return *whole;
        }
    }
    return 1;
}

StockMeasurementProduct::StockMeasurementProduct(std::optional<std::string> unit, std::optional<double> stockUnitSize,
                                                 std::vector<ProductMeasurementConversion> measurementConversions)
    : unit_(std::move(unit)), stockUnitSize_(stockUnitSize), conversions_(std::move(measurementConversions)) {}

StockMeasurementProduct StockMeasurementProduct::fromJson(const nlohmann::json& map) {
    const auto field = [&](const char* key) -> const nlohmann::json* {
        const auto at = map.find(key);
        return at == map.end() || at->is_null() ? nullptr : &*at;
    };
    const auto* unit = field("unit");
    const auto* size = field("stockUnitSize");
    const auto* conversions = field("measurementConversions");
    if ((unit && !unit->is_string()) || (size && !size->is_number()) || (conversions && !conversions->is_array()))
        throw core::FormatError("Stock measurement fields are malformed.");
    std::vector<ProductMeasurementConversion> read;
    if (conversions) {
        for (const auto& element : *conversions) {
            if (!element.is_object()) throw core::FormatError("Stock measurement fields are malformed.");
            const auto number = [&](const char* key) {
                const auto at = element.find(key);
                return at != element.end() && at->is_number() ? at->get<double>() : 0.0;
            };
            const auto sourceUnit = element.find("sourceUnit");
            read.push_back({number("sourceQuantity"),
                            sourceUnit != element.end() && sourceUnit->is_string() ? sourceUnit->get<std::string>()
                                                                                   : std::string(),
                            number("baseQuantity")});
        }
    }
    return {unit ? std::optional(unit->get<std::string>()) : std::nullopt,
            size ? std::optional(size->get<double>()) : std::nullopt, std::move(read)};
}

std::string StockMeasurementProduct::stockUnit() const {
    const std::string unit = unit_ ? trimmedText(*unit_) : std::string();
    return unit.empty() ? "units" : unit;
}

std::string StockMeasurementProduct::defaultInputUnit() const {
    return stockUnitSize_ ? std::string(kStockUnits) : stockUnit();
}

std::vector<MeasurementOption> StockMeasurementProduct::options() const {
    const std::string own = stockUnit();
    const bool hasUnit = unit_ && !trimmedText(*unit_).empty();
    std::vector<MeasurementOption> options;
    for (auto& group : getProductCompatibleMeasurementGroups(unit_, conversions_, own)) {
        for (auto& option : group.options) {
            if (option.value == own ||
                (hasUnit && convertProductMeasurementQuantity(unit_, conversions_, option.value, 1)))
                options.push_back(std::move(option));
        }
    }
    if (std::none_of(options.begin(), options.end(), [&](const auto& option) { return option.value == own; }))
        options.insert(options.begin(), createCurrentValueOption(own, "Current"));
    if (stockUnitSize_) {
        std::erase_if(options, [](const auto& option) { return option.value == kStockUnits; });
        options.insert(options.begin(), stockUnitsMeasurementOption());
    }
    return options;
}

bool StockMeasurementProduct::offers(std::string_view unit) const {
    const auto all = options();
    return std::any_of(all.begin(), all.end(), [&](const auto& option) { return option.value == unit; });
}

nlohmann::ordered_json StockMeasurementProduct::measurementOf(double entered, std::optional<std::string> enteredExact,
                                                              std::string_view unit) const {
    nlohmann::ordered_json measurement;
    measurement["quantity"] = entered;
    if (enteredExact) measurement["quantityExact"] = *enteredExact;
    measurement["unit"] = std::string(unit);
    measurement["stockUnit"] = unit_ ? nlohmann::ordered_json(*unit_) : nlohmann::ordered_json(nullptr);
    if (stockUnitSize_) measurement["stockUnitSize"] = *stockUnitSize_;
    return measurement;
}

std::optional<StockMeasurementResult> StockMeasurementProduct::parse(std::string_view text, std::string_view unit,
                                                                     double max) const {
    const std::string entry = trimmedText(text);
    if (!isEntry(entry, true) || !offers(unit)) return std::nullopt;
    const auto a = readLenientNumber(commaAsPoint(entry));
    if (!a || !std::isfinite(*a) || std::fabs(*a) > max) return std::nullopt;
    if (stockUnitSize_ && !(std::isfinite(*stockUnitSize_) && *stockUnitSize_ > 0)) return std::nullopt;
    const std::optional<double> d =
        unit == stockUnit() ? a : convertProductMeasurementQuantity(unit_, conversions_, unit, *a);
    std::optional<double> e;
    if (stockUnitSize_ && unit == kStockUnits)
        e = a;
    else if (d)
        e = stockUnitSize_ ? *d / *stockUnitSize_ : *d;
    if (!e || !std::isfinite(*e) || std::fabs(*e) > max) return std::nullopt;
    const double quantity = quantizeStockQuantity(*e);
    if (*e != 0 && quantity == 0) return std::nullopt;
    return StockMeasurementResult{quantity, measurementOf(*a, std::nullopt, unit), std::nullopt};
}

std::optional<StockMeasurementResult> StockMeasurementProduct::parseExact(std::string_view text, std::string_view unit,
                                                                          double max) const {
    const std::string entry = commaAsPoint(trimmedText(text));
    if (!isEntry(entry, false) || !offers(unit) || !std::isfinite(max) || max < 0) return std::nullopt;
    const StockRatio e = *StockRatio::parse(entry);
    if (e.absGreaterThan(StockRatio::ofNumber(std::max(max, kDefaultMax)))) return std::nullopt;
    if (stockUnitSize_ && !(std::isfinite(*stockUnitSize_) && *stockUnitSize_ > 0)) return std::nullopt;
    std::optional<StockRatio> q;
    if (stockUnitSize_ && unit == kStockUnits) {
        q = e;
    } else {
        if (unit == stockUnit()) {
            q = e;
        } else {
            const MeasurementOption* from = getMeasurementOption(unit);
            const MeasurementOption* own = getMeasurementOption(unit_);
            if (!from || !own) return std::nullopt;
            if (from->family == own->family) {
                q = e.multiply(StockRatio::ofNumber(*from->factor)).divide(StockRatio::ofNumber(*own->factor));
            } else {
                for (const auto& conversion : conversions_) {
                    if (!isUsableMeasurementConversion(conversion)) continue;
                    const MeasurementOption* source = getMeasurementOption(conversion.sourceUnit);
                    if (source->family != from->family) continue;
                    q = e.multiply(StockRatio::ofNumber(*from->factor))
                            .multiply(StockRatio::ofNumber(conversion.baseQuantity))
                            .divide(StockRatio::ofNumber(*source->factor))
                            .divide(StockRatio::ofNumber(conversion.sourceQuantity));
                    break;
                }
                if (!q) return std::nullopt;
            }
        }
        if (stockUnitSize_) q = q->divide(StockRatio::ofNumber(*stockUnitSize_));
    }
    const StockTicks ticks = q->stockTicks();
    if (!e.isZero() && ticks == 0) return std::nullopt;
    std::string exact = stockTickText(ticks);
    if (StockRatio::parse(exact)->absGreaterThan(StockRatio::ofNumber(max))) return std::nullopt;
    const double quantity = *readLenientNumber(exact);
    return StockMeasurementResult{
        quantity, measurementOf(*readLenientNumber(entry), stockTickText(e.stockTicks()), unit), std::move(exact)};
}

std::optional<PurchaseMeasurementChange> changePurchaseMeasurement(std::string_view cost,
                                                                   std::string_view stockPerPurchaseUnit,
                                                                   const StockMeasurementProduct& product,
                                                                   std::string_view quantity,
                                                                   std::string_view newUnit) {
    if (!product.unit()) return std::nullopt;
    const auto f = convertProductMeasurementQuantity(product.unit(), product.measurementConversions(), newUnit, 1);
    if (!f) return std::nullopt;
    const auto s = parseStockQuantity(stockPerPurchaseUnit, false, 20);
    const auto q = parseStockQuantity(quantity, true);
    std::optional<double> c;
    const std::string costText = trimmedText(cost);
    if (!costText.empty()) {
        static const QRegularExpression money(QStringLiteral(R"(^\d+(?:[.,]\d{1,2})?$)"));
        // A malformed cost reaches the rounding check as not-a-number and is refused there.
        c = money.match(QString::fromStdString(costText)).hasMatch() ? *readLenientNumber(commaAsPoint(costText))
                                                                     : std::numeric_limits<double>::quiet_NaN();
    }
    if (!s || !q || *f <= 0)
        refuse("Enter the current quantity and stock per purchase unit before changing its measurement.");
    const double newQuantity = exactTo(*q * *s / *f, 12);
    const std::optional<double> newCost = c ? std::optional(exactTo(*c * *f / *s, 2)) : std::nullopt;
    if (*f > 1'000'000 || newQuantity > 1'000'000 || (newCost && (*newCost < 0 || *newCost > 99'999'999.99)))
        refuse("The converted quantity, packaging factor or cost is outside the supported range.");
    return PurchaseMeasurementChange{newCost, *f, newQuantity};
}

}  // namespace norvek::inventory
