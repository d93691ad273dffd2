#include "core/config/pos_release_config.h"

#include <gtest/gtest.h>

using namespace norvek::core;
using Problems = std::vector<std::string>;

namespace {

const char* kGates =
    R"("legalFeatureGates":{"live_trial":"blocked","direct_marketing":"blocked","gift_cards":"blocked","loyalty":"blocked",)"
    R"("service_charges":"blocked","tips_and_earnings":"blocked","offline_pos":"blocked","online_ordering":"restricted",)"
    R"("consignment":"blocked","wholesale_purchasing_manufacturing":"blocked","support_data_access":"blocked",)"
    R"("hardware_supply":"blocked","international_customers":"blocked","analytics_benchmarking":"approved"})";

std::string manifest(const std::string& deviceTypes = R"(["MAIN_POS","KDS"])", const std::string& gates = kGates,
                     const std::string& offlinePos = "false") {
    return R"({"mainPos":true,"kds":true,"supportedDeviceTypes":)" + deviceTypes + R"(,"offlinePos":)" + offlinePos +
           R"(,"loyalty":false,"giftCards":false,"tips":false,"serviceCharges":false,"extra":1,)" + gates + "}";
}

const std::string kKey = "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=";

PosReleaseInputs sound() {
    return {
        .posApiBaseUrl = "https://api.norvek-pos.com",
        .posApiAllowedHosts = "api.norvek-pos.com",
        .posMediaAllowedOrigins = "https://api.norvek-pos.com,https://cdn.norvek-pos.com",
        .environment = "beta",
        .releaseVersion = "1.3.0",
        .financeCashupV2Enabled = "true",
        .featureManifestJson = manifest(),
        .offlineAuthorityPublicKeysJson = R"({"offline-authority-2026-07":")" + kKey + "\"}",
    };
}

template <class Change>
PosReleaseInputs soundWith(Change change) {
    auto inputs = sound();
    change(inputs);
    return inputs;
}

Problems validateRelease(const PosReleaseInputs& inputs) {
    return PosReleaseConfig::validate(inputs, PosReleaseProfile::release);
}

}  // namespace

TEST(PosReleaseConfig, SoundInputsHaveNoProblems) {
    EXPECT_EQ(validateRelease(sound()), Problems{});
    EXPECT_NO_THROW(PosReleaseConfig::verifyForStartup(sound(), PosReleaseProfile::release));
}

