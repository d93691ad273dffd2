#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace norvek::sim {

// The one location the simulator serves, seeded so every run starts from the same data.
// Endpoints that need more of the branch add fields here.
struct DemoBranch {
    std::string businessId = "biz_demo_harbour";
    std::string businessName = "Harbour Street Eatery Group";
    std::string id = "br_demo_harbour_01";
    std::string name = "Harbour Street";
    std::string currencyCode = "ZAR";
    int currencyMinorDigits = 2;
    std::string timeZone = "Africa/Johannesburg";
    std::string countryCode = "ZA";

    static DemoBranch seeded() { return {}; }
    nlohmann::json toJson() const;
};

}  // namespace norvek::sim
