#pragma once

#include "core/common/pos_exception.h"
#include "core/device/device_connection.h"
#include "core/storage/aes_gcm.h"
#include "core/storage/offline_device_keys.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <string>

namespace norvek::core {

// The connection lacks the device or branch identity a seal is bound to.
class LocalEncryptionException : public PosException {
public:
    using PosException::PosException;
};

// Seals a JSON document of a local store with the device's master key, bound to the
// connection's device and branch, the store's purpose and the record id. The associated data
// lists deviceId first, unlike the offline replica's, so neither envelope opens as the other.
// `cipher` defaults to the process-wide provider's AES-GCM.
QCoro::Task<nlohmann::ordered_json> encryptLocalJson(DeviceConnection connection, offline::OfflineDeviceKeys keys,
                                                     nlohmann::ordered_json document, std::string purpose,
                                                     std::string recordId, const AesGcm* cipher = nullptr);

// Opens an envelope made by encryptLocalJson; the document keeps its member order.
QCoro::Task<nlohmann::ordered_json> decryptLocalJson(DeviceConnection connection, nlohmann::ordered_json envelope,
                                                     offline::OfflineDeviceKeys keys, std::string purpose,
                                                     std::string recordId, const AesGcm* cipher = nullptr);

}  // namespace norvek::core
