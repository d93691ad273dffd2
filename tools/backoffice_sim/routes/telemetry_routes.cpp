// Client error telemetry: the terminal posts one event per request; the simulator keeps every
// accepted event in state()["telemetry"]["clientErrors"] so tests can read back what arrived.
#include "backoffice_sim/backoffice_sim.h"

#include <regex>
#include <set>

namespace {

using norvek::sim::BackofficeSim;
using norvek::sim::SimRequest;
using norvek::sim::SimResponse;

bool isEvent(const nlohmann::json& body) {
    static const std::set<std::string> kKeys = {"contractVersion", "eventId",     "signal",    "errorType",
                                                "releaseVersion",  "environment", "occurredAt"};
    if (!body.is_object() || body.size() != kKeys.size()) return false;
    for (const auto& [name, value] : body.items()) {
        if (!kKeys.count(name)) return false;
        if (name == "contractVersion" ? value != 1 : !value.is_string()) return false;
    }
    static const std::regex eventId("^[a-f0-9]{64}$");
    return std::regex_match(body.at("eventId").get<std::string>(), eventId);
}

}  // namespace

NORVEK_SIM_ROUTES(telemetry) {
    sim.route("POST", "/devices/telemetry/client-errors", [](const SimRequest& request, BackofficeSim& s) {
        if (request.header("x-api-key").isEmpty()) {
            return SimResponse::error(401, "API_KEY_INVALID", "A device API key is required.");
        }
        const auto body = request.json();
        if (!isEvent(body)) return SimResponse::error(400, "VALIDATION_ERROR", "Client error event is invalid.");
        auto& received = s.state()["telemetry"]["clientErrors"];
        if (!received.is_array()) received = nlohmann::json::array();
        bool duplicate = false;
        for (const auto& event : received) duplicate = duplicate || event.at("eventId") == body.at("eventId");
        if (!duplicate) received.push_back(body);
        return SimResponse::json({{"ok", true}, {"data", {{"accepted", true}, {"duplicate", duplicate}}}}, 202);
    });
}
