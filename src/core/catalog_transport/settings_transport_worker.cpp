#include "core/catalog_transport/settings_transport_worker.h"

#include "core/catalog_transport/background_worker.h"
#include "core/catalog_transport/settings_transport.h"

namespace norvek::catalog {

namespace {

struct DecodeRecord {
    SettingsTransportRecord record;
    JsonData operator()() const {
        return decodeSettingsTransportResponse(record.body, record.negotiated, record.transport);
    }
};

}  // namespace

QCoro::Task<JsonData> decodeSettingsTransportInWorker(SettingsTransportRecord record) {
    // The views of the result are created on the worker and handed over whole; nothing on the
    // worker touches them afterwards.
    return runInWorker(DecodeRecord{std::move(record)});
}

QCoro::Task<JsonData> decodeSettingsTransportForCatalogClient(SettingsTransportRecord record) {
    if (record.transport || utf16Length(record.body) > kSettingsTransportInPlaceLimit)
        return decodeSettingsTransportInWorker(std::move(record));
    return runInPlace(DecodeRecord{std::move(record)});
}

}  // namespace norvek::catalog
