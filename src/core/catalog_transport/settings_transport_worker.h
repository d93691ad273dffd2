#pragma once

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>

#include "core/catalog_transport/json_data.h"

namespace norvek::catalog {

struct SettingsTransportRecord {
    std::string body;
    bool negotiated = false;
    std::optional<std::string> transport;
};

// Decodes on a background worker; the body goes in by copy and the envelope comes back whole.
// Device sync decodes every snapshot reply this way.
QCoro::Task<JsonData> decodeSettingsTransportInWorker(SettingsTransportRecord record);

// The catalogue client's choice: a worker for a marked body or one longer than 131,071
// characters, in place otherwise.
QCoro::Task<JsonData> decodeSettingsTransportForCatalogClient(SettingsTransportRecord record);

}  // namespace norvek::catalog
