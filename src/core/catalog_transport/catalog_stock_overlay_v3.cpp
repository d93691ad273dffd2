#include "core/catalog_transport/catalog_stock_overlay_v3.h"

#include <cmath>
#include <unordered_set>

#include "core/catalog_transport/catalog_fields.h"
#include "core/catalog_transport/stock_level_rules.h"
#include "core/formatting/json_number.h"

namespace norvek::catalog {

namespace {

constexpr std::size_t kOverlayWireBound = 67'108'864;

// Counts the UTF-8 bytes of the value's JSON text and stops as soon as the bound is passed.
class WireCounter {
public:
    void add(const JsonData& value) {
        if (value.isMap()) {
            auto& map = *value.asMap();
            bytes(2 + (map.length() ? map.length() - 1 : 0));
            for (const auto& key : map.keyList()) {
                text(key);
                bytes(1);
                add(map.get(key));
            }
        } else if (value.isList()) {
            auto& list = *value.asList();
            bytes(2 + (list.length() ? list.length() - 1 : 0));
            for (std::size_t i = 0; i < list.length(); ++i) add(list.at(i));
        } else if (value.isNull()) {
            bytes(4);
        } else if (value.isBool()) {
            bytes(value.asBool() ? 4 : 5);
        } else if (value.isInt()) {
            bytes(core::jsonNumberText(value.asInt()).size());
        } else if (value.isDouble()) {
            const double d = std::get<double>(value.variant());
            if (!std::isfinite(d)) stock::fail();  // cannot be encoded
            bytes(core::jsonNumberText(d).size());
        } else {
            text(value.asString());
        }
    }

private:
    void text(const std::string& s) {
        std::size_t n = 2;
        for (unsigned char c : s)
            n += c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t' ? 2
                 : c < 0x20                                                                             ? 6
                                                                                                        : 1;
        bytes(n);
    }
    void bytes(std::size_t n) {
        count_ += n;
        if (count_ > kOverlayWireBound) stock::fail();
    }
    std::size_t count_ = 0;
};

void requireOnHand(const JsonData& levels) {
    if (!levels.isList()) return;
    auto& list = *levels.asList();
    for (std::size_t i = 0; i < list.length(); ++i) {
        const auto level = list.at(i);
        if (level.isMap() && !level.asMap()->containsKey("onHand")) stock::fail();
    }
}

void legacyProduct(const JsonData& product) {
    if (!product.isMap()) return;
    requireOnHand(product.asMap()->get("inventoryLevels"));
    const auto variants = product.asMap()->get("variants");
    if (!variants.isList()) return;
    for (std::size_t i = 0; i < variants.asList()->length(); ++i) {
        const auto variant = variants.asList()->at(i);
        if (!variant.isMap()) continue;
        const auto inventoryProduct = variant.asMap()->get("inventoryProduct");
        if (inventoryProduct.isMap()) requireOnHand(inventoryProduct.asMap()->get("inventoryLevels"));
    }
}

template <class Each>
void eachMapOf(const JsonData& list, Each each) {
    if (!list.isList()) return;
    for (std::size_t i = 0; i < list.asList()->length(); ++i) {
        const auto entry = list.asList()->at(i);
        if (entry.isMap()) each(entry);
    }
}

}  // namespace

CatalogStockOverlayV3 CatalogStockOverlayV3::parse(const JsonData& value, const std::string& branchId) {
    using namespace stock;
    if (!value.isMap()) fail();
    auto& overlay = *value.asMap();
    const auto rootOrder = overlay.get("rootOrder");
    if (!rootOrder.isMap()) fail();
    const auto format = overlay.get("format");
    const auto version = overlay.get("version");
    const auto branch = overlay.get("branchId");
    if (overlay.length() != 5 || !format.isString() || format.asString() != "norvek-catalog-stock" ||
        !version.isInt() || version.asInt() != 1 || !isIdentifier(branch) || branch.asString() != branchId)
        fail();
    auto& order = *rootOrder.asMap();
    if (order.length() != 2 || !order.containsKey("catalog") || !order.containsKey("managementCatalog")) fail();

    WireCounter().add(value);

    const auto rows = overlay.get("rows");
    if (!rows.isList() || rows.asList()->length() > kMaxStockList) fail();
    CatalogStockOverlayV3 out;
    out.branchId_ = branchId;
    std::unordered_set<std::string> products;
    auto& rowList = *rows.asList();
    for (std::size_t i = 0; i < rowList.length(); ++i) {
        const auto record = rowList.at(i);
        checkLevel(record, branchId, LevelCheck::full);
        auto& level = *record.asMap();
        const auto id = level.get("id").asString();
        if (out.rows_.contains(id) || !products.insert(level.get("productId").asString()).second) fail();
        Row row;
        for (const auto& key : level.keyList()) row.emplace_back(key, level.get(key));
        out.rows_.emplace(id, std::move(row));
        out.rowIds_.push_back(id);
    }
    for (auto role : kCatalogRoles) {
        const auto ids = order.get(role);
        if (!ids.isList() || ids.asList()->length() > kMaxStockList) fail();
        std::unordered_set<std::string> seen;
        std::vector<std::string> list;
        for (std::size_t i = 0; i < ids.asList()->length(); ++i) {
            const auto id = ids.asList()->at(i);
            if (!isIdentifier(id) || !out.rows_.contains(id.asString()) || !seen.insert(id.asString()).second) fail();
            list.push_back(id.asString());
        }
        out.rootOrder_.emplace(std::string(role), std::move(list));
    }
    return out;
}

const CatalogStockOverlayV3::Row* CatalogStockOverlayV3::row(const std::string& id) const {
    auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : &it->second;
}

const std::vector<std::string>& CatalogStockOverlayV3::rootOrder(std::string_view role) const {
    static const std::vector<std::string> kNone;
    auto it = rootOrder_.find(role);
    return it == rootOrder_.end() ? kNone : it->second;
}

void validateLegacyStockV3(const JsonData& data) {
    if (!data.isMap()) stock::fail();
    for (auto roleName : kCatalogRoles) {
        const auto role = data.asMap()->get(roleName);
        if (!role.isMap()) stock::fail();
        auto& roleMap = *role.asMap();
        for (auto field : kCatalogFields) {
            if (!roleMap.get(field).isList()) stock::fail();
        }
        requireOnHand(roleMap.get("inventoryLevels"));
        for (auto field : {"products", "combos"}) eachMapOf(roleMap.get(field), legacyProduct);
        eachMapOf(roleMap.get("menus"), [](const JsonData& menu) {
            eachMapOf(menu.asMap()->get("sections"), [](const JsonData& section) {
                eachMapOf(section.asMap()->get("items"),
                          [](const JsonData& item) { legacyProduct(item.asMap()->get("product")); });
            });
        });
    }
}

}  // namespace norvek::catalog
