#include "core/offline/sync/offline_legacy_timestamps.h"

#include "core/observability/iso_instant.h"

#include <regex>
#include <set>
#include <utility>

namespace norvek::offline {

std::vector<OfflineInstant> legacyTimestampCandidates(const nlohmann::json& payload, OfflineInstant stored) {
    static const std::regex shape(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}(?:\d{3})?Z$)");
    constexpr std::size_t kMaxEntries = 128;
    constexpr int kMaxDepth = 4;
    constexpr std::size_t kMaxCandidates = 12;

    std::vector<std::pair<const nlohmann::json*, int>> work{{&payload, 0}};
    std::set<std::int64_t> seen;
    std::vector<OfflineInstant> found;
    const auto storedSecond = offlineStoredSeconds(stored);
    for (std::size_t i = 0; i < work.size() && i < kMaxEntries; ++i) {
        const auto [entry, depth] = work[i];
        if (entry->is_string()) {
            const auto& text = entry->get_ref<const std::string&>();
            if (text.size() > 32 || !std::regex_match(text, shape)) continue;
            const auto parsed = core::parseIsoInstant(text);
            if (!parsed) continue;
            const OfflineInstant instant = *parsed;
            const auto micros = offlineEpochMicros(instant);
            if (offlineInstantText(instant) != text || micros % 1'000'000 == 0 ||
                offlineStoredSeconds(instant) != storedSecond) {
                continue;
            }
            if (!seen.insert(micros).second) continue;
            found.push_back(instant);
            if (found.size() >= kMaxCandidates) break;
            continue;
        }
        if (depth >= kMaxDepth || !(entry->is_object() || entry->is_array())) continue;
        for (const auto& child : *entry) {
            if (work.size() >= kMaxEntries) break;
            work.emplace_back(&child, depth + 1);
        }
    }
    return found;
}

}  // namespace norvek::offline