TEST(PosReleaseConfig, ApiBaseAddressChecks) {
    const std::string https = "POS_API_BASE_URL must use HTTPS.";
    const std::string origin = "POS_API_BASE_URL must be an HTTPS origin.";
    const std::string host = "POS_API_BASE_URL host is not allowlisted.";
    struct Case {
        const char* base;
        const char* hosts;
        Problems expected;
    } cases[] = {
        {"https://api.norvek-pos.com/", "api.norvek-pos.com", {}},
        {"  HTTPS://API.norvek-pos.com:8443  ", " API.Norvek-POS.com , other.example ", {}},
        {"https://api.norvek-pos.com/api", "api.norvek-pos.com", {origin}},
        {"https://api.norvek-pos.com?x=1", "api.norvek-pos.com", {origin}},
        {"https://api.norvek-pos.com#top", "api.norvek-pos.com", {origin}},
        {"https://user@api.norvek-pos.com", "api.norvek-pos.com", {origin}},
        {"http://api.norvek-pos.com", "api.norvek-pos.com", {https}},
        {"http://127.0.0.1:8787", "127.0.0.1", {https}},
        {"https://evil.example", "api.norvek-pos.com", {host}},
        {"http://evil.example", "api.norvek-pos.com", {https, host}},
        {"https://api.norvek-pos.com", ",, ,", {"POS_API_ALLOWED_HOSTS is required."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(validateRelease(soundWith([&](auto& i) {
                      i.posApiBaseUrl = c.base;
                      i.posApiAllowedHosts = c.hosts;
                  })),
                  c.expected);
    }
}

TEST(PosReleaseConfig, DevelopmentProfileAllowsPlainHttpOnlyToLoopback) {
    struct Case {
        const char* base;
        const char* hosts;
        Problems expected;
    } cases[] = {
        {"http://127.0.0.1:8787", "127.0.0.1", {}},
        {"http://localhost:8787/", "localhost", {}},
        {"http://10.0.2.2:8787", "10.0.2.2", {"POS_API_BASE_URL must use HTTPS."}},
        {"http://127.evil.example", "127.evil.example", {"POS_API_BASE_URL must use HTTPS."}},
        {"https://api.norvek-pos.com", "api.norvek-pos.com", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(PosReleaseConfig::validate(soundWith([&](auto& i) {
                                                 i.posApiBaseUrl = c.base;
                                                 i.posApiAllowedHosts = c.hosts;
                                             }),
                                             PosReleaseProfile::development),
                  c.expected);
    }
}

TEST(PosReleaseConfig, ThisBuildsInputsPassForItsProfile) {
    const auto problems = PosReleaseConfig::validate();
    if (PosReleaseConfig::profile() == PosReleaseProfile::development) {
        EXPECT_EQ(problems, Problems{});
    } else {
        // A release build is complete only with its pinned authority key supplied.
        for (const auto& problem : problems)
            EXPECT_EQ(problem, "OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON must contain a key.");
    }
    EXPECT_TRUE(PosReleaseConfig::configuredCapabilityEnabled());
}

TEST(PosReleaseConfig, MediaOriginChecks) {
    struct Case {
        const char* origins;
        Problems expected;
    } cases[] = {
        {" https://cdn.norvek-pos.com ,, https://api.norvek-pos.com/ ", {}},
        {"https://cdn.norvek-pos.com/images", {"POS_MEDIA_ALLOWED_ORIGINS contains an unsafe origin."}},
        {"https://cdn.norvek-pos.com,https://192.168.1.5", {"POS_MEDIA_ALLOWED_ORIGINS contains an unsafe origin."}},
        {"https://cdn.norvek-pos.com,https://[::1]", {"POS_MEDIA_ALLOWED_ORIGINS contains an unsafe origin."}},
        {" , ", {"POS_MEDIA_ALLOWED_ORIGINS is required."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origins);
        EXPECT_EQ(validateRelease(soundWith([&](auto& i) { i.posMediaAllowedOrigins = c.origins; })), c.expected);
    }
    EXPECT_EQ(PosReleaseConfig::mediaAllowedOrigins(
                  soundWith([](auto& i) { i.posMediaAllowedOrigins = " https://A.example/ ,,https://b.example"; })),
              (std::set<std::string>{"https://A.example/", "https://b.example"}));
}

TEST(PosReleaseConfig, EnvironmentVersionAndCashupSwitch) {
    using Field = std::string PosReleaseInputs::*;
    struct Case {
        Field field;
        const char* value;
        Problems expected;
    } cases[] = {
        {&PosReleaseInputs::environment, " production ", {}},
        {&PosReleaseInputs::environment, "Beta", {"NORVEK_POS_ENVIRONMENT is required."}},
        {&PosReleaseInputs::environment, "", {"NORVEK_POS_ENVIRONMENT is required."}},
        {&PosReleaseInputs::releaseVersion, "1.3.0-beta.2", {}},
        {&PosReleaseInputs::releaseVersion, "1.3", {"NORVEK_POS_RELEASE_VERSION is invalid."}},
        {&PosReleaseInputs::releaseVersion, "1.3.0+98", {"NORVEK_POS_RELEASE_VERSION is invalid."}},
        {&PosReleaseInputs::releaseVersion, "v1.3.0", {"NORVEK_POS_RELEASE_VERSION is invalid."}},
        {&PosReleaseInputs::financeCashupV2Enabled, "TRUE", {}},
        {&PosReleaseInputs::financeCashupV2Enabled, "  false ", {}},
        {&PosReleaseInputs::financeCashupV2Enabled, "yes", {"FINANCE_CASHUP_V2_ENABLED must be true or false."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(validateRelease(soundWith([&](auto& i) { i.*c.field = c.value; })), c.expected);
    }
}

TEST(PosReleaseConfig, FeatureManifestChecks) {
    const std::string invalid = "NORVEK_POS_FEATURE_MANIFEST_JSON is invalid.";
    std::string fifteenGates = kGates;
    fifteenGates.insert(fifteenGates.size() - 1, R"(,"extra_gate":"blocked")");
    std::string badStatus = kGates;
    badStatus.replace(badStatus.find("restricted"), 10, "pending");
    struct Case {
        const char* name;
        std::string json;
        bool valid;
    } cases[] = {
        {"KDS then MAIN_POS", manifest(R"(["KDS"," MAIN_POS "])"), true},
        {"duplicate type", manifest(R"(["MAIN_POS","KDS","MAIN_POS"])"), false},
        {"main only", manifest(R"(["MAIN_POS"])"), false},
        {"non-text type", manifest(R"(["MAIN_POS","KDS",7])"), false},
        {"types not a list", manifest(R"("MAIN_POS,KDS")"), false},
        {"fifteenth gate", manifest(R"(["MAIN_POS","KDS"])", fifteenGates), false},
        {"unknown gate status", manifest(R"(["MAIN_POS","KDS"])", badStatus), false},
        {"flag not a boolean", manifest(R"(["MAIN_POS","KDS"])", kGates, "\"false\""), false},
        {"not an object", "[1,2]", false},
        {"not JSON", "{mainPos:true}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto inputs = soundWith([&](auto& i) { i.featureManifestJson = c.json; });
        EXPECT_EQ(validateRelease(inputs), c.valid ? Problems{} : Problems{invalid});
        EXPECT_EQ(PosReleaseConfig::configuredCapabilityEnabled(inputs), c.valid);
        EXPECT_EQ(PosReleaseConfig::runtimeCapabilityEnabled(inputs), c.valid);
    }
}

TEST(PosReleaseConfig, CapabilitiesAreOnOnceTheManifestIsValid) {
    const auto inputs =
        soundWith([](auto& i) { i.featureManifestJson = manifest(R"(["MAIN_POS","KDS"])", kGates, "false"); });
    EXPECT_TRUE(PosReleaseConfig::configuredCapabilityEnabled(inputs));
    EXPECT_TRUE(PosReleaseConfig::runtimeCapabilityEnabled(inputs));
}

TEST(PosReleaseConfig, AuthorityKeyChecks) {
    const std::string missing = "OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON must contain a key.";
    const std::string key31 = "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHUQ==";
    const std::string key33 = "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURoA";
    struct Case {
        const char* name;
        std::string json;
        bool valid;
    } cases[] = {
        {"one key, id trimmed", R"({" k1 ":")" + kKey + "\"}", true},
        {"two keys", R"({"k1":")" + kKey + R"(","k2":")" + kKey + "\"}", true},
        {"31 bytes", R"({"k1":")" + key31 + "\"}", false},
        {"33 bytes", R"({"k1":")" + key33 + "\"}", false},
        {"one bad entry spoils all", R"({"k1":")" + kKey + R"(","k2":")" + key31 + "\"}", false},
        {"blank id", R"({"  ":")" + kKey + "\"}", false},
        {"129-character id", "{\"" + std::string(129, 'k') + "\":\"" + kKey + "\"}", false},
        {"128-character id", "{\"" + std::string(128, 'k') + "\":\"" + kKey + "\"}", true},
        {"value not text", R"({"k1":5})", false},
        {"empty object", "{}", false},
        {"not JSON", "nope", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validateRelease(soundWith([&](auto& i) { i.offlineAuthorityPublicKeysJson = c.json; })),
                  c.valid ? Problems{} : Problems{missing});
    }
}

TEST(PosReleaseConfig, StartupNamesEveryProblemInOrder) {
    const PosReleaseInputs broken{.posApiBaseUrl = "http://api.norvek-pos.com/x",
                                  .posApiAllowedHosts = " , ",
                                  .posMediaAllowedOrigins = "",
                                  .environment = "dev",
                                  .releaseVersion = "1.3",
                                  .financeCashupV2Enabled = "maybe",
                                  .featureManifestJson = "{}",
                                  .offlineAuthorityPublicKeysJson = "{}"};
    const Problems expected = {
        "POS_API_BASE_URL must use HTTPS.",
        "POS_API_ALLOWED_HOSTS is required.",
        "POS_MEDIA_ALLOWED_ORIGINS is required.",
        "NORVEK_POS_ENVIRONMENT is required.",
        "NORVEK_POS_RELEASE_VERSION is invalid.",
        "FINANCE_CASHUP_V2_ENABLED must be true or false.",
        "NORVEK_POS_FEATURE_MANIFEST_JSON is invalid.",
        "OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON must contain a key.",
    };
    EXPECT_EQ(validateRelease(broken), expected);
    try {
        PosReleaseConfig::verifyForStartup(broken, PosReleaseProfile::release);
        ADD_FAILURE() << "started";
    } catch (const PosReleaseConfigurationError& e) {
        EXPECT_EQ(
            e.userMessage(),
            "Norvek POS release configuration is invalid: POS_API_BASE_URL must use HTTPS. POS_API_ALLOWED_HOSTS is "
            "required. POS_MEDIA_ALLOWED_ORIGINS is required. NORVEK_POS_ENVIRONMENT is required. "
            "NORVEK_POS_RELEASE_VERSION is invalid. FINANCE_CASHUP_V2_ENABLED must be true or false. "
            "NORVEK_POS_FEATURE_MANIFEST_JSON is invalid. OFFLINE_AUTHORITY_PUBLIC_KEYS_JSON must contain a key.");
    }
}

TEST(PosReleaseConfig, DeviceTypesOfThisRelease) {
    struct Case {
        const char* type;
        bool releaseMode;
        std::string manifestJson;
        Problems expected;
    } cases[] = {
        {" KDS ", true, manifest(), {}},
        {"MAIN_POS", true, manifest(), {}},
        {"MINI_POS", true, manifest(), {"Device type is not supported by this beta release."}},
        {"ORDER_SCREEN", true, manifest(), {"Device type is not supported by this beta release."}},
        {"kds", true, manifest(), {"Device type is not supported by this beta release."}},
        {"MINI_POS", false, manifest(), {}},
        {"KDS", true, "{}", {"NORVEK_POS_FEATURE_MANIFEST_JSON is invalid."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(PosReleaseConfig::validateDeviceType(
                      c.type, c.releaseMode, soundWith([&](auto& i) { i.featureManifestJson = c.manifestJson; })),
                  c.expected);
    }
}
