#include "core/offline/security/offline_authority_verifier.h"

#include "core/common/bytes.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>

using namespace norvek;
using namespace norvek::offline;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

constexpr char kKeyId[] = "offline-authority-test";

// A key pair made for this test run: the release's pinned key is a build input, never a
// private key in the repository.
class TestAuthorityKey {
public:
    TestAuthorityKey() {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &key_);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestAuthorityKey() { EVP_PKEY_free(key_); }

    std::string publicKeyBase64() const {
        core::Bytes raw(32);
        std::size_t length = raw.size();
        EVP_PKEY_get_raw_public_key(key_, raw.data(), &length);
        return core::base64Encode(raw);
    }

    std::string sign(const std::string& payload) const {
        core::Bytes signature(64);
        std::size_t length = signature.size();
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_);
        EVP_DigestSign(ctx, signature.data(), &length, reinterpret_cast<const unsigned char*>(payload.data()),
                       payload.size());
        EVP_MD_CTX_free(ctx);
        return core::base64Encode(signature);
    }

private:
    EVP_PKEY* key_ = nullptr;
};

const TestAuthorityKey& authorityKey() {
    static const TestAuthorityKey key;
    return key;
}

// The payload as the back office builds it: 14 values, permissions sorted, times as written.
std::string payloadOf(const json& a) {
    json permissions = a.at("permissions");
    std::sort(permissions.begin(), permissions.end());
    json entry = nullptr;
    if (a.contains("activeTimeClockEntry") && a.at("activeTimeClockEntry").is_object()) {
        const auto& e = a.at("activeTimeClockEntry");
        entry = json::array({e.at("id"), e.at("employeeId"), e.at("branchId"), e.at("clockInAt"), e.at("version")});
    }
    return json::array({a.at("contractVersion"), a.at("tenantId"), a.at("branchId"), a.at("deviceId"),
                        a.at("employeeId"), a.at("credentialEpoch"), a.at("firstName"), a.at("lastName"),
                        a.at("roleId"), a.at("roleName"), permissions, entry, a.at("issuedAt"), a.at("expiresAt")})
        .dump();
}

json signedAuthority(json a) {
    a["signature"] = authorityKey().sign(payloadOf(a));
    return a;
}

json authority() {
    return signedAuthority({
        {"contractVersion", 2},
        {"tenantId", "business-1"},
        {"branchId", "branch-1"},
        {"deviceId", "device-1"},
        {"employeeId", "employee-7"},
        {"credentialEpoch", 3},
        {"firstName", "Lindiwe"},
        {"lastName", "Dube"},
        {"roleId", "role-1"},
        {"roleName", "Supervisor"},
        {"permissions", {"sales.view", "discounts.apply"}},
        {"issuedAt", "2026-01-01T00:00:00.000Z"},
        {"expiresAt", "2026-01-01T08:00:00.000Z"},
        {"signatureVersion", "server-ed25519-v1"},
        {"signatureKeyId", kKeyId},
    });
}

core::IsoInstant at(const char* text) { return *core::parseIsoInstant(text); }

const core::IsoInstant kNow = at("2026-01-01T01:00:00Z");

struct Verifier {
    int configurationReads = 0;
    std::string configuration = json{{kKeyId, authorityKey().publicKeyBase64()}}.dump();
    OfflineAuthorityVerifier verifier{[this] {
        ++configurationReads;
        return configuration;
    }};

    bool operator()(const json& a, core::IsoInstant now = kNow) {
        return norvek::testing::waitForResult(verifier.verify(a, "branch-1", "device-1", now, "business-1"));
    }
};

}  // namespace

TEST(OfflineAuthorityVerifier, AcceptsAGenuineCurrentAuthority) {
    Verifier verify;
    EXPECT_TRUE(verify(authority()));
    EXPECT_EQ(verify.configurationReads, 1);
}

TEST(OfflineAuthorityVerifier, SignedPayloadIsTheFourteenValueArray) {
    auto a = authority();
    a["signature"] = authorityKey().sign(
        R"([2,"business-1","branch-1","device-1","employee-7",3,"Lindiwe","Dube","role-1","Supervisor",)"
        R"(["discounts.apply","sales.view"],null,"2026-01-01T00:00:00.000Z","2026-01-01T08:00:00.000Z"])");
    Verifier verify;
    EXPECT_TRUE(verify(a));
    // Times are signed as written: the same instant spelled otherwise no longer verifies.
    a["issuedAt"] = "2026-01-01T00:00:00Z";
    EXPECT_FALSE(verify(a));
}

