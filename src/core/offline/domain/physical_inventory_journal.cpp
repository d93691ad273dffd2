#include "core/offline/domain/physical_inventory_journal.h"

#include "core/formatting/json_number.h"
#include "core/offline/domain/inventory_level.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace norvek::offline {
namespace {

constexpr double kThreshold = 1e-9;

bool isDecimalText(std::string_view text) {
    // Digits with an optional sign, point and exponent; no "inf", "nan" or hexadecimal forms.
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) return false;
    }
    return !text.empty();
}

double branchOnHand(const nlohmann::json& product, const std::string& branchId) {
    double total = 0.0;
    const auto levels =
        product.is_object() && product.contains("inventoryLevels") ? product["inventoryLevels"] : nlohmann::json();
    for (const auto& row : inventoryJournalRows(levels)) {
        const auto level = InventoryLevel::fromJson(row);
        if (level.branchId == branchId) total += level.onHand;
    }
    return total;
}

std::vector<nlohmann::json> lots(const nlohmann::json& snapshot) {
    return inventoryJournalRows(snapshot.is_object() && snapshot.contains("stock") ? snapshot["stock"]
                                                                                   : nlohmann::json());
}

}  // namespace

double inventoryJournalNumber(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return 0;
    std::string_view text = value.get_ref<const std::string&>();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!isDecimalText(text)) return 0;
    if (text.front() == '+') text.remove_prefix(1);
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return 0;
    return parsed;
}

std::vector<nlohmann::json> inventoryJournalRows(const nlohmann::json& value) {
    std::vector<nlohmann::json> rows;
    if (!value.is_array()) return rows;
    rows.reserve(value.size());
    for (const auto& element : value) rows.push_back(inventoryJournalMap(element));
    return rows;
}

nlohmann::json inventoryJournalMap(const nlohmann::json& value) {
    return value.is_object() ? value : nlohmann::json::object();
}

std::optional<nlohmann::ordered_json> buildPhysicalInventoryJournal(
    const std::string& action, const std::string& sourceId, const std::string& branchId, const std::string& mutationId,
    const std::optional<std::string>& refundId, std::int64_t sequence,
    const std::vector<PhysicalInventoryState>& states) {
    std::vector<std::pair<std::string, double>> productDeltas;
    std::vector<std::pair<std::string, double>> lotDeltas;
    std::map<std::string, nlohmann::json> lotDocuments;
    const auto put = [](auto& entries, const std::string& id, double delta) {
        for (auto& entry : entries) {
            if (entry.first == id) {
                entry.second = delta;
                return;
            }
        }
        entries.emplace_back(id, delta);
    };

    for (const auto& state : states) {
        if (state.partition == "catalog" && state.type == "product") {
            const double delta = branchOnHand(state.after, branchId) - branchOnHand(state.before, branchId);
            if (std::fabs(delta) > kThreshold) put(productDeltas, state.id, delta);
        } else if (state.partition == "inventory" && state.type == "consignment_snapshot") {
            const auto beforeRows = lots(state.before);
            const auto afterRows = lots(state.after);
            std::vector<std::string> ids;
            std::map<std::string, nlohmann::json> beforeById;
            std::map<std::string, nlohmann::json> afterById;
            const auto index = [&ids](const std::vector<nlohmann::json>& rows,
                                      std::map<std::string, nlohmann::json>& byId) {
                for (const auto& row : rows) {
                    const auto lot = ConsignmentStockRecord::fromJson(row);
                    if (!lot.id) continue;
                    byId[*lot.id] = row;
                    if (std::find(ids.begin(), ids.end(), *lot.id) == ids.end()) ids.push_back(*lot.id);
                }
            };
            index(beforeRows, beforeById);
            index(afterRows, afterById);
            for (const auto& id : ids) {
                const auto before = beforeById.find(id);
                const auto after = afterById.find(id);
                const double beforeQuantity =
                    before == beforeById.end() ? 0 : ConsignmentStockRecord::fromJson(before->second).remainingQuantity;
                const double afterQuantity =
                    after == afterById.end() ? 0 : ConsignmentStockRecord::fromJson(after->second).remainingQuantity;
                const double delta = afterQuantity - beforeQuantity;
                if (std::fabs(delta) <= kThreshold) continue;
                put(lotDeltas, id, delta);
                lotDocuments[id] = after != afterById.end() ? after->second : before->second;
            }
        }
    }
    if (productDeltas.empty() && lotDeltas.empty()) return std::nullopt;

    nlohmann::ordered_json journal = nlohmann::ordered_json::object();
    journal["contractVersion"] = 1;
    journal["mutationId"] = mutationId;
    journal["sequence"] = sequence;
    journal["action"] = action;
    journal["uploadId"] = sourceId;
    if (refundId) journal["refundId"] = *refundId;
    journal["branchId"] = branchId;
    journal["completed"] = false;
    nlohmann::ordered_json products = nlohmann::ordered_json::object();
    for (const auto& [id, delta] : productDeltas) products[id] = core::shortestDoubleText(delta);
    nlohmann::ordered_json lotsJson = nlohmann::ordered_json::object();
    nlohmann::ordered_json documents = nlohmann::ordered_json::object();
    for (const auto& [id, delta] : lotDeltas) {
        lotsJson[id] = core::shortestDoubleText(delta);
        documents[id] = nlohmann::ordered_json::parse(lotDocuments[id].dump());
    }
    journal["productDeltas"] = std::move(products);
    journal["lotDeltas"] = std::move(lotsJson);
    journal["lotDocuments"] = std::move(documents);
    return journal;
}

}  // namespace norvek::offline
