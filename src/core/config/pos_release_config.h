#pragma once

#include "core/common/pos_exception.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::core {

// The eight texts fixed when the application is built.
struct PosReleaseInputs {
    std::string posApiBaseUrl;                   // POS_API_BASE_URL
    std::string posApiAllowedHosts;              // POS_API_ALLOWED_HOSTS
    std::string posMediaAllowedOrigins;          // POS_MEDIA_ALLOWED_ORIGINS
    std::string environment;                     // NORVEK_POS_ENVIRONMENT
    std::string releaseVersion;                  // NORVEK_POS_RELEASE_VERSION
    std::string financeCashupV2Enabled;          // FINANCE_CASHUP_V2_ENABLED
    std::string featureManifestJson;             // NORVEK_POS_FEATURE_MANIFEST_JSON
    std::string offlineAuthorityPublicKeysJson;  // OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON

    // This build's inputs.
    static const PosReleaseInputs& current();
};

// A development build talks to the back-office simulator over loopback; release builds only
// to an HTTPS origin.
enum class PosReleaseProfile { release, development };

// Raised by verifyForStartup: the build's inputs are unusable and the application must not start.
class PosReleaseConfigurationError : public PosException {
public:
    using PosException::PosException;
};

class PosReleaseConfig {
public:
    static PosReleaseProfile profile();

    // Problem sentences in the order of the checks; empty when the inputs are sound.
    static std::vector<std::string> validate();
    static std::vector<std::string> validate(const PosReleaseInputs& inputs, PosReleaseProfile profile);

    // Throws PosReleaseConfigurationError naming every problem of validate().
    static void verifyForStartup();
    static void verifyForStartup(const PosReleaseInputs& inputs, PosReleaseProfile profile);

    static std::set<std::string> mediaAllowedOrigins(const PosReleaseInputs& inputs = PosReleaseInputs::current());
    static bool configuredCapabilityEnabled(const PosReleaseInputs& inputs = PosReleaseInputs::current());
    static bool runtimeCapabilityEnabled(const PosReleaseInputs& inputs = PosReleaseInputs::current());
    static std::vector<std::string> validateDeviceType(std::string_view deviceType, bool releaseMode,
                                                       const PosReleaseInputs& inputs = PosReleaseInputs::current());

private:
    static std::optional<nlohmann::json> decodeFeatureManifest(const PosReleaseInputs& inputs);
    static std::optional<std::vector<std::string>> supportedDeviceTypes(const nlohmann::json& manifest);
    static bool hasBlockedBetaLegalFeatureGates(const nlohmann::json& manifest);
    static std::optional<std::map<std::string, std::string>> decodeAuthorityKeys(const PosReleaseInputs& inputs);
};

}  // namespace norvek::core
