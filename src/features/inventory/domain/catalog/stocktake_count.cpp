#include "features/inventory/domain/catalog/stocktake_count.h"

#include <cmath>
#include <set>

#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

using Json = nlohmann::ordered_json;

template <class Value>
std::optional<Value> entryOf(const std::map<std::string, std::optional<Value>>& map, const std::string& id) {
    const auto at = map.find(id);
    return at == map.end() ? std::nullopt : at->second;
}

StockTicks ticksOf(double value, const std::optional<std::string>& evidence) {
    return stockQuantityEvidenceTicks(value, evidence ? std::optional<std::string_view>(*evidence) : std::nullopt);
}

Json numberOrNull(std::optional<double> value) { return value ? Json(*value) : Json(nullptr); }

StockTicks combinedTicks(const StocktakeCountBreakdown& count, const StocktakeCountLine& line) {
    StockTicks ticks =
        count.baseCountedQuantity ? ticksOf(*count.baseCountedQuantity, count.baseCountedQuantityExact) : 0;
    for (const auto& variant : line.countVariants) {
        const auto quantity = entryOf(count.countedVariantQuantities, variant.id);
        if (!quantity) continue;
        ticks +=
            stockQuantityMultiplyTicks(ticksOf(*quantity, entryOf(count.countedVariantQuantitiesExact, variant.id)),
                                       stockQuantityEvidenceTicks(variant.stockUnits, std::nullopt));
    }
    return ticks;
}

std::optional<StockTicks> checkedTicks(const StocktakeCountBreakdown& count, const StocktakeCountLine& line) {
    std::vector<double> gathered;
    if (count.baseCountedQuantity) gathered.push_back(*count.baseCountedQuantity);
    for (const auto& [id, quantity] : count.countedVariantQuantities)
        if (quantity) gathered.push_back(*quantity);
    if (gathered.empty()) return std::nullopt;
    for (double value : gathered)
        if (!std::isfinite(value) || value < 0 || value > kLargestEnteredStockQuantity)
            throw StockQuantityStateError("Review the count quantities.");
    const StockTicks ticks = combinedTicks(count, line);
    if (ticks > kLargestRepresentableStockTicks)
        throw StockQuantityStateError("The combined count exceeds the stock quantity limit.");
    return ticks;
}

}  // namespace

StocktakeCountBreakdown StocktakeCountBreakdown::fromLine(const StocktakeCountLine& line) {
    // A line counted without variants keeps its whole count as the base count.
    const bool withoutVariants = line.countedVariantQuantities.empty();
    StocktakeCountBreakdown count;
    count.baseCountedQuantity =
        line.baseCountedQuantity || !withoutVariants ? line.baseCountedQuantity : line.countedQuantity;
    count.baseCountedQuantityExact =
        line.baseCountedQuantityExact || !withoutVariants ? line.baseCountedQuantityExact : line.countedQuantityExact;
    count.countedVariantQuantitiesExact = line.countedVariantQuantitiesExact;
    count.countedVariantQuantities = line.countedVariantQuantities;
    return count;
}

std::optional<double> StocktakeCountBreakdown::total(const StocktakeCountLine& line) const {
    const auto ticks = checkedTicks(*this, line);
    if (!ticks) return std::nullopt;
    return readLenientNumber(stockQuantityTicksText(*ticks));
}

std::optional<std::string> StocktakeCountBreakdown::totalExact(const StocktakeCountLine& line) const {
    const auto ticks = checkedTicks(*this, line);
    if (!ticks) return std::nullopt;
    return stockQuantityTicksText(*ticks);
}

nlohmann::ordered_json StocktakeCountBreakdown::payload(const StocktakeCountLine& line) const {
    const auto offered = [&](const std::string& id) {
        return std::any_of(line.countVariants.begin(), line.countVariants.end(),
                           [&](const auto& variant) { return variant.id == id; });
    };
    bool unavailable = line.hasUnavailableVariantCounts;
    for (const auto& [id, quantity] : countedVariantQuantities) unavailable = unavailable || !offered(id);
    if (unavailable)
        throw StockQuantityStateError(
            "A saved variant is no longer available. Resolve its count in Backoffice before recounting this line.");
    if (line.countVariants.size() > kMostCountVariants)
        throw StockQuantityStateError(
            "This line has more than 100 count variants. Review its configuration in Backoffice.");
    total(line);
    Json out;
    out["baseCountedQuantity"] = numberOrNull(baseCountedQuantity);
    if (baseCountedQuantityExact) out["baseCountedQuantityExact"] = *baseCountedQuantityExact;
    Json variants = Json::array();
    for (const auto& variant : line.countVariants) {
        Json entry;
        entry["variantId"] = variant.id;
        entry["quantity"] = numberOrNull(entryOf(countedVariantQuantities, variant.id));
        if (const auto exact = entryOf(countedVariantQuantitiesExact, variant.id)) entry["quantityExact"] = *exact;
        variants.push_back(std::move(entry));
    }
    out["variantCounts"] = std::move(variants);
    return out;
}

