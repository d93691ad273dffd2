#pragma once

#include <string>

// A settings snapshot reply with a large, realistic catalogue, the same in every run: both
// catalogue roles with their ten fields, products with names, prices, barcodes, stock levels per
// branch, some with variants whose inventory products carry their own levels, modifier groups,
// combos, price lists and menus whose items hold products. Stock records follow the level rules
// (canonical timestamps, exact texts equal to their numbers), so a complete-reply check accepts
// the data. Both roles list the same products, as the back office sends them, so the JSON-DAG
// form shares them. Plain C++: the benchmark builds it without Qt.
namespace norvek::catalog::testing {

struct CatalogueShape {
    int products = 50'000;
    int branches = 1;
    int everyNthHasVariants = 10;   // that product gets two variants
    int everyNthHasExactStock = 3;  // its levels carry "onHandExact"
    int menus = 20;
    int sectionsPerMenu = 10;
    int itemsPerSection = 10;  // the first products, in order
};

// {"ok":true,"data":{"catalog":{...},"managementCatalog":{...}}}; about 45 MB with the default shape.
std::string generatedCatalogueReply(const CatalogueShape& shape = {});

}  // namespace norvek::catalog::testing
