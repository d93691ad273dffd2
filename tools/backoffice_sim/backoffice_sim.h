#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "backoffice_sim/demo_branch.h"
#include "backoffice_sim/sim_http.h"

namespace norvek::sim {

class BackofficeSim;
using SimHandler = std::function<SimResponse(const SimRequest&, BackofficeSim&)>;

// A real HTTP server on 127.0.0.1 standing in for the back office. It answers the routes of
// every routes/*_routes.cpp file, keeps a record of what it received, and lets a test put its
// own answer in front of any route.
class BackofficeSim : public QObject {
    Q_OBJECT
public:
    explicit BackofficeSim(DemoBranch branch = DemoBranch::seeded(), QObject* parent = nullptr);
    ~BackofficeSim() override;

    // Listens on 127.0.0.1 only; port 0 picks a free one. Answers the port, 0 on failure.
    quint16 listen(quint16 port = 0);
    void close();
    quint16 port() const { return port_; }
    QUrl baseUrl() const;  // http://127.0.0.1:<port>

    // Adds a route. `pattern` is a path whose {name} segments match one percent-decoded
    // segment each. The route added last wins, so a test can replace any answer.
    void route(const QByteArray& method, const QString& pattern, SimHandler handler);

    const DemoBranch& branch() const { return branch_; }
    // Scratch store for stateful endpoints, one key per area.
    nlohmann::json& state() { return state_; }

    QList<SimRequest> requests() const { return requests_; }
    // The received requests whose path equals `path`.
    QList<SimRequest> requestsTo(const QString& path) const;
    void clearRequests() { requests_.clear(); }

    // Builds the answer for a request without the network (used by the server and by tests).
    SimResponse answer(SimRequest request);

private:
    class Server;
    struct Route {
        QByteArray method;
        QStringList segments;
        SimHandler handler;
    };

    DemoBranch branch_;
    nlohmann::json state_ = nlohmann::json::object();
    std::vector<Route> routes_;
    QList<SimRequest> requests_;
    std::unique_ptr<Server> server_;
    quint16 port_ = 0;
};

// Installs every routes/*_routes.cpp area (generated).
void installAllRoutes(BackofficeSim& sim);

}  // namespace norvek::sim

// Opens a routes file: NORVEK_SIM_ROUTES(orders) { sim.route("POST", "/devices/orders/hold", ...); }
// The name must match the file name: routes/orders_routes.cpp.
#define NORVEK_SIM_ROUTES(area)                    \
    namespace norvek::sim {                        \
    void installRoutes_##area(BackofficeSim& sim); \
    }                                              \
    void norvek::sim::installRoutes_##area(norvek::sim::BackofficeSim& sim)
