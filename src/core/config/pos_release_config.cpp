#include "core/config/pos_release_config.h"

#include "core/common/bytes.h"
#include "core/device/device_connection.h"
#include "core/network/pos_media_policy.h"

#include <norvek_release_inputs.h>

#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>

namespace norvek::core {

namespace {

constexpr std::array<std::string_view, 14> kLegalFeatureGates = {
    "live_trial",
    "direct_marketing",
    "gift_cards",
    "loyalty",
    "service_charges",
    "tips_and_earnings",
    "offline_pos",
    "online_ordering",
    "consignment",
    "wholesale_purchasing_manufacturing",
    "support_data_access",
    "hardware_supply",
    "international_customers",
    "analytics_benchmarking",
};

constexpr std::array<std::string_view, 7> kManifestFlags = {"mainPos",   "kds",  "offlinePos",    "loyalty",
                                                            "giftCards", "tips", "serviceCharges"};
// Once the manifest is valid these are on whatever it says; the features themselves decide more.
constexpr std::array<std::string_view, 5> kForcedCapabilities = {"offlinePos", "loyalty", "giftCards", "tips",
                                                                 "serviceCharges"};

std::string trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> commaList(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        auto entry = trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (!entry.empty()) entries.push_back(std::move(entry));
        if (comma == std::string_view::npos) return entries;
        start = comma + 1;
    }
}

std::optional<nlohmann::json> parseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

const PosReleaseInputs& PosReleaseInputs::current() {
    static const PosReleaseInputs inputs{
        release_inputs::kPosApiBaseUrl,
        release_inputs::kPosApiAllowedHosts,
        release_inputs::kPosMediaAllowedOrigins,
        release_inputs::kNorvekPosEnvironment,
        release_inputs::kNorvekPosReleaseVersion,
        release_inputs::kFinanceCashupV2Enabled,
        release_inputs::kNorvekPosFeatureManifestJson,
        release_inputs::kOfflineAuthorityPublicKeysJson,
    };
    return inputs;
}

PosReleaseProfile PosReleaseConfig::profile() {
    return release_inputs::kDevelopmentProfile ? PosReleaseProfile::development : PosReleaseProfile::release;
}

std::vector<std::string> PosReleaseConfig::validate() { return validate(PosReleaseInputs::current(), profile()); }

std::vector<std::string> PosReleaseConfig::validate(const PosReleaseInputs& inputs, PosReleaseProfile profile) {
    std::vector<std::string> problems;

    const std::string baseText = trim(inputs.posApiBaseUrl);
    const QUrl base(QString::fromStdString(baseText), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    // Development builds may reach the simulator over plain HTTP, but only on this machine.
    const bool developmentLoopback = profile == PosReleaseProfile::development && scheme == QLatin1String("http") &&
                                     isAllowedDeviceApiBaseUrl(baseText);
    if (!base.isValid() || (scheme != QLatin1String("https") && !developmentLoopback)) {
        problems.emplace_back("POS_API_BASE_URL must use HTTPS.");
    } else if (base.host().isEmpty() || !base.userInfo().isEmpty() || base.hasQuery() || base.hasFragment() ||
               !(base.path().isEmpty() || base.path() == QLatin1String("/"))) {
        problems.emplace_back("POS_API_BASE_URL must be an HTTPS origin.");
    }

    std::set<std::string> allowedHosts;
    for (auto& host : commaList(inputs.posApiAllowedHosts)) allowedHosts.insert(lower(std::move(host)));
    if (allowedHosts.empty()) {
        problems.emplace_back("POS_API_ALLOWED_HOSTS is required.");
    } else if (base.isValid() && !allowedHosts.contains(base.host().toLower().toStdString())) {
        problems.emplace_back("POS_API_BASE_URL host is not allowlisted.");
    }

    const auto mediaOrigins = mediaAllowedOrigins(inputs);
    if (mediaOrigins.empty()) {
        problems.emplace_back("POS_MEDIA_ALLOWED_ORIGINS is required.");
    } else if (!std::all_of(mediaOrigins.begin(), mediaOrigins.end(),
                            [](const std::string& origin) { return isSafePublicHttpsOrigin(origin); })) {
        problems.emplace_back("POS_MEDIA_ALLOWED_ORIGINS contains an unsafe origin.");
    }

    const std::string environment = trim(inputs.environment);
    if (environment != "beta" && environment != "production") {
        problems.emplace_back("NORVEK_POS_ENVIRONMENT is required.");
    }

    static const std::regex kVersion(R"(^[0-9]+\.[0-9]+\.[0-9]+(?:-[0-9A-Za-z.-]+)?$)");
    if (!std::regex_match(trim(inputs.releaseVersion), kVersion)) {
        problems.emplace_back("NORVEK_POS_RELEASE_VERSION is invalid.");
    }

    const std::string cashup = lower(trim(inputs.financeCashupV2Enabled));
    if (cashup != "true" && cashup != "false") {
        problems.emplace_back("FINANCE_CASHUP_V2_ENABLED must be true or false.");
    }

    if (!decodeFeatureManifest(inputs)) problems.emplace_back("NORVEK_POS_FEATURE_MANIFEST_JSON is invalid.");

    const auto keys = decodeAuthorityKeys(inputs);
    if (!keys || keys->empty()) problems.emplace_back("OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON must contain a key.");

    return problems;
}

void PosReleaseConfig::verifyForStartup() { verifyForStartup(PosReleaseInputs::current(), profile()); }

void PosReleaseConfig::verifyForStartup(const PosReleaseInputs& inputs, PosReleaseProfile profile) {
    const auto problems = validate(inputs, profile);
    if (problems.empty()) return;
    std::string message = "Norvek POS release configuration is invalid: ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        if (i > 0) message += ' ';
        message += problems[i];
    }
    throw PosReleaseConfigurationError(message);
}

std::set<std::string> PosReleaseConfig::mediaAllowedOrigins(const PosReleaseInputs& inputs) {
    const auto entries = commaList(inputs.posMediaAllowedOrigins);
    return {entries.begin(), entries.end()};
}

bool PosReleaseConfig::configuredCapabilityEnabled(const PosReleaseInputs& inputs) {
    const auto manifest = decodeFeatureManifest(inputs);
    return manifest && manifest->value("offlinePos", false);
}

bool PosReleaseConfig::runtimeCapabilityEnabled(const PosReleaseInputs& inputs) {
    const auto manifest = decodeFeatureManifest(inputs);
    return manifest && manifest->value("giftCards", false);
}

std::vector<std::string> PosReleaseConfig::validateDeviceType(std::string_view deviceType, bool releaseMode,
                                                              const PosReleaseInputs& inputs) {
    if (!releaseMode) return {};
    const auto manifest = decodeFeatureManifest(inputs);
    if (!manifest) return {"NORVEK_POS_FEATURE_MANIFEST_JSON is invalid."};
    const auto supported = supportedDeviceTypes(*manifest);
    const std::string type = trim(deviceType);
    if (supported && std::find(supported->begin(), supported->end(), type) != supported->end()) return {};
    return {"Device type is not supported by this beta release."};
}

std::optional<nlohmann::json> PosReleaseConfig::decodeFeatureManifest(const PosReleaseInputs& inputs) {
    auto manifest = parseJson(inputs.featureManifestJson);
    if (!manifest || !manifest->is_object()) return std::nullopt;
    for (const auto flag : kManifestFlags) {
        const auto it = manifest->find(flag);
        if (it == manifest->end() || !it->is_boolean()) return std::nullopt;
    }
    if (!supportedDeviceTypes(*manifest) || !hasBlockedBetaLegalFeatureGates(*manifest)) return std::nullopt;
    for (const auto capability : kForcedCapabilities) (*manifest)[std::string(capability)] = true;
    return manifest;
}

std::optional<std::vector<std::string>> PosReleaseConfig::supportedDeviceTypes(const nlohmann::json& manifest) {
    const auto it = manifest.find("supportedDeviceTypes");
    if (it == manifest.end() || !it->is_array()) return std::nullopt;
    std::set<std::string> types;
    for (const auto& element : *it) {
        if (element.is_string()) types.insert(trim(element.get<std::string>()));
    }
    if (types.size() != it->size() || types.size() != 2 || !types.contains("MAIN_POS") || !types.contains("KDS")) {
        return std::nullopt;
    }
    return std::vector<std::string>{"MAIN_POS", "KDS"};
}

bool PosReleaseConfig::hasBlockedBetaLegalFeatureGates(const nlohmann::json& manifest) {
    const auto gates = manifest.find("legalFeatureGates");
    if (gates == manifest.end() || !gates->is_object() || gates->size() != kLegalFeatureGates.size()) return false;
    return std::all_of(kLegalFeatureGates.begin(), kLegalFeatureGates.end(), [&](std::string_view key) {
        const auto status = gates->find(key);
        if (status == gates->end() || !status->is_string()) return false;
        const auto& text = status->get_ref<const std::string&>();
        return text == "blocked" || text == "restricted" || text == "approved";
    });
}

std::optional<std::map<std::string, std::string>> PosReleaseConfig::decodeAuthorityKeys(
    const PosReleaseInputs& inputs) {
    const auto keys = parseJson(inputs.offlineAuthorityPublicKeysJson);
    if (!keys || !keys->is_object()) return std::nullopt;
    std::map<std::string, std::string> decoded;
    for (auto it = keys->begin(); it != keys->end(); ++it) {
        const std::string id = trim(it.key());
        const auto idLength = QString::fromStdString(id).size();
        if (idLength < 1 || idLength > 128 || !it->is_string()) return std::nullopt;
        const auto& value = it->get_ref<const std::string&>();
        const auto bytes = base64Decode(value);
        if (!bytes || bytes->size() != 32) return std::nullopt;
        decoded[id] = value;
    }
    return decoded;
}

}  // namespace norvek::core
