#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/inventory/domain/catalog/stocktake_count_variant.h"

namespace norvek::inventory {

// What a count reads of its stocktake line: the variants it can count and the count as saved.
struct StocktakeCountLine {
    std::vector<StocktakeCountVariant> countVariants;
    std::optional<double> countedQuantity;
    std::optional<std::string> countedQuantityExact;
    std::optional<double> baseCountedQuantity;
    std::optional<std::string> baseCountedQuantityExact;
    std::map<std::string, std::optional<double>> countedVariantQuantities;
    std::map<std::string, std::optional<std::string>> countedVariantQuantitiesExact;
    std::optional<std::string> productUnit;
    bool hasUnavailableVariantCounts = false;
};

// One count of a line: loose stock plus whole variants, each with its exact evidence text.
// The operations raise StockQuantityStateError with the sentence the line shows.
struct StocktakeCountBreakdown {
    static constexpr std::size_t kMostCountVariants = 100;

    std::optional<double> baseCountedQuantity;
    std::optional<std::string> baseCountedQuantityExact;
    std::map<std::string, std::optional<std::string>> countedVariantQuantitiesExact;
    std::map<std::string, std::optional<double>> countedVariantQuantities;

    static StocktakeCountBreakdown fromLine(const StocktakeCountLine& line);

    std::optional<double> total(const StocktakeCountLine& line) const;
    std::optional<std::string> totalExact(const StocktakeCountLine& line) const;
    nlohmann::ordered_json payload(const StocktakeCountLine& line) const;
    nlohmann::ordered_json savedFields(const StocktakeCountLine& line) const;
    bool sameAs(const StocktakeCountBreakdown& other) const;
    bool matchesSaved(const StocktakeCountLine& line) const;
};

}  // namespace norvek::inventory
