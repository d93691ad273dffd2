// Liveness of the simulator itself; scripts and fixtures wait on it.
#include "backoffice_sim/backoffice_sim.h"

NORVEK_SIM_ROUTES(health) {
    sim.route("GET", "/health", [](const SimRequest&, BackofficeSim& s) {
        return SimResponse::json({{"status", "ok"}, {"branch", s.branch().toJson()}});
    });
}
