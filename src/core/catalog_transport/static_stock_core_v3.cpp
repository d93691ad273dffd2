#include "core/catalog_transport/static_stock_core_v3.h"

#include <unordered_set>

#include "core/catalog_transport/lazy_graph.h"
#include "core/catalog_transport/stock_level_rules.h"

namespace norvek::catalog {

namespace {

using namespace stock;

constexpr std::size_t kMaxAuditVisits = 500'000;
constexpr int kMaxAuditDepth = 128;
constexpr std::string_view kDynamicMembers[] = {"onHand", "onHandExact", "version", "updatedAt"};

JsonMap& rootMapOf(const JsonData& root) {
    if (!root.isMap()) fail();
    return *root.asMap();
}

class Audit {
public:
    explicit Audit(const std::unordered_set<const JsonMap*>& handled) : handled_(handled) {}

    void visit(const JsonData& value, int depth) {
        if (value.isScalar()) return;
        if (++visits_ > kMaxAuditVisits || depth > kMaxAuditDepth) fail();
        const void* identity = value.isMap() ? static_cast<const void*>(value.asMap().get()) : value.asList().get();
        if (!open_.insert(identity).second) fail();  // contains itself
        if (value.isMap()) {
            auto& map = *value.asMap();
            if (map.containsKey("inventoryLevels") && !handled_.contains(&map)) fail();
            for (const auto& key : map.keyList()) visit(map.get(key), depth + 1);
        } else {
            auto& list = *value.asList();
            if (list.length() > kMaxStockList) fail();
            for (std::size_t i = 0; i < list.length(); ++i) visit(list.at(i), depth + 1);
        }
        open_.erase(identity);
    }

private:
    const std::unordered_set<const JsonMap*>& handled_;
    std::unordered_set<const void*> open_;
    std::size_t visits_ = 0;
};

}  // namespace

StaticStockCoreV3::StaticStockCoreV3(ValidatedGraph graph, std::string stockBranchId)
    : graph_(std::move(graph)), stockBranchId_(std::move(stockBranchId)) {
    if (!isIdentifier(JsonData(stockBranchId_))) fail();
    const auto root = LazyGraph(graph_).open();
    std::unordered_set<const JsonMap*> handled;
    walkLevels(
        rootMapOf(root),
        [&](const LevelList& levels) -> std::optional<JsonData> {
            std::unordered_set<std::string> ids;
            std::string previous;
            for (std::size_t i = 0; i < levels.list->length(); ++i) {
                const auto record = levels.list->at(i);
                checkLevel(record, stockBranchId_, LevelCheck::staticOnly);
                auto& level = *record.asMap();
                const auto id = level.get("id").asString();
                if (!ids.insert(id).second) fail();
                if (levels.kind != LevelListKind::root && level.get("productId").asString() != levels.boundId) fail();
                if (levels.kind == LevelListKind::root && i > 0 && compareUtf16(previous, id) >= 0) fail();
                previous = id;
            }
            return std::nullopt;
        },
        &handled);
    Audit(handled).visit(root, 0);
}

JsonMapPtr StaticStockCoreV3::hydrate(const CatalogStockOverlayV3& overlay) const {
    if (overlay.branchId() != stockBranchId_) fail();
    const auto root = LazyGraph(graph_).open();
    return walkLevels(rootMapOf(root), [&](const LevelList& levels) -> std::optional<JsonData> {
        std::unordered_set<std::string> ids;
        std::unordered_map<std::string, JsonData> hydrated;
        std::vector<JsonData> inOrder;
        for (std::size_t i = 0; i < levels.list->length(); ++i) {
            const auto record = levels.list->at(i);
            checkLevel(record, overlay.branchId(), LevelCheck::staticOnly);
            auto& level = *record.asMap();
            const auto id = level.get("id").asString();
            const auto* row = overlay.row(id);
            if (!row || !ids.insert(id).second) fail();
            if (levels.kind != LevelListKind::root && level.get("productId").asString() != levels.boundId) fail();
            auto out = std::make_shared<PlainJsonMap>();
            std::size_t staticMembers = 0;
            for (const auto& [key, value] : *row) {
                bool dynamic = false;
                for (auto d : kDynamicMembers) dynamic = dynamic || d == key;
                if (!dynamic) {
                    ++staticMembers;
                    if (!level.containsKey(key) || !jsonEquals(level.get(key), value)) fail();
                }
                if (!(levels.kind == LevelListKind::product && key == "version")) out->set(key, value);
            }
            if (staticMembers != level.length()) fail();
            hydrated.emplace(id, out);
            inOrder.push_back(out);
        }
        if (levels.kind != LevelListKind::root) return PlainJsonList::make(std::move(inOrder));
        const auto& order = overlay.rootOrder(levels.role);
        if (order.size() != hydrated.size()) fail();
        std::vector<JsonData> ordered;
        ordered.reserve(order.size());
        for (const auto& id : order) {
            auto it = hydrated.find(id);
            if (it == hydrated.end()) fail();
            ordered.push_back(it->second);
        }
        return PlainJsonList::make(std::move(ordered));
    });
}

}  // namespace norvek::catalog
