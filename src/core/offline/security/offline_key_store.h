#pragma once

#include "core/common/clock.h"
#include "core/common/pos_exception.h"
#include "core/storage/offline_device_keys.h"

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <string_view>

namespace norvek::offline {

class OfflineKeyMaterialException : public core::PosException {
public:
    using PosException::PosException;
};

// "norvek_pos_offline_keys_" + the trimmed device id: the secure-storage key of a key set. The
// device connection store deletes that entry when it clears the pairing.
std::string offlineKeyMaterialStorageKey(std::string_view deviceId);

// Where key-set texts are kept, by device id.
class OfflineKeyMaterialStorage {
public:
    virtual ~OfflineKeyMaterialStorage() = default;
    virtual QCoro::Task<std::optional<std::string>> read(std::string deviceId) const = 0;
    virtual QCoro::Task<void> write(std::string deviceId, std::string text) const = 0;
};

// The secure key-value store, under offlineKeyMaterialStorageKey.
class SecureOfflineKeyMaterialStorage final : public OfflineKeyMaterialStorage {
public:
    static const SecureOfflineKeyMaterialStorage& instance();
    QCoro::Task<std::optional<std::string>> read(std::string deviceId) const override;
    QCoro::Task<void> write(std::string deviceId, std::string text) const override;
};

// The only way to a device's key set: created once on first use, read back ever after, never
// replaced or rotated here. Overlapping calls for one device share one load, so a first use
// from several places creates exactly one set. Keeps no keys in memory. Main event loop only.
class OfflineKeyStore final : public OfflineDeviceKeySource {
public:
    explicit OfflineKeyStore(const OfflineKeyMaterialStorage& storage = SecureOfflineKeyMaterialStorage::instance(),
                             core::Clock& clock = core::Clock::system());

    // Throws OfflineKeyMaterialException for a blank id or a stored text that does not read;
    // storage failures pass unchanged.
    QCoro::Task<OfflineDeviceKeys> loadOrCreate(std::string deviceId) override;

private:
    QCoro::Task<OfflineDeviceKeys> load(std::string deviceId) const;

    const OfflineKeyMaterialStorage& storage_;
    core::Clock& clock_;
};

}  // namespace norvek::offline
