#include "core/catalog_transport/stock_level_rules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/catalog_transport/catalog_fields.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

bool isCatalogField(std::string_view key) {
    for (auto field : kCatalogFields) {
        if (field == key) return true;
    }
    return false;
}

}  // namespace norvek::catalog

namespace norvek::catalog::stock {

namespace {

constexpr std::string_view kStaticRequired[] = {"id",           "branchId",        "productId", "lowStockThreshold",
                                                "reorderPoint", "reorderQuantity", "createdAt"};
constexpr std::string_view kStaticOptional[] = {"lowStockThresholdExact", "reorderPointExact", "reorderQuantityExact"};
constexpr std::string_view kDynamic[] = {"onHand", "onHandExact", "version", "updatedAt"};
constexpr std::pair<std::string_view, std::string_view> kExactPairs[] = {
    {"lowStockThresholdExact", "lowStockThreshold"},
    {"reorderPointExact", "reorderPoint"},
    {"reorderQuantityExact", "reorderQuantity"},
    {"onHandExact", "onHand"}};
constexpr double kMaxVersion = 9'007'199'254'740'991.0;

template <std::size_t N>
bool among(const std::string_view (&names)[N], std::string_view key) {
    for (auto name : names) {
        if (name == key) return true;
    }
    return false;
}

bool isNullOrFinite(const JsonData& v) { return v.isNull() || (v.isNumber() && std::isfinite(v.asNumber())); }

int digits(std::string_view s, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (s[i] - '0');
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The exact text (a decimal text) read as a number and rounded to a double. A value past the
// double range reads as infinite, so it never equals a finite base; one too small reads as zero.
double valueOfDecimal(const std::string& text) {
    double out = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc::result_out_of_range) return out;
    const bool negative = text.front() == '-';
    const auto digitsAt = text.find_first_not_of('0', negative ? 1 : 0);
    const bool wholePartNonZero = digitsAt != std::string::npos && isDigit(text[digitsAt]);
    const double magnitude = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

JsonMapPtr copyWith(JsonMap& map, const std::vector<std::pair<std::string, JsonData>>& changes) {
    auto out = std::make_shared<PlainJsonMap>();
    for (const auto& key : map.keyList()) {
        JsonData value = map.get(key);
        for (const auto& [changedKey, changedValue] : changes) {
            if (changedKey == key) value = changedValue;
        }
        out->set(key, value);
    }
    return out;
}

JsonListPtr copyListWith(JsonList& list, const std::vector<std::pair<std::size_t, JsonData>>& changes) {
    std::vector<JsonData> values;
    values.reserve(list.length());
    for (std::size_t i = 0; i < list.length(); ++i) values.push_back(list.at(i));
    for (const auto& [i, value] : changes) values[i] = value;
    return PlainJsonList::make(std::move(values));
}

JsonListPtr boundedList(const JsonData& value) {
    if (!value.isList() || value.asList()->length() > kMaxStockList) fail();
    return value.asList();
}

class LevelWalker {
public:
    LevelWalker(const LevelListHandler& handler, std::unordered_set<const JsonMap*>* owners)
        : handler_(handler), owners_(owners) {}

    JsonData role(std::string_view roleName, const JsonData& roleValue) {
        role_ = roleName;
        if (!roleValue.isMap()) fail();
        auto& roleMap = *roleValue.asMap();
        if (roleMap.length() != kCatalogFields.size()) fail();
        for (auto field : kCatalogFields) {
            if (!roleMap.get(field).isList()) fail();
        }
        for (auto field : {"products", "combos", "menus"}) boundedList(roleMap.get(field));

        std::vector<std::pair<std::string, JsonData>> changes;
        auto rootList = boundedList(roleMap.get("inventoryLevels"));
        if (auto replaced = handler_({LevelListKind::root, role_, {}, rootList}))
            changes.emplace_back("inventoryLevels", *replaced);
        note(roleMap);
        for (auto field : {"products", "combos"}) {
            if (auto replaced = productList(*roleMap.get(field).asList())) changes.emplace_back(field, *replaced);
        }
        if (auto replaced = menus(*roleMap.get("menus").asList())) changes.emplace_back("menus", *replaced);
        if (changes.empty()) return roleValue;
        return copyWith(roleMap, changes);
    }

private:
    void note(JsonMap& map) {
        if (owners_) owners_->insert(&map);
    }

    std::optional<JsonData> productList(JsonList& list) {
        std::vector<std::pair<std::size_t, JsonData>> changes;
        for (std::size_t i = 0; i < list.length(); ++i) {
            if (auto replaced = product(list.at(i), true)) changes.emplace_back(i, *replaced);
        }
        if (changes.empty()) return std::nullopt;
        return copyListWith(list, changes);
    }

    std::optional<JsonData> product(const JsonData& value, bool requireLevelsAndVariants) {
        if (!value.isMap()) fail();
        auto& map = *value.asMap();
        const bool hasLevels = map.containsKey("inventoryLevels");
        const bool hasVariants = map.containsKey("variants");
        if (requireLevelsAndVariants && (!hasLevels || !hasVariants)) fail();
        std::vector<std::pair<std::string, JsonData>> changes;
        if (hasLevels) {
            const auto id = map.get("id");
            if (!isIdentifier(id)) fail();
            auto levels = boundedList(map.get("inventoryLevels"));
            note(map);
            if (auto replaced = handler_({LevelListKind::product, role_, id.asString(), levels}))
                changes.emplace_back("inventoryLevels", *replaced);
        }
        if (hasVariants) {
            auto variants = boundedList(map.get("variants"));
            std::vector<std::pair<std::size_t, JsonData>> variantChanges;
            for (std::size_t i = 0; i < variants->length(); ++i) {
                if (auto replaced = variant(variants->at(i))) variantChanges.emplace_back(i, *replaced);
            }
            if (!variantChanges.empty()) changes.emplace_back("variants", copyListWith(*variants, variantChanges));
        }
        if (changes.empty()) return std::nullopt;
        return copyWith(map, changes);
    }

    std::optional<JsonData> variant(const JsonData& value) {
        if (!value.isMap()) fail();
        auto& map = *value.asMap();
        const auto inventoryProduct = map.get("inventoryProduct");
        if (inventoryProduct.isNull()) return std::nullopt;
        if (!inventoryProduct.isMap()) fail();
        auto& owner = *inventoryProduct.asMap();
        const auto id = owner.get("id");
        if (!isIdentifier(id) || !owner.containsKey("inventoryLevels")) fail();
        auto levels = boundedList(owner.get("inventoryLevels"));
        note(owner);
        auto replaced = handler_({LevelListKind::variant, role_, id.asString(), levels});
        if (!replaced) return std::nullopt;
        return copyWith(map, {{"inventoryProduct", copyWith(owner, {{"inventoryLevels", *replaced}})}});
    }

    std::optional<JsonData> menus(JsonList& list) {
        std::vector<std::pair<std::size_t, JsonData>> menuChanges;
        for (std::size_t m = 0; m < list.length(); ++m) {
            const auto menu = list.at(m);
            if (!menu.isMap()) fail();
            if (!menu.asMap()->containsKey("sections")) continue;
            auto sections = boundedList(menu.asMap()->get("sections"));
            std::vector<std::pair<std::size_t, JsonData>> sectionChanges;
            for (std::size_t s = 0; s < sections->length(); ++s) {
                const auto section = sections->at(s);
                if (!section.isMap()) fail();
                if (!section.asMap()->containsKey("items")) continue;
                auto items = boundedList(section.asMap()->get("items"));
                std::vector<std::pair<std::size_t, JsonData>> itemChanges;
                for (std::size_t i = 0; i < items->length(); ++i) {
                    const auto item = items->at(i);
                    if (!item.isMap()) fail();
                    const auto itemProduct = item.asMap()->get("product");
                    if (itemProduct.isNull()) continue;
                    if (auto replaced = product(itemProduct, false))
                        itemChanges.emplace_back(i, copyWith(*item.asMap(), {{"product", *replaced}}));
                }
                if (!itemChanges.empty())
                    sectionChanges.emplace_back(
                        s, copyWith(*section.asMap(), {{"items", copyListWith(*items, itemChanges)}}));
            }
            if (!sectionChanges.empty())
                menuChanges.emplace_back(
                    m, copyWith(*menu.asMap(), {{"sections", copyListWith(*sections, sectionChanges)}}));
        }
        if (menuChanges.empty()) return std::nullopt;
        return copyListWith(list, menuChanges);
    }

    const LevelListHandler& handler_;
    std::unordered_set<const JsonMap*>* owners_;
    std::string_view role_;
};

}  // namespace

void fail() { throw core::FormatError(std::string(kInvalidStock)); }

bool isIdentifier(const JsonData& value) {
    if (!value.isString()) return false;
    const auto units = utf16Length(value.asString());
    return units >= 1 && units <= 512;
}

bool isCanonicalTimestamp(const JsonData& value) {
    if (!value.isString()) return false;
    const std::string_view s = value.asString();
    // YYYY-MM-DDTHH:MM:SS.mmmZ
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (s.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (kShape[i] == 'd' ? (s[i] < '0' || s[i] > '9') : s[i] != kShape[i]) return false;
    }
    const int year = digits(s, 0, 4), month = digits(s, 5, 2), day = digits(s, 8, 2);
    const int hour = digits(s, 11, 2), minute = digits(s, 14, 2), second = digits(s, 17, 2);
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool isDecimalText(const JsonData& value) {
    // A plain scan: a pattern matcher recurses per character and a long text overflows the stack.
    if (!value.isString()) return false;
    const std::string_view s = value.asString();
    std::size_t i = s.starts_with('-') ? 1 : 0;
    const auto digitRun = [&] {
        const auto start = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        return i > start;
    };
    if (!digitRun()) return false;
    if (i == s.size()) return true;
    if (s[i] != '.') return false;
    ++i;
    return digitRun() && i == s.size();
}

int compareUtf16(std::string_view a, std::string_view b) {
    // UTF-8 byte order equals code point order; UTF-16 order differs only where a supplementary
    // character (surrogates D800-DFFF) meets a character from E000 to FFFF.
    auto unitsOf = [](std::string_view s) {
        std::u16string out;
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            std::uint32_t cp;
            int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
            ++i;
            for (int k = 0; k < extra && i < s.size(); ++k, ++i)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
            if (cp >= 0x10000) {
                cp -= 0x10000;
                out += static_cast<char16_t>(0xD800 + (cp >> 10));
                out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
            } else {
                out += static_cast<char16_t>(cp);
            }
        }
        return out;
    };
    return unitsOf(a).compare(unitsOf(b));
}

void checkLevel(const JsonData& record, const std::string& branchId, LevelCheck check) {
    if (!record.isMap()) fail();
    auto& level = *record.asMap();
    for (const auto& key : level.keyList()) {
        const bool allowed = among(kStaticRequired, key) || among(kStaticOptional, key) ||
                             (check == LevelCheck::full && among(kDynamic, key));
        if (!allowed) fail();
    }
    for (auto key : kStaticRequired) {
        if (!level.containsKey(key)) fail();
    }
    const auto branch = level.get("branchId");
    if (!isIdentifier(level.get("id")) || !branch.isString() || branch.asString() != branchId ||
        !isIdentifier(level.get("productId")) || !isCanonicalTimestamp(level.get("createdAt")))
        fail();
    for (auto key : {"lowStockThreshold", "reorderPoint", "reorderQuantity"}) {
        if (!isNullOrFinite(level.get(key))) fail();
    }
    for (const auto& [exactKey, baseKey] : kExactPairs) {
        if (!level.containsKey(exactKey)) continue;
        const auto exact = level.get(exactKey);
        const auto base = level.get(baseKey);
        if (!isDecimalText(exact) || !base.isNumber() || !std::isfinite(base.asNumber())) fail();
        if (valueOfDecimal(exact.asString()) != base.asNumber()) fail();
    }
    if (check == LevelCheck::full) {
        const auto onHand = level.get("onHand");
        const auto version = level.get("version");
        if (!onHand.isNumber() || !std::isfinite(onHand.asNumber()) || !isCanonicalTimestamp(level.get("updatedAt")))
            fail();
        if (!version.isNumber()) fail();
        const double v = version.asNumber();
        if (!std::isfinite(v) || v < 0 || v > kMaxVersion || std::floor(v) != v) fail();
    }
}

JsonMapPtr walkLevels(JsonMap& catalogue, const LevelListHandler& handler,
                      std::unordered_set<const JsonMap*>* handledOwners) {
    LevelWalker walker(handler, handledOwners);
    auto out = std::make_shared<PlainJsonMap>();
    for (auto role : kCatalogRoles) out->set(std::string(role), walker.role(role, catalogue.get(role)));
    return out;
}

}  // namespace norvek::catalog::stock
