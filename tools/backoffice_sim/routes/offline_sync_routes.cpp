// Offline sync: signing-key registration and the exchange rounds. State lives under
// state()["offline"]:
//   "signingKeys": {"<version>": "<public key>"}
//   "mutations": {"<mutationId>": envelope}              every mutation accepted once
//   "resultFor": {"<mutationId>": result members}        a test's own receipt for a mutation
//   "changes": [change, ...]                             the server's change log; a cursor is an index
//   "fault": {"mode": "refuse"|"delay"|"malformed"|"invalid", "status", "code", "message",
//             "delayMs", "times"}                        the next answers' fault ("times" counts down)
//   "exchanges": [request body, ...]                     what every exchange sent
// A dropped connection is what a test gets by closing the simulator.
#include "backoffice_sim/backoffice_sim.h"

#include <QDateTime>

#include <chrono>
#include <optional>

namespace {

using norvek::sim::BackofficeSim;
using norvek::sim::SimRequest;
using norvek::sim::SimResponse;

nlohmann::json& offline(BackofficeSim& sim) {
    auto& area = sim.state()["offline"];
    if (!area.is_object()) area = nlohmann::json::object();
    return area;
}

// The fault a test set, counted down ("times", default 1); null when none is due.
nlohmann::json takeFault(BackofficeSim& sim) {
    auto& area = offline(sim);
    auto it = area.find("fault");
    if (it == area.end() || !it->is_object()) return nullptr;
    const nlohmann::json fault = *it;
    const int times = fault.value("times", 1);
    if (times <= 1) {
        area.erase("fault");
    } else {
        (*it)["times"] = times - 1;
    }
    return fault;
}

std::optional<SimResponse> commonFault(const nlohmann::json& fault) {
    if (!fault.is_object()) return std::nullopt;
    const auto mode = fault.value("mode", std::string{});
    if (mode == "refuse") {
        if (!fault.contains("code") && !fault.contains("message")) {
            return SimResponse::json(nlohmann::json::object(), fault.value("status", 503));
        }
        return SimResponse::error(fault.value("status", 503), fault.value("code", std::string{}),
                                  fault.value("message", std::string{}));
    }
    if (mode == "malformed") return SimResponse::text("<html>not json</html>", fault.value("status", 200));
    return std::nullopt;
}

std::string nowIso() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(); }

SimResponse delayed(SimResponse response, const nlohmann::json& fault) {
    if (fault.is_object() && fault.value("mode", std::string{}) == "delay")
        response.delay = std::chrono::milliseconds(fault.value("delayMs", 0));
    return response;
}

SimResponse signingKeys(const SimRequest& request, BackofficeSim& sim) {
    if (request.header("x-api-key").isEmpty()) {
        return SimResponse::error(401, "API_KEY_INVALID", "A device API key is required.");
    }
    const nlohmann::json faultSpec = takeFault(sim);
    if (auto refused = commonFault(faultSpec)) return *refused;
    const auto body = request.json();
    if (!body.is_object() || !body.contains("version") || !body["version"].is_number_integer() ||
        !body.contains("publicKey") || !body["publicKey"].is_string()) {
        return SimResponse::error(400, "VALIDATION_ERROR", "Signing key registration is invalid.");
    }
    auto& keys = offline(sim)["signingKeys"];
    if (!keys.is_object()) keys = nlohmann::json::object();
    const auto publicKey = body["publicKey"].get<std::string>();
    for (const auto& [version, key] : keys.items()) {
        if (key == publicKey) {
            return delayed(SimResponse::json({{"data", {{"status", "existing"}, {"version", std::stoll(version)}}}}),
                           faultSpec);
        }
    }
    std::int64_t version = body["version"].get<std::int64_t>();
    if (keys.contains(std::to_string(version))) {
        if (body.value("recoverVersionConflict", false) != true) {
            return SimResponse::error(409, "OFFLINE_SIGNING_KEY_VERSION_CONFLICT",
                                      "Another key is registered under this version.");
        }
        while (keys.contains(std::to_string(version))) ++version;
    }
    keys[std::to_string(version)] = publicKey;
    return delayed(SimResponse::json({{"data", {{"status", "created"}, {"version", version}}}}), faultSpec);
}

SimResponse exchange(const SimRequest& request, BackofficeSim& sim) {
    if (request.header("x-api-key").isEmpty()) {
        return SimResponse::error(401, "API_KEY_INVALID", "A device API key is required.");
    }
    const nlohmann::json faultSpec = takeFault(sim);
    if (auto refused = commonFault(faultSpec)) return *refused;

    const auto body = request.json();
    if (!body.is_object() || body.value("protocolVersion", std::string{}) != "offline-sync-v1" ||
        !body.contains("requestId") || !body["requestId"].is_string() || !body.contains("cursors") ||
        !body["cursors"].is_array() || !body.contains("mutations") || !body["mutations"].is_array()) {
        return SimResponse::error(400, "VALIDATION_ERROR", "Offline exchange request is invalid.");
    }
    auto& area = offline(sim);
    auto& log = area["exchanges"];
    if (!log.is_array()) log = nlohmann::json::array();
    log.push_back(body);
    auto& stored = area["mutations"];
    if (!stored.is_object()) stored = nlohmann::json::object();

    auto results = nlohmann::json::array();
    for (const auto& mutation : body["mutations"]) {
        const auto id = mutation.value("mutationId", std::string{});
        nlohmann::json result = {{"mutationId", id}};
        if (auto own = area.find("resultFor"); own != area.end() && own->contains(id)) {
            result.update((*own)[id]);
        } else if (stored.contains(id)) {
            result["status"] = "replayed";
        } else {
            result["status"] = "applied";
            stored[id] = mutation;
        }
        results.push_back(result);
    }

    auto& changeLog = area["changes"];
    if (!changeLog.is_array()) changeLog = nlohmann::json::array();
    const std::size_t maxChanges = body.value("maxChanges", 500);
    auto changes = nlohmann::json::array();
    auto checkpoints = nlohmann::json::array();
    for (const auto& cursor : body["cursors"]) {
        const auto partition = cursor.value("partition", std::string{});
        std::size_t position = 0;
        try {
            position = std::stoul(cursor.value("cursor", std::string{"0"}));
        } catch (...) {
            return SimResponse::error(400, "OFFLINE_CURSOR_INVALID", "Offline cursor is invalid.");
        }
        std::size_t index = 0;
        std::size_t next = position;
        bool more = false;
        for (const auto& change : changeLog) {
            ++index;
            if (index <= position || change.value("partition", std::string{}) != partition) continue;
            if (changes.size() >= maxChanges) {
                more = true;
                break;
            }
            changes.push_back(change);
            next = index;
        }
        checkpoints.push_back({{"partition", partition}, {"cursor", std::to_string(next)}, {"hasMore", more}});
    }

    nlohmann::json data = {{"protocolVersion", "offline-sync-v1"},
                           {"requestId", body["requestId"]},
                           {"serverTime", nowIso()},
                           {"results", results},
                           {"changes", changes},
                           {"checkpoints", checkpoints}};
    if (faultSpec.is_object() && faultSpec.value("mode", std::string{}) == "invalid") data.erase("serverTime");
    return delayed(SimResponse::json({{"ok", true}, {"data", data}}), faultSpec);
}

}  // namespace

NORVEK_SIM_ROUTES(offline_sync) {
    sim.route("POST", "/devices/offline/signing-keys", signingKeys);
    sim.route("POST", "/devices/offline/exchange", exchange);
}
