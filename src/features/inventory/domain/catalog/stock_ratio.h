#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {

// An exact rational quantity for unit conversion. Never reduced: compared by cross-multiplication
// and only ever brought to ticks.
class StockRatio {
public:
    StockRatio(mpz_class numerator, mpz_class denominator);

    // Any decimal text with an optional sign, point and exponent; none for anything else.
    static std::optional<StockRatio> parse(std::string_view text);
    // The exact value of the number's shortest decimal text (28.3495 is 283495/10000).
    static StockRatio ofNumber(double value);

    const mpz_class& numerator() const { return numerator_; }
    const mpz_class& denominator() const { return denominator_; }

    StockRatio multiply(const StockRatio& other) const;
    StockRatio divide(const StockRatio& other) const;
    bool absGreaterThan(const StockRatio& other) const;
    bool isZero() const { return numerator_ == 0; }
    // Rounded to the nearest tick, halves away from zero.
    StockTicks stockTicks() const;

private:
    mpz_class numerator_;
    mpz_class denominator_;
};

}  // namespace norvek::inventory
