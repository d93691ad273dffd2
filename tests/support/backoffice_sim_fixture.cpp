#include "support/backoffice_sim_fixture.h"

#include <stdexcept>

namespace norvek::testing {

RunningBackofficeSim::RunningBackofficeSim() : sim_(std::make_unique<sim::BackofficeSim>()) {
    if (sim_->listen(0) == 0) throw std::runtime_error("back-office simulator could not listen on 127.0.0.1");
}

QUrl RunningBackofficeSim::url(const QString& path) const {
    QUrl u = baseUrl();
    u.setPath(path, QUrl::TolerantMode);
    return u;
}

}  // namespace norvek::testing
