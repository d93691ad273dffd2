#include "backoffice_sim/sim_http.h"

namespace norvek::sim {

nlohmann::json SimRequest::json() const {
    return nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
}

SimResponse SimResponse::json(const nlohmann::json& body, int status) {
    SimResponse r;
    r.status = status;
    r.body = QByteArray::fromStdString(body.dump());
    return r;
}

SimResponse SimResponse::text(QByteArray body, int status) {
    SimResponse r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = "text/plain; charset=utf-8";
    return r;
}

SimResponse SimResponse::error(int status, const std::string& code, const std::string& message) {
    return json({{"error", {{"code", code}, {"message", message}}}}, status);
}

}  // namespace norvek::sim
