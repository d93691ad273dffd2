#include "features/inventory/domain/catalog/inventory_count_pack.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "features/inventory/domain/catalog/product_measurements.h"
#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

std::string sizeText(double size) {
    if (std::trunc(size) == size) {
        std::array<char, 400> buffer{};
        return {buffer.data(),
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), size, std::chars_format::fixed, 0).ptr};
    }
    return shortestNumberText(size);
}

bool isDecimalCount(std::string_view text) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos) return false;
    if (point == std::string_view::npos) return true;
    const std::string_view fraction = text.substr(point + 1);
    return !fraction.empty() && fraction.size() <= std::size_t(kStockDecimalPlaces) &&
           fraction.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<long long> integerOf(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string jsonValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_float()) return shortestNumberText(value.get<double>());
    return value.dump();
}

std::vector<InventoryCountPack> InventoryCountPack::fromSupplierLinks(const nlohmann::json& links) {
    std::vector<InventoryCountPack> packs;
    if (!links.is_array()) return packs;
    for (const auto& link : links) {
        if (!link.is_object()) continue;
        const auto unit = link.find("purchaseUnit");
        const std::string name = unit != link.end() && unit->is_string() ? trimmedText(unit->get<std::string>()) : "";
        const auto quantity = link.find("purchaseQuantity");
        const std::optional<double> size =
            readLenientNumber(quantity == link.end() ? "null" : jsonValueText(*quantity));
        // A pack of one is no pack.
        if (name.empty() || !size || !std::isfinite(*size) || *size <= 1 || *size > kLargestEnteredStockQuantity)
            continue;
        InventoryCountPack pack{lowerText(name) + ":" + sizeText(*size), name, *size};
        const bool seen = std::any_of(packs.begin(), packs.end(), [&](const auto& p) { return p.id == pack.id; });
        if (!seen) packs.push_back(std::move(pack));
    }
    return packs;
}

std::vector<InventoryCountPack> InventoryCountPack::fromJsonList(const nlohmann::json& value) {
    if (!value.is_array()) return {};
    nlohmann::json links = nlohmann::json::array();
    for (const auto& element : value) {
        if (!element.is_object()) continue;
        nlohmann::json link = nlohmann::json::object();
        // The stored id is rebuilt, never trusted.
        if (element.contains("name")) link["purchaseUnit"] = element["name"];
        if (element.contains("units")) link["purchaseQuantity"] = element["units"];
        links.push_back(std::move(link));
    }
    return fromSupplierLinks(links);
}

nlohmann::ordered_json InventoryCountPack::toJson() const {
    nlohmann::ordered_json out;
    out["id"] = id;
    out["name"] = name;
    out["units"] = units;
    return out;
}

std::optional<std::string> InventoryCountPack::addToCountExact(std::string_view current, std::string_view packs) const {
    std::string count = trimmedText(current);
    std::replace(count.begin(), count.end(), ',', '.');
    const std::optional<double> value = count.empty() ? std::optional<double>(0) : readLenientNumber(count);
    const auto n = integerOf(trimmedText(packs));
    if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
    if (!count.empty() && !isDecimalCount(count)) return std::nullopt;
    if (!n || *n < 1 || *n > 1'000'000 || !std::isfinite(units) || units <= 0) return std::nullopt;
    const StockTicks total = stockQuantityEvidenceTicks(*value, count.empty() ? "0" : std::string_view(count)) +
                             StockTicks{*n} * stockQuantityEvidenceTicks(units, std::nullopt);
    if (total > kLargestExactProductTicks) return std::nullopt;
    return stockQuantityTicksText(total);
}

}  // namespace norvek::inventory
