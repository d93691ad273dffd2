#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/catalog_transport/json_data.h"

// Rules shared by the stock overlay, the static stock of a definition and the legacy stock check.
namespace norvek::catalog::stock {

inline constexpr std::string_view kInvalidStock = "Invalid v3 stock overlay; complete recovery required.";
inline constexpr std::size_t kMaxStockList = 25'000;

[[noreturn]] void fail();

// A text of 1 to 512 UTF-16 code units.
bool isIdentifier(const JsonData& value);
// A UTC instant written exactly as 2024-05-01T09:30:00.000Z (a real calendar date and time).
bool isCanonicalTimestamp(const JsonData& value);
// -?digits with an optional fraction.
bool isDecimalText(const JsonData& value);
// Orders texts by UTF-16 code units.
int compareUtf16(std::string_view a, std::string_view b);

enum class LevelCheck { staticOnly, full };
// Fails unless the record is a level of the branch with only the allowed members.
void checkLevel(const JsonData& record, const std::string& branchId, LevelCheck check);

// Which level list a handler is given: a role's root list, or one bound to a product or variant id.
enum class LevelListKind { root, product, variant };
struct LevelList {
    LevelListKind kind;
    std::string_view role;
    std::string boundId;  // empty for a root list
    JsonListPtr list;
};
// Returns the list to put in place, or nothing to keep it.
using LevelListHandler = std::function<std::optional<JsonData>(const LevelList&)>;

// Walks every level list of the catalogue's two roles and returns a new catalogue
// {"catalog", "managementCatalog"} with the handled lists in place; maps on the way to a changed
// list are copied, everything else is shared. `handledOwners`, when given, receives the maps
// whose "inventoryLevels" member the walk handled.
JsonMapPtr walkLevels(JsonMap& catalogue, const LevelListHandler& handler,
                      std::unordered_set<const JsonMap*>* handledOwners = nullptr);

}  // namespace norvek::catalog::stock
