#include "core/offline/security/offline_authority_verifier.h"

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"
#include "core/config/pos_release_config.h"
#include "core/formatting/canonical_json.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace norvek::offline {
namespace {

using nlohmann::json;

constexpr char kSignatureVersion[] = "server-ed25519-v1";

constexpr std::array<std::string_view, 26> kOfflinePermissions = {
    "sales.view",
    "sales.split_payments",
    "sales.partial_payments",
    "sales.apply_service_charges",
    "sales.override_service_charges",
    "orders.view_own",
    "payroll.cash_advance",
    "discounts.view",
    "discounts.apply",
    "discounts.approve",
    "stocktake.count",
    "tips.view_own",
    "tips.manage",
    "tips.payout",
    "business.manage",
    "devices.manage",
    "products.manage",
    "loyalty.manage",
    "finance.cash_payout",
    "finance.cash_payout_exception",
    "finance.petty_cash",
    "finance.petty_cash_top_up",
    "finance.petty_cash_reconcile",
    "finance.petty_cash_exception",
    "finance.cashup.review",
    "timeclock.manage",
};

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

bool isText(const json& authority, const char* name) {
    const auto member = authority.find(name);
    return member != authority.end() && member->is_string();
}

bool isTextEqualTo(const json& authority, const char* name, const std::string& expected) {
    return isText(authority, name) && authority.at(name).get_ref<const std::string&>() == expected;
}

bool isTextOrNull(const json& authority, const char* name) {
    const auto member = authority.find(name);
    return member != authority.end() && (member->is_string() || member->is_null());
}

bool isIntegerAtLeast(const json& value, std::int64_t minimum) {
    return value.is_number_integer() && value.get<std::int64_t>() >= minimum;
}

bool verifyEd25519(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> signature,
                   std::span<const std::uint8_t> message) {
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size());
    if (key == nullptr) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx != nullptr && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, signature.data(), signature.size(), message.data(), message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

// Every member the signed authority must carry, of the right kind, for this tenant, branch
// and device.
bool hasAuthorityShape(const json& authority, const std::string& tenantId, const std::string& branchId,
                       const std::string& deviceId) {
    if (!authority.is_object()) return false;
    const auto contract = authority.find("contractVersion");
    if (contract == authority.end() || !contract->is_number_integer() || contract->get<std::int64_t>() != 2) {
        return false;
    }
    if (!isTextEqualTo(authority, "tenantId", tenantId) || !isTextEqualTo(authority, "branchId", branchId) ||
        !isTextEqualTo(authority, "deviceId", deviceId)) {
        return false;
    }
    if (!isText(authority, "employeeId") || authority.at("employeeId").get_ref<const std::string&>().empty()) {
        return false;
    }
    const auto epoch = authority.find("credentialEpoch");
    if (epoch == authority.end() || !isIntegerAtLeast(*epoch, 1)) return false;
    if (!isText(authority, "firstName") || !isText(authority, "lastName")) return false;
    if (!isTextOrNull(authority, "roleId") || !isTextOrNull(authority, "roleName")) return false;
    const auto permissions = authority.find("permissions");
    if (permissions == authority.end() || !permissions->is_array()) return false;
    if (!isText(authority, "issuedAt") || !isText(authority, "expiresAt")) return false;
    if (!isTextEqualTo(authority, "signatureVersion", kSignatureVersion)) return false;
    if (!isText(authority, "signatureKeyId") || isBlank(authority.at("signatureKeyId").get_ref<const std::string&>())) {
        return false;
    }
    return isText(authority, "signature");
}

// The permissions in sorted order; none when one is not a known offline permission or repeats.
std::optional<json> sortedOfflinePermissions(const json& permissions) {
    std::set<std::string> granted;
    for (const auto& permission : permissions) {
        if (!permission.is_string()) return std::nullopt;
        const auto& key = permission.get_ref<const std::string&>();
        if (std::find(kOfflinePermissions.begin(), kOfflinePermissions.end(), key) == kOfflinePermissions.end()) {
            return std::nullopt;
        }
        if (!granted.insert(key).second) return std::nullopt;
    }
    // Every key is ASCII, so byte order is code-unit order.
    json sorted = json::array();
    for (const auto& key : granted) sorted.push_back(key);
    return sorted;
}

// Issued no later than the clock allowance ahead, not yet expired, and for a bounded life.
bool isLeaseCurrent(const json& authority, core::IsoInstant now) {
    const auto issuedAt = core::parseIsoInstant(authority.at("issuedAt").get_ref<const std::string&>());
    const auto expiresAt = core::parseIsoInstant(authority.at("expiresAt").get_ref<const std::string&>());
    if (!issuedAt || !expiresAt) return false;
    if (!(*expiresAt > now)) return false;
    if (*issuedAt > now + OfflineAuthorityVerifier::kClockAllowance) return false;
    const auto life = *expiresAt - *issuedAt;
    return life > std::chrono::microseconds::zero() && life <= OfflineAuthorityVerifier::kMaximumLife;
}

// The signed members, in the order the back office signs them.
json signedPayload(const json& authority, const json& sortedPermissions, const json& timeClockEntry) {
    return json::array({
        authority.at("contractVersion"),
        authority.at("tenantId"),
        authority.at("branchId"),
        authority.at("deviceId"),
        authority.at("employeeId"),
        authority.at("credentialEpoch"),
        authority.at("firstName"),
        authority.at("lastName"),
        authority.at("roleId"),
        authority.at("roleName"),
        sortedPermissions,
        timeClockEntry,
        authority.at("issuedAt"),
        authority.at("expiresAt"),
    });
}

}  // namespace

