#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/pos_exception.h"

namespace norvek::inventory {

// A whole number of ticks; one stock unit is 10^12 ticks. 128 bits hold every product of two
// counts within the stock limits (below 10^36) before it is scaled back.
using StockTicks = __int128;

inline constexpr StockTicks kTicksPerStockUnit = 1'000'000'000'000;
inline constexpr int kStockDecimalPlaces = 12;
inline constexpr double kLargestEnteredStockQuantity = 1'000'000;
inline constexpr StockTicks kLargestExactProductTicks = kTicksPerStockUnit * 1'000'000;
inline constexpr StockTicks kLargestRepresentableStockTicks = StockTicks{9'999'999'999} * 1'000'000'000;

// Raised with the sentence the stock screens show beside the quantity.
class StockQuantityStateError : public core::PosException {
public:
    using core::PosException::PosException;
};

// A number as D x 10^-S, read from its shortest decimal text (100.0 gives 1000 and 1).
struct DecimalParts {
    __int128 digits = 0;
    int scale = 0;
    bool operator==(const DecimalParts&) const = default;
};

std::string stockQuantityTicksText(StockTicks ticks);
// The same text built from the zero-padded digits; the measurement parser writes through it.
std::string stockTickText(StockTicks ticks);

// The evidence text decides the ticks; without one the value's twelve-decimal form does.
StockTicks stockQuantityEvidenceTicks(double value, std::optional<std::string_view> evidence);
StockTicks stockQuantityMultiplyTicks(StockTicks a, StockTicks b);
double quantizeStockQuantity(double value);
DecimalParts decimalParts(double value);
StockTicks quantizedStock(__int128 digits, int scale);

std::optional<double> parseStockQuantity(std::string_view text, bool allowZero = false,
                                         int decimalPlaces = kStockDecimalPlaces);

std::optional<StockTicks> stockQuantityProduct(double a, double b);
std::optional<double> exactStockQuantityProduct(double a, double b);
bool isStockQuantityProductRepresentable(double a, double b);

struct ExactStockProduct {
    std::string text;
    double value = 0;
    bool operator==(const ExactStockProduct&) const = default;
};
// For two typed factors (batches times yield): the product of their exact texts.
std::optional<ExactStockProduct> exactStockQuantityEvidenceProduct(std::string_view a, std::string_view b);

// The platform's lenient reading: surrounding spaces, a sign and an exponent are allowed.
std::optional<double> readLenientNumber(std::string_view text);
// The shortest text that reads back as the value, ".0" on whole values, exponents outside 1e-6..1e21.
std::string shortestNumberText(double value);

}  // namespace norvek::inventory
