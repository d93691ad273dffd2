#pragma once

#include "core/offline/domain/offline_instant.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace norvek::offline {

// The precise times a legacy row may have had: texts inside its payload, in the envelope's own
// ISO-8601 form, with a sub-second part, in the stored whole second. Breadth-first over at most
// 128 entries and 4 levels below the payload; at most 12 distinct times, in the order found.
std::vector<OfflineInstant> legacyTimestampCandidates(const nlohmann::json& payload, OfflineInstant stored);

}  // namespace norvek::offline
