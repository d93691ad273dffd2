// Offline reviews: the terminal sends blocked changes, each with the changes that depend on it,
// for the back office to re-enter. State lives under state()["offline"]:
//   "reviews": [request body, ...]                      what every review request sent
//   "reviewed": {"<mutationId>": change}                every change kept for review
//   "reviewResultFor": {"<mutationId>": result members} a test's own answer for a change
//                                                       (for example {"status": "blocked"})
//   "reviewFault": "invalid"                            the next answer has no results list
#include "backoffice_sim/backoffice_sim.h"

namespace {

using norvek::sim::BackofficeSim;
using norvek::sim::SimRequest;
using norvek::sim::SimResponse;

bool isReviewRequest(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("changes") || !body["changes"].is_array()) return false;
    if (!body.contains("employeeId") || !(body["employeeId"].is_null() || body["employeeId"].is_string())) return false;
    for (const auto& change : body["changes"]) {
        if (!change.is_object() || !change.contains("mutationId") || !change["mutationId"].is_string()) return false;
        if (!change.contains("kind") || !change["kind"].is_string()) return false;
    }
    return true;
}

SimResponse reviews(const SimRequest& request, BackofficeSim& sim) {
    if (request.header("x-api-key").isEmpty()) {
        return SimResponse::error(401, "API_KEY_INVALID", "A device API key is required.");
    }
    const auto body = request.json();
    if (!isReviewRequest(body))
        return SimResponse::error(400, "VALIDATION_ERROR", "Offline review request is invalid.");

    auto& area = sim.state()["offline"];
    if (!area.is_object()) area = nlohmann::json::object();
    auto& log = area["reviews"];
    if (!log.is_array()) log = nlohmann::json::array();
    log.push_back(body);
    if (area.value("reviewFault", std::string{}) == "invalid") {
        area.erase("reviewFault");
        return SimResponse::json({{"ok", true}, {"data", {{"results", "none"}}}});
    }
    auto& kept = area["reviewed"];
    if (!kept.is_object()) kept = nlohmann::json::object();

    auto results = nlohmann::json::array();
    for (const auto& change : body["changes"]) {
        const auto id = change["mutationId"].get<std::string>();
        nlohmann::json result = {{"mutationId", id}, {"status", "recorded"}};
        if (auto own = area.find("reviewResultFor"); own != area.end() && own->contains(id)) {
            result.update((*own)[id]);
        }
        if (result["status"] == "recorded") kept[id] = change;
        results.push_back(result);
    }
    return SimResponse::json({{"ok", true}, {"data", {{"results", results}}}});
}

}  // namespace

NORVEK_SIM_ROUTES(offline_review) { sim.route("POST", "/devices/offline/reviews", reviews); }
