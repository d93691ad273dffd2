#include "backoffice_sim/demo_branch.h"

namespace norvek::sim {

nlohmann::json DemoBranch::toJson() const {
    return {
        {"businessId", businessId},
        {"businessName", businessName},
        {"id", id},
        {"name", name},
        {"currencyCode", currencyCode},
        {"currencyMinorDigits", currencyMinorDigits},
        {"timeZone", timeZone},
        {"countryCode", countryCode},
    };
}

}  // namespace norvek::sim