OfflineAuthorityVerifier::OfflineAuthorityVerifier()
    : OfflineAuthorityVerifier([] { return core::PosReleaseInputs::current().offlineAuthorityPublicKeysJson; }) {}

OfflineAuthorityVerifier::OfflineAuthorityVerifier(std::function<std::string()> keyConfiguration)
    : keyConfiguration_(std::move(keyConfiguration)) {}

std::map<std::string, std::string> OfflineAuthorityVerifier::publicKeysFromConfiguration() const {
    std::map<std::string, std::string> keys;
    const auto configuration = json::parse(keyConfiguration_(), nullptr, false);
    if (configuration.is_discarded() || !configuration.is_object()) return keys;
    for (const auto& [id, value] : configuration.items()) {
        if (value.is_string()) keys.emplace(id, value.get<std::string>());
    }
    return keys;
}

std::optional<json> OfflineAuthorityVerifier::canonicalTimeClockEntry(const json& entry, const std::string& branchId,
                                                                      const std::string& employeeId) {
    if (!entry.is_object()) return std::nullopt;
    if (!isText(entry, "id") || entry.at("id").get_ref<const std::string&>().empty()) return std::nullopt;
    if (!isTextEqualTo(entry, "employeeId", employeeId)) return std::nullopt;
    if (!isTextEqualTo(entry, "branchId", branchId)) return std::nullopt;
    if (!isText(entry, "clockInAt") || !core::parseIsoInstant(entry.at("clockInAt").get_ref<const std::string&>())) {
        return std::nullopt;
    }
    const auto version = entry.find("version");
    if (version == entry.end() || !isIntegerAtLeast(*version, 1)) return std::nullopt;
    return json::array({entry.at("id"), entry.at("employeeId"), entry.at("branchId"), entry.at("clockInAt"), *version});
}

bool OfflineAuthorityVerifier::verifyNow(const json& authority, const std::string& branchId,
                                         const std::string& deviceId, core::IsoInstant now,
                                         const std::string& tenantId) const {
    try {
        if (!hasAuthorityShape(authority, tenantId, branchId, deviceId)) return false;
        const auto permissions = sortedOfflinePermissions(authority.at("permissions"));
        if (!permissions) return false;
        if (!isLeaseCurrent(authority, now)) return false;
        json timeClockEntry = nullptr;
        const auto entry = authority.find("activeTimeClockEntry");
        if (entry != authority.end() && !entry->is_null()) {
            auto canonical =
                canonicalTimeClockEntry(*entry, branchId, authority.at("employeeId").get_ref<const std::string&>());
            if (!canonical) return false;
            timeClockEntry = std::move(*canonical);
        }
        return verifyCanonicalPayloadNow(
            core::canonicalOfflineJson(signedPayload(authority, *permissions, timeClockEntry)),
            authority.at("signature").get<std::string>(), authority.at("signatureKeyId").get<std::string>(),
            authority.at("signatureVersion").get<std::string>());
    } catch (const core::FormatError&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool OfflineAuthorityVerifier::verifyCanonicalPayloadNow(const std::string& payload, const std::string& signature,
                                                         const std::string& signatureKeyId,
                                                         const std::string& signatureVersion) const {
    try {
        if (signatureVersion != kSignatureVersion || isBlank(signatureKeyId) || signature.empty()) return false;
        const auto keys = publicKeysFromConfiguration();
        const auto key = keys.find(signatureKeyId);
        if (key == keys.end()) return false;
        const auto publicKey = core::base64Decode(key->second);
        const auto signatureBytes = core::base64Decode(signature);
        if (!publicKey || publicKey->size() != 32 || !signatureBytes || signatureBytes->size() != 64) return false;
        return verifyEd25519(*publicKey, *signatureBytes, core::bytesOf(payload));
    } catch (const core::FormatError&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

QCoro::Task<bool> OfflineAuthorityVerifier::verify(json authority, std::string branchId, std::string deviceId,
                                                   core::IsoInstant now, std::string tenantId) const {
    co_return verifyNow(authority, branchId, deviceId, now, tenantId);
}

QCoro::Task<bool> OfflineAuthorityVerifier::verifyCanonicalPayload(std::string payload, std::string signature,
                                                                   std::string signatureKeyId,
                                                                   std::string signatureVersion) const {
    co_return verifyCanonicalPayloadNow(payload, signature, signatureKeyId, signatureVersion);
}

}  // namespace norvek::offline