TEST(OfflineAuthorityVerifier, JudgesTimesWithTheAllowanceAndTheMaximumLife) {
    struct Case {
        const char* name;
        const char* issuedAt;
        const char* expiresAt;
        const char* now;
        bool valid;
    } cases[] = {
        {"issued 299 s ahead", "2026-01-01T01:04:59Z", "2026-01-01T05:00:00Z", "2026-01-01T01:00:00Z", true},
        {"issued 301 s ahead", "2026-01-01T01:05:01Z", "2026-01-01T05:00:00Z", "2026-01-01T01:00:00Z", false},
        {"life of exactly 24 h", "2026-01-01T00:00:00Z", "2026-01-02T00:00:00Z", "2026-01-01T01:00:00Z", true},
        {"life of 24 h and 1 us", "2026-01-01T00:00:00Z", "2026-01-02T00:00:00.000001Z", "2026-01-01T01:00:00Z", false},
        {"expires when issued", "2026-01-01T02:00:00Z", "2026-01-01T02:00:00Z", "2026-01-01T01:00:00Z", false},
        {"expires now", "2026-01-01T00:00:00Z", "2026-01-01T01:00:00Z", "2026-01-01T01:00:00Z", false},
        {"expires 1 us after now", "2026-01-01T00:00:00Z", "2026-01-01T01:00:00.000001Z", "2026-01-01T01:00:00Z", true},
        {"offset times", "2026-01-01T02:00:00+02:00", "2026-01-01T10:00:00+02:00", "2026-01-01T01:00:00Z", true},
        {"unreadable time", "yesterday", "2026-01-01T08:00:00Z", "2026-01-01T01:00:00Z", false},
    };
    Verifier verify;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = authority();
        a["issuedAt"] = c.issuedAt;
        a["expiresAt"] = c.expiresAt;
        EXPECT_EQ(verify(signedAuthority(a), at(c.now)), c.valid);
    }
}

TEST(OfflineAuthorityVerifier, AnEndlessTimeAnswersFalseAndNeverFails) {
    const std::string endless = "2026-01-01T08:00:00." + std::string(200'000, '9') + "Z";
    struct Case {
        const char* member;
        bool inTimeClockEntry;
    } cases[] = {{"issuedAt", false}, {"expiresAt", false}, {"clockInAt", true}};
    Verifier verify;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        auto a = authority();
        if (c.inTimeClockEntry) {
            a["activeTimeClockEntry"] = {{"id", "clock-1"},
                                         {"employeeId", "employee-7"},
                                         {"branchId", "branch-1"},
                                         {"clockInAt", endless},
                                         {"version", 2}};
        } else {
            a[c.member] = endless;
        }
        EXPECT_FALSE(verify(signedAuthority(a)));
    }
}

TEST(OfflineAuthorityVerifier, PermissionsAreSortedForTheSignatureAndMustBeKnownAndDistinct) {
    struct Case {
        const char* name;
        json permissions;
        bool valid;
    } cases[] = {
        {"reordered", {"discounts.apply", "sales.view"}, true},
        {"empty", json::array(), true},
        {"repeated", {"sales.view", "discounts.apply", "sales.view"}, false},
        {"unknown", {"sales.view", "sales.refund_everything"}, false},
        {"not text", {"sales.view", 4}, false},
    };
    Verifier verify;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = authority();
        a["permissions"] = c.permissions;
        EXPECT_EQ(verify(signedAuthority(a)), c.valid);
    }
    // Signed in sorted order, presented in another: still the same payload.
    auto a = authority();
    a["permissions"] = {"sales.view", "discounts.apply", "tips.view_own"};
    a = signedAuthority(a);
    a["permissions"] = {"tips.view_own", "sales.view", "discounts.apply"};
    EXPECT_TRUE(verify(a));
}

TEST(OfflineAuthorityVerifier, ActiveTimeClockEntryMustBelongToThisBranchAndEmployee) {
    const json entry = {{"id", "clock-1"},
                        {"employeeId", "employee-7"},
                        {"branchId", "branch-1"},
                        {"clockInAt", "2026-01-01T00:30:00.000Z"},
                        {"version", 2}};
    auto with = [&](const char* member, json value) {
        json e = entry;
        e[member] = std::move(value);
        return e;
    };
    struct Case {
        const char* name;
        json entry;
        bool valid;
    } cases[] = {
        {"null", nullptr, true},
        {"own entry", entry, true},
        {"other branch", with("branchId", "branch-2"), false},
        {"other employee", with("employeeId", "employee-8"), false},
        {"empty id", with("id", ""), false},
        {"unreadable clock-in", with("clockInAt", "soon"), false},
        {"version zero", with("version", 0), false},
        {"not an object", json::array({"clock-1"}), false},
    };
    Verifier verify;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = authority();
        a["activeTimeClockEntry"] = c.entry;
        EXPECT_EQ(verify(signedAuthority(a)), c.valid);
    }
}

