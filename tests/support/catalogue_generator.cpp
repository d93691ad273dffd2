#include "support/catalogue_generator.h"

#include <string_view>

namespace norvek::catalog::testing {

namespace {

constexpr std::string_view kCreatedAt = "2024-05-01T09:30:00.000Z";
constexpr std::string_view kUpdatedAt = "2024-05-02T10:00:00.000Z";
constexpr const char* kWords[] = {"Roast", "Flat",  "Oat",  "Iced",      "Spiced",  "Double", "Garden", "Smoked",
                                  "Lemon", "Honey", "Dark", "Sparkling", "Classic", "Mini",   "Family", "Crisp"};
constexpr const char* kNouns[] = {"coffee", "tea",  "muffin", "wrap",  "salad", "juice",  "bagel", "toastie",
                                  "soup",   "cake", "cookie", "latte", "water", "burger", "pie",   "shake"};
constexpr int kCategories = 120;
constexpr int kModifierGroups = 40;
constexpr int kModifiersPerGroup = 5;

class Writer {
public:
    explicit Writer(const CatalogueShape& shape) : shape_(shape) {
        out_.reserve(static_cast<std::size_t>(shape.products) * 1000 + 65536);
    }

    std::string reply() && {
        out_ += R"({"ok":true,"data":{"catalog":)";
        role();
        out_ += R"(,"managementCatalog":)";
        role();
        out_ += "}}";
        return std::move(out_);
    }

private:
    void text(std::string_view s) {
        out_ += '"';
        out_ += s;
        out_ += '"';
    }
    void key(std::string_view k) {
        text(k);
        out_ += ':';
    }
    void number(long n) { out_ += std::to_string(n); }
    // A price with cents, as the back office writes it.
    void price(long cents) {
        number(cents / 100);
        out_ += '.';
        out_ += static_cast<char>('0' + cents % 100 / 10);
        out_ += static_cast<char>('0' + cents % 10);
    }
    template <class Each>
    void list(int count, Each each) {
        out_ += '[';
        for (int i = 0; i < count; ++i) {
            if (i) out_ += ',';
            each(i);
        }
        out_ += ']';
    }

