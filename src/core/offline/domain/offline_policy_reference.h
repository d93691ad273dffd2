#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace norvek::offline {

// A back-office policy that a mutation relied on.
struct OfflinePolicyReference {
    std::string type;
    std::string id;
    std::int64_t version = 0;

    // {"type", "id", "version"} in this order.
    nlohmann::ordered_json toJson() const;
    bool operator==(const OfflinePolicyReference&) const = default;
};

}  // namespace norvek::offline
