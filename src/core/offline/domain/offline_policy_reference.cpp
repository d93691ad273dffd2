#include "core/offline/domain/offline_policy_reference.h"

namespace norvek::offline {

nlohmann::ordered_json OfflinePolicyReference::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["type"] = type;
    json["id"] = id;
    json["version"] = version;
    return json;
}

}  // namespace norvek::offline
