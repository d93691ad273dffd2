#pragma once

#include "core/common/bytes.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <string>

// The key set lives beside local encryption so the platform stores can seal with it without
// reaching into the offline library; the offline key store creates and loads it.
namespace norvek::offline {

// One device's keys: the AES-256-GCM master key and the Ed25519 signing pair (32-byte seed and
// its 32-byte public key). Immutable once made.
struct OfflineDeviceKeys {
    std::int64_t version = 1;
    core::Bytes masterKey;
    core::Bytes signingPrivateKey;
    core::Bytes signingPublicKey;
    std::chrono::system_clock::time_point createdAt;

    bool operator==(const OfflineDeviceKeys&) const = default;
};

// Where platform stores get a device's key set: the offline key store in the application, a
// fixed set in tests.
class OfflineDeviceKeySource {
public:
    virtual ~OfflineDeviceKeySource() = default;
    virtual QCoro::Task<OfflineDeviceKeys> loadOrCreate(std::string deviceId) = 0;
};

}  // namespace norvek::offline
