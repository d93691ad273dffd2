#pragma once

#include "core/common/pos_exception.h"
#include "core/device/device_connection.h"
#include "core/observability/pos_client_error_event.h"
#include "core/storage/offline_device_keys.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

namespace norvek::core {

// A stored client error queue that cannot be read or belongs to another scope; delivery for
// that scope stops until the queue is cleared.
class PosClientErrorQueueIntegrityException : public PosException {
public:
    PosClientErrorQueueIntegrityException() : PosException("Stored POS client error evidence is invalid.") {}
};

// The durable client error queue of one device scope, oldest event first.
class PosClientErrorQueueStore {
public:
    virtual ~PosClientErrorQueueStore() = default;
    virtual QCoro::Task<std::vector<PosClientErrorEvent>> load() = 0;
    virtual QCoro::Task<void> save(std::vector<PosClientErrorEvent> events) = 0;
    virtual QCoro::Task<void> clear() = 0;
};

// One encrypted JSON file per device id holding at most 20 events of one scope. The file name
// depends on the device id alone; the scope recorded inside covers device, business, branch,
// back-office address and device type, and a file of another scope is never silently replaced.
// Saves go through a temporary companion file, so an interrupted save leaves either queue whole.
class FilePosClientErrorQueueStore final : public PosClientErrorQueueStore {
public:
    static constexpr std::size_t kMaximumEvents = 20;
    static constexpr char kPurpose[] = "pos-client-error-queue:v1";

    // `keyStore` gives the device key set (the offline key store in the application).
    FilePosClientErrorQueueStore(DeviceConnection connection, std::shared_ptr<offline::OfflineDeviceKeySource> keyStore,
                                 std::optional<QString> directoryOverride = std::nullopt);

    QCoro::Task<std::vector<PosClientErrorEvent>> load() override;
    QCoro::Task<void> save(std::vector<PosClientErrorEvent> events) override;
    QCoro::Task<void> clear() override;

    QString queueFilePath() const;
    QString temporaryFilePath() const;
    // SHA-256 hex of [device id, business id, normalised base address, device type].
    std::string storageId() const;

private:
    QCoro::Task<std::optional<std::vector<PosClientErrorEvent>>> readFile(QString path);
    nlohmann::ordered_json scope() const;
    bool sameScope(const nlohmann::json& scope) const;
    QString baseDirectory() const;

    DeviceConnection connection_;
    std::shared_ptr<offline::OfflineDeviceKeySource> keyStore_;
    std::optional<QString> directoryOverride_;
};

}  // namespace norvek::core