    void role() {
        out_ += '{';
        key("categories");
        list(kCategories, [&](int c) { category(c); });
        out_ += ',';
        key("prepStations");
        list(8, [&](int s) {
            out_ += R"({"id":"station-)" + std::to_string(s) + R"(","name":"Station )" + std::to_string(s) + "\"}";
        });
        out_ += ',';
        key("menus");
        list(shape_.menus, [&](int m) { menu(m); });
        out_ += ',';
        key("suppliers");
        list(50, [&](int s) {
            out_ += R"({"id":"supplier-)" + std::to_string(s) + R"(","name":"Supplier )" + std::to_string(s) +
                    R"(","leadTimeDays":)" + std::to_string(1 + s % 9) + "}";
        });
        out_ += ',';
        key("modifierGroups");
        list(kModifierGroups, [&](int g) { modifierGroup(g); });
        out_ += ',';
        key("products");
        list(shape_.products, [&](int p) { product(p); });
        out_ += ',';
        key("combos");
        list(shape_.products / 100, [&](int c) { combo(c); });
        out_ += ',';
        key("priceLists");
        list(5, [&](int l) { priceList(l); });
        out_ += ',';
        key("wholesaleAccounts");
        list(20, [&](int a) {
            out_ += R"({"id":"account-)" + std::to_string(a) + R"(","name":"Account )" + std::to_string(a) +
                    R"(","priceListId":"list-)" + std::to_string(a % 5) + "\"}";
        });
        out_ += ',';
        key("inventoryLevels");
        out_ += "[]}";
    }

    void category(int c) {
        out_ += R"({"id":"cat-)" + std::to_string(c) + R"(","name":")" + kWords[c % 16] + " " + kNouns[c / 16 % 16] +
                R"(","parentId":)" + (c < 12 ? std::string("null") : "\"cat-" + std::to_string(c % 12) + "\"") +
                R"(,"position":)" + std::to_string(c) + "}";
    }

    void modifierGroup(int g) {
        out_ += R"({"id":"mod-)" + std::to_string(g) + R"(","name":"Choice )" + std::to_string(g) +
                R"(","minSelected":0,"maxSelected":)" + std::to_string(1 + g % 3) + R"(,"modifiers":)";
        list(kModifiersPerGroup, [&](int m) {
            out_ += R"({"id":"mod-)" + std::to_string(g) + "-" + std::to_string(m) + R"(","name":")" + kWords[m] +
                    R"(","price":)";
            price(m * 50);
            out_ += '}';
        });
        out_ += '}';
    }

    void level(std::string_view idPrefix, const std::string& owner, int seed, int branch) {
        const int onHand = (seed * 7 + branch * 13) % 400;
        const std::string exact = std::to_string(onHand) + ".50";
        out_ += R"({"id":")";
        out_ += idPrefix;
        out_ += owner + "-" + std::to_string(branch) + R"(","branchId":"branch-)" + std::to_string(branch) +
                R"(","productId":")" + owner + R"(","lowStockThreshold":5,"reorderPoint":10,"reorderQuantity":24,)";
        key("createdAt");
        text(kCreatedAt);
        out_ += R"(,"onHand":)" + exact.substr(0, exact.size() - 1);
        if (seed % shape_.everyNthHasExactStock == 0) out_ += R"(,"onHandExact":")" + exact + "\"";
        out_ += R"(,"version":)" + std::to_string(1 + seed % 5) + ",";
        key("updatedAt");
        text(kUpdatedAt);
        out_ += '}';
    }

    void levels(std::string_view idPrefix, const std::string& owner, int seed) {
        list(shape_.branches, [&](int b) { level(idPrefix, owner, seed, b); });
    }

    void variant(int p, int v) {
        const auto owner = "inv-" + std::to_string(p) + "-" + std::to_string(v);
        out_ += R"({"id":"var-)" + std::to_string(p) + "-" + std::to_string(v) + R"(","name":")" +
                (v ? "Large" : "Regular") + R"(","priceDelta":)";
        price(v * 150);
        out_ += R"(,"inventoryProduct":{"id":")" + owner + R"(","sku":"SKU-)" + std::to_string(p) + "-" +
                std::to_string(v) + R"(","inventoryLevels":)";
        levels("lvl-", owner, p + v);
        out_ += "}}";
    }

    void product(int p) {
        const auto id = "prod-" + std::to_string(p);
        out_ += R"({"id":")" + id + R"(","name":")" + kWords[p % 16] + " " + kNouns[p / 16 % 16] + " no. " +
                std::to_string(p) + R"(","sku":"SKU-)" + std::to_string(p) + R"(","barcode":"600)" +
                std::to_string(1'000'000'000 + p) + R"(","price":)";
        price(500 + (p * 37) % 9000);
        out_ += R"(,"categoryId":"cat-)" + std::to_string(p % kCategories) +
                R"(","taxRate":15,"active":true,"trackStock":true,"modifierGroupIds":)";
        list(2, [&](int g) { out_ += "\"mod-" + std::to_string((p + g * 7) % kModifierGroups) + "\""; });
        out_ += ',';
        key("inventoryLevels");
        levels("lvl-", id, p);
        out_ += ',';
        key("variants");
        list(p % shape_.everyNthHasVariants == 0 ? 2 : 0, [&](int v) { variant(p, v); });
        out_ += '}';
    }

    void combo(int c) {
        out_ +=
            R"({"id":"combo-)" + std::to_string(c) + R"(","name":"Meal deal )" + std::to_string(c) + R"(","price":)";
        price(4900 + c * 10);
        out_ += R"(,"productIds":["prod-)" + std::to_string(c) + R"(","prod-)" + std::to_string(c + 1) +
                R"("],"inventoryLevels":[],"variants":[]})";
    }

    void priceList(int l) {
        out_ +=
            R"({"id":"list-)" + std::to_string(l) + R"(","name":"Price list )" + std::to_string(l) + R"(","entries":)";
        list(200, [&](int e) {
            out_ += R"({"productId":"prod-)" + std::to_string(e * 13 % (shape_.products ? shape_.products : 1)) +
                    R"(","price":)";
            price(450 + e * 3 + l);
            out_ += '}';
        });
        out_ += '}';
    }

    void menu(int m) {
        out_ += R"({"id":"menu-)" + std::to_string(m) + R"(","name":"Menu )" + std::to_string(m) + R"(","sections":)";
        list(shape_.sectionsPerMenu, [&](int s) {
            out_ += R"({"id":"section-)" + std::to_string(m) + "-" + std::to_string(s) + R"(","name":"Section )" +
                    std::to_string(s) + R"(","items":)";
            list(shape_.itemsPerSection, [&](int i) {
                const int p = (m * shape_.sectionsPerMenu + s) * shape_.itemsPerSection + i;
                out_ +=
                    R"({"id":"item-)" + std::to_string(p) + R"(","position":)" + std::to_string(i) + R"(,"product":)";
                if (p < shape_.products)
                    product(p);
                else
                    out_ += "null";
                out_ += '}';
            });
            out_ += '}';
        });
        out_ += '}';
    }

    const CatalogueShape& shape_;
    std::string out_;
};

}  // namespace

std::string generatedCatalogueReply(const CatalogueShape& shape) { return Writer(shape).reply(); }

}  // namespace norvek::catalog::testing
