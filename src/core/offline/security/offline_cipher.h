#pragma once

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace norvek::offline {

class NativeAesGcmKey;

// A sealed value names a key version this cipher does not hold.
class OfflineCipherException : public core::PosException {
public:
    using PosException::PosException;
};

// What one sealing is bound to; a value opens only under the same four texts.
struct OfflineEncryptionContext {
    std::string deviceId;
    std::string branchId;
    std::string purpose;
    std::string recordId;

    // Compact JSON {"branchId","deviceId","purpose","recordId"} in this order, as UTF-8. The
    // order is part of the stored format and differs from the local stores' on purpose.
    core::Bytes associatedData() const;
};

struct OfflineEncryptedValue {
    std::int64_t keyVersion = 0;
    std::string nonce;       // base64 of 12 bytes
    std::string cipherText;  // base64
    std::string mac;         // base64 of the 16-byte tag

    nlohmann::ordered_json toJson() const;
    bool operator==(const OfflineEncryptedValue&) const = default;
};

// An encrypted value as read from JSON, with its members already decoded.
struct ParsedOfflineEncryptedValue {
    OfflineEncryptedValue value;
    core::Bytes nonce;
    core::Bytes cipherText;
    core::Bytes mac;
};

// AES-256-GCM under one key and its version. Uses the native library when the self-test of
// this worker allows it and the provider's implementation otherwise; both give the same bytes.
class OfflineCipher {
public:
    OfflineCipher(core::Bytes key, std::int64_t keyVersion);

    std::int64_t keyVersion() const { return keyVersion_; }

    QCoro::Task<OfflineEncryptedValue> encryptString(std::string plainText, OfflineEncryptionContext context) const;
    // The same sealing without the task wrapper, for callers already off the UI thread or in a
    // tight loop.
    OfflineEncryptedValue encryptNow(const std::string& plainText, const OfflineEncryptionContext& context) const;
    QCoro::Task<std::string> decryptString(OfflineEncryptedValue value, OfflineEncryptionContext context) const;
    // Reads the value first; `context` is called once, only for a value that reads well.
    QCoro::Task<std::string> decryptJson(nlohmann::json json, std::function<OfflineEncryptionContext()> context) const;

    // Throws FormatError("Encrypted offline value is invalid.").
    static ParsedOfflineEncryptedValue parseEncryptedValue(const nlohmann::json& json);

private:
    struct NativeKeyCache;

    std::shared_ptr<const NativeAesGcmKey> loadNativeKey() const;
    std::string open(const core::Bytes& cipherText, const core::Bytes& nonce, const core::Bytes& tag,
                     const OfflineEncryptionContext& context) const;
    void checkKeyVersion(std::int64_t version) const;

    core::Bytes key_;
    std::int64_t keyVersion_;
    bool defaultProviderAtCreation_;
    std::shared_ptr<NativeKeyCache> nativeKey_;
};

}  // namespace norvek::offline