TEST(OfflineAuthorityVerifier, ForeignAuthoritiesFailBeforeAnySignatureWork) {
    struct Case {
        const char* name;
        const char* member;
        json value;
    } cases[] = {
        {"other tenant", "tenantId", "business-2"},
        {"other branch", "branchId", "branch-2"},
        {"other device", "deviceId", "device-2"},
        {"contract 1", "contractVersion", 1},
        {"contract 2.0", "contractVersion", 2.0},
        {"blank employee", "employeeId", ""},
        {"epoch 0", "credentialEpoch", 0},
        {"role id number", "roleId", 5},
        {"no first name", "firstName", nullptr},
        {"other signature version", "signatureVersion", "server-ed25519-v2"},
        {"blank key id", "signatureKeyId", "  "},
        {"signature not text", "signature", 12},
    };
    Verifier verify;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = authority();
        a[c.member] = c.value;
        EXPECT_FALSE(verify(a));
    }
    EXPECT_FALSE(verify(json::array()));
    EXPECT_FALSE(verify(json("authority")));
    EXPECT_EQ(verify.configurationReads, 0);
}

TEST(OfflineAuthorityVerifier, RefusesForgedSignaturesAndUnknownKeys) {
    const TestAuthorityKey otherKey;
    auto forged = authority();
    forged["signature"] = otherKey.sign(payloadOf(forged));
    auto trailingBlank = authority();
    trailingBlank["signatureKeyId"] = std::string(kKeyId) + " ";
    auto changed = authority();
    changed["firstName"] = "Sipho";
    auto notBase64 = authority();
    notBase64["signature"] = "not base64";
    auto shortSignature = authority();
    shortSignature["signature"] = core::base64Encode(core::Bytes(63, 1));
    struct Case {
        const char* name;
        json authority;
    } cases[] = {
        {"signed by another key", forged},         {"key id with trailing blank", trailingBlank},
        {"changed after signing", changed},        {"signature not base64", notBase64},
        {"signature of 63 bytes", shortSignature},
    };
    Verifier verify;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(verify(c.authority));
    }
}

TEST(OfflineAuthorityVerifier, KeyConfigurationMustHoldTheKeyAsText) {
    struct Case {
        const char* name;
        std::string configuration;
        bool valid;
    } cases[] = {
        {"pinned key", json{{kKeyId, authorityKey().publicKeyBase64()}}.dump(), true},
        {"among others", json{{"old", 5}, {kKeyId, authorityKey().publicKeyBase64()}}.dump(), true},
        {"empty", "", false},
        {"not JSON", "{", false},
        {"not an object", json::array({authorityKey().publicKeyBase64()}).dump(), false},
        {"key of 31 bytes", json{{kKeyId, core::base64Encode(core::Bytes(31, 1))}}.dump(), false},
        {"other key", json{{kKeyId, core::base64Encode(core::Bytes(32, 1))}}.dump(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Verifier verify;
        verify.configuration = c.configuration;
        EXPECT_EQ(verify(authority()), c.valid);
    }
}

TEST(OfflineAuthorityVerifier, VerifiesOtherSignedPayloads) {
    Verifier verify;
    const std::string payload = R"(["lan-authority",1])";
    const std::string signature = authorityKey().sign(payload);
    auto check = [&](std::string p, std::string s, std::string id, std::string version) {
        return norvek::testing::waitForResult(verify.verifier.verifyCanonicalPayload(p, s, id, version));
    };
    EXPECT_TRUE(check(payload, signature, kKeyId, "server-ed25519-v1"));
    EXPECT_FALSE(check(payload + " ", signature, kKeyId, "server-ed25519-v1"));
    EXPECT_FALSE(check(payload, "", kKeyId, "server-ed25519-v1"));
    EXPECT_FALSE(check(payload, signature, "unknown", "server-ed25519-v1"));
    EXPECT_FALSE(check(payload, signature, kKeyId, "SERVER-ED25519-V1"));
}