nlohmann::ordered_json StocktakeCountBreakdown::savedFields(const StocktakeCountLine& line) const {
    payload(line);
    const auto t = total(line);
    Json out;
    out["countedQuantity"] = numberOrNull(t);
    if (t) out["countedQuantityExact"] = *totalExact(line);
    out["baseCountedQuantity"] = t ? Json(baseCountedQuantity.value_or(0)) : Json(nullptr);
    if (t) {
        out["baseCountedQuantityExact"] =
            baseCountedQuantityExact
                ? *baseCountedQuantityExact
                : stockQuantityTicksText(stockQuantityEvidenceTicks(baseCountedQuantity.value_or(0), std::nullopt));
    }
    Json variants = Json::array();
    for (const auto& variant : line.countVariants) {
        const double quantity = entryOf(countedVariantQuantities, variant.id).value_or(0);
        if (!(quantity > 0)) continue;
        Json entry;
        entry["variantId"] = variant.id;
        entry["name"] = variant.name;
        entry["quantity"] = quantity;
        if (const auto exact = entryOf(countedVariantQuantitiesExact, variant.id)) entry["quantityExact"] = *exact;
        entry["unitQuantity"] = variant.stockUnits;
        entry["unit"] = line.productUnit ? Json(*line.productUnit) : Json(nullptr);
        entry["totalQuantity"] = quantity * variant.stockUnits;
        variants.push_back(std::move(entry));
    }
    out["countedVariantQuantities"] = std::move(variants);
    return out;
}

bool StocktakeCountBreakdown::sameAs(const StocktakeCountBreakdown& other) const {
    if (baseCountedQuantity != other.baseCountedQuantity) return false;
    if (baseCountedQuantity && ticksOf(*baseCountedQuantity, baseCountedQuantityExact) !=
                                   ticksOf(*other.baseCountedQuantity, other.baseCountedQuantityExact))
        return false;
    std::set<std::string> ids;
    for (const auto& [id, quantity] : countedVariantQuantities) ids.insert(id);
    for (const auto& [id, quantity] : other.countedVariantQuantities) ids.insert(id);
    for (const auto& id : ids) {
        const auto mine = entryOf(countedVariantQuantities, id);
        const auto theirs = entryOf(other.countedVariantQuantities, id);
        if (mine != theirs) return false;
        if (mine && ticksOf(*mine, entryOf(countedVariantQuantitiesExact, id)) !=
                        ticksOf(*theirs, entryOf(other.countedVariantQuantitiesExact, id)))
            return false;
    }
    return true;
}

bool StocktakeCountBreakdown::matchesSaved(const StocktakeCountLine& line) const {
    const auto t = total(line);
    if (t) {
        if (!line.countedQuantity) return false;
        if (ticksOf(*line.countedQuantity, line.countedQuantityExact) != ticksOf(*t, totalExact(line))) return false;
    }
    if (line.countedQuantity != t) return false;
    if (line.baseCountedQuantity != (t ? std::optional(baseCountedQuantity.value_or(0)) : std::nullopt)) return false;
    std::size_t counted = 0;
    for (const auto& [id, quantity] : countedVariantQuantities) {
        if (!(quantity.value_or(0) > 0)) continue;
        ++counted;
        const auto saved = entryOf(line.countedVariantQuantities, id);
        if (saved != quantity) return false;
        if (ticksOf(*quantity, entryOf(countedVariantQuantitiesExact, id)) !=
            ticksOf(*saved, entryOf(line.countedVariantQuantitiesExact, id)))
            return false;
    }
    return counted == line.countedVariantQuantities.size();
}

}  // namespace norvek::inventory
