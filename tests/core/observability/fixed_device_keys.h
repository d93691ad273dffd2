#pragma once

#include "core/storage/offline_device_keys.h"

#include <map>

namespace norvek::testing {

// Key sets by device id without secure storage; a blank id fails like the key store does.
class FixedDeviceKeys final : public offline::OfflineDeviceKeySource {
public:
    QCoro::Task<offline::OfflineDeviceKeys> loadOrCreate(std::string deviceId) override {
        if (deviceId.empty()) throw std::runtime_error("A linked device identity is required for offline keys.");
        ++loads;
        auto& keys = sets[deviceId];
        if (keys.masterKey.empty()) {
            keys.version = 1;
            keys.masterKey = core::Bytes(32, static_cast<std::uint8_t>(sets.size()));
        }
        co_return keys;
    }
    std::map<std::string, offline::OfflineDeviceKeys> sets;
    int loads = 0;
};

}  // namespace norvek::testing
