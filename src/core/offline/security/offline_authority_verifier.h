#pragma once

#include "core/observability/iso_instant.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace norvek::offline {

// Decides whether an employee's offline authority, signed by the back office, is genuine, meant
// for this terminal and current. Answers true or false; bad input is false, never a failure.
// The public keys come from the release's pinned key configuration, chosen by key id.
class OfflineAuthorityVerifier {
public:
    static constexpr std::chrono::seconds kClockAllowance{300};
    static constexpr std::chrono::hours kMaximumLife{24};

    // Reads the release's OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON on every check.
    OfflineAuthorityVerifier();
    // Reads the key configuration text from `keyConfiguration` on every check.
    explicit OfflineAuthorityVerifier(std::function<std::string()> keyConfiguration);

    QCoro::Task<bool> verify(nlohmann::json authority, std::string branchId, std::string deviceId, core::IsoInstant now,
                             std::string tenantId) const;
    bool verifyNow(const nlohmann::json& authority, const std::string& branchId, const std::string& deviceId,
                   core::IsoInstant now, const std::string& tenantId) const;

    // The signature check of every document the back office signs for offline use; `payload`
    // is the canonical text the caller built.
    QCoro::Task<bool> verifyCanonicalPayload(std::string payload, std::string signature, std::string signatureKeyId,
                                             std::string signatureVersion) const;
    bool verifyCanonicalPayloadNow(const std::string& payload, const std::string& signature,
                                   const std::string& signatureKeyId, const std::string& signatureVersion) const;

private:
    std::map<std::string, std::string> publicKeysFromConfiguration() const;
    static std::optional<nlohmann::json> canonicalTimeClockEntry(const nlohmann::json& entry,
                                                                 const std::string& branchId,
                                                                 const std::string& employeeId);

    std::function<std::string()> keyConfiguration_;
};

}  // namespace norvek::offline
