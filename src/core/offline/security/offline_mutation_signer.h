#pragma once

#include "core/common/bytes.h"
#include "core/storage/offline_device_keys.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <memory>
#include <string>

namespace norvek::offline {

struct OfflineMutationSignature {
    std::int64_t keyVersion = 0;
    std::string fingerprint = {};  // SHA-256 of the canonical bytes, lower-case hex
    std::string signature = {};    // base64 of the 64-byte Ed25519 signature
    std::string publicKey = {};    // base64 of the 32-byte public key that verifies it
    bool operator==(const OfflineMutationSignature&) const = default;
};

// The envelope that binds a stored mutation to its device and branch.
nlohmann::ordered_json persistedOfflineEnvelope(const std::string& branchId, const std::string& deviceId,
                                                const nlohmann::json& exchangeEnvelope);

// Signs and verifies mutations over their canonical JSON bytes. Holds only immutable data, so
// calls may overlap freely; each thread writes canonical texts into memory of its own. Canonical failures (real numbers, unsafe integers) are thrown as
// FormatError by both sign and verify; every other mismatch verifies false.
class OfflineMutationSigner {
public:
    // Uses the signing pair of the key set. Throws std::invalid_argument unless both halves have
    // 32 bytes and belong together.
    explicit OfflineMutationSigner(const OfflineDeviceKeys& keys);

    QCoro::Task<OfflineMutationSignature> sign(nlohmann::json map) const;
    QCoro::Task<bool> verify(nlohmann::json map, OfflineMutationSignature signature) const;

    // The same work without the task wrapper; it is a few microseconds per kilobyte.
    OfflineMutationSignature signNow(const nlohmann::json& map) const;
    bool verifyNow(const nlohmann::json& map, const OfflineMutationSignature& signature) const;

    std::int64_t keyVersion() const { return version_; }

private:
    std::int64_t version_;
    core::Bytes publicKey_;
    // EVP_PKEY objects, built once and only read afterwards, so threads may sign and verify
    // with them at the same time.
    std::shared_ptr<void> privateKey_;
    std::shared_ptr<void> publicKeyObject_;  // of publicKey_
};

}  // namespace norvek::offline
