#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace norvek::inventory {

// A figure as the screens hand it over: absent, a number, or the text typed or stored.
using PackagingValue = std::variant<std::monostate, double, std::string>;

// How many stock units one purchase unit holds and how big one stock unit is, worded for the
// purchasing screens.
class InventoryPackaging {
public:
    InventoryPackaging(std::optional<std::string_view> stockUnit, const PackagingValue& stockUnitSize,
                       std::optional<std::string_view> purchaseUnit = std::nullopt,
                       const PackagingValue& stockUnitsPerPurchaseUnit = {});

    const std::string& purchaseUnit() const { return purchaseUnit_; }
    double stockUnitsPerPurchaseUnit() const { return stockUnitsPerPurchaseUnit_; }
    double stockUnitSize() const { return stockUnitSize_; }
    const std::string& stockUnit() const { return stockUnit_; }

    bool isPackaged() const;
    std::string relationshipLabel() const;            // 1 case = 24 × 330 ml = 7.92 l
    std::string receiptLabel(double quantity) const;  // Receive 2 cases → 48 stock units · 15.84 l total

    // Wording helpers the stock screens share.
    static std::string number(double value);  // three decimals at most, whole values without a point
    static std::string measurement(std::string_view unit, double value);
    static std::string pluralUnit(std::string_view unit, double count);
    // A finite figure above 0, else 1.
    static double positive(const PackagingValue& value);

private:
    std::string purchaseUnit_;
    double stockUnitsPerPurchaseUnit_ = 1;
    double stockUnitSize_ = 1;
    std::string stockUnit_;
};

}  // namespace norvek::inventory
