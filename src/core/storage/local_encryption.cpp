#include "core/storage/local_encryption.h"

#include "core/storage/crypto_provider.h"
#include "core/storage/strict_utf8.h"

#include <optional>

namespace norvek::core {
namespace {

constexpr char kInvalidValue[] = "Encrypted local value is invalid.";

std::string trimmed(const std::optional<std::string>& text) {
    if (!text) return {};
    const auto first = text->find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return {};
    const auto last = text->find_last_not_of(" \t\n\r\f\v");
    return text->substr(first, last - first + 1);
}

// The context's compact JSON as UTF-8: the associated data of the seal.
Bytes context(const DeviceConnection& connection, const std::string& purpose, const std::string& recordId) {
    const std::string deviceId = trimmed(connection.deviceId);
    const std::string branchId = trimmed(connection.branchId);
    std::string missing;
    if (deviceId.empty()) missing = "deviceId";
    if (branchId.empty()) missing += missing.empty() ? "branchId" : " and branchId";
    if (!missing.empty()) throw LocalEncryptionException("Encrypted local data requires a non-empty " + missing + ".");
    nlohmann::ordered_json json;
    json["deviceId"] = deviceId;
    json["branchId"] = branchId;
    json["purpose"] = purpose;
    json["recordId"] = recordId;
    return bytesOf(json.dump());
}

Bytes decoded(const nlohmann::ordered_json& envelope, const char* name, std::optional<std::size_t> expectedLength) {
    const auto member = envelope.find(name);
    if (member == envelope.end() || !member->is_string() || member->get_ref<const std::string&>().empty()) {
        throw FormatError(kInvalidValue);
    }
    auto bytes = base64Decode(member->get_ref<const std::string&>());
    if (!bytes) throw FormatError("Invalid base64 text.");
    if (expectedLength && bytes->size() != *expectedLength) throw FormatError(kInvalidValue);
    return std::move(*bytes);
}

bool sameVersion(const nlohmann::ordered_json& version, std::int64_t expected) {
    if (version.is_number_integer()) return version.get<std::int64_t>() == expected;
    if (version.is_number_float()) return version.get<double>() == static_cast<double>(expected);
    return false;
}

}  // namespace

QCoro::Task<nlohmann::ordered_json> encryptLocalJson(DeviceConnection connection, offline::OfflineDeviceKeys keys,
                                                     nlohmann::ordered_json document, std::string purpose,
                                                     std::string recordId, const AesGcm* cipher) {
    const Bytes associatedData = context(connection, purpose, recordId);
    const AesGcm& aes = cipher ? *cipher : CryptoProvider::instance().aesGcm();
    const AesGcmSealed sealed = aes.encrypt(keys.masterKey, bytesOf(document.dump()), associatedData);
    nlohmann::ordered_json envelope;
    envelope["keyVersion"] = keys.version;
    envelope["nonce"] = base64Encode(sealed.nonce);
    envelope["cipherText"] = base64Encode(sealed.cipherText);
    envelope["mac"] = base64Encode(sealed.tag);
    co_return envelope;
}

QCoro::Task<nlohmann::ordered_json> decryptLocalJson(DeviceConnection connection, nlohmann::ordered_json envelope,
                                                     offline::OfflineDeviceKeys keys, std::string purpose,
                                                     std::string recordId, const AesGcm* cipher) {
    if (!envelope.is_object()) throw FormatError(kInvalidValue);
    const auto version = envelope.find("keyVersion");
    if (version == envelope.end() || !sameVersion(*version, keys.version)) {
        throw FormatError("Local encryption key version is invalid.");
    }
    const Bytes nonce = decoded(envelope, "nonce", AesGcm::kNonceLength);
    const Bytes cipherText = decoded(envelope, "cipherText", std::nullopt);
    const Bytes tag = decoded(envelope, "mac", AesGcm::kTagLength);
    const Bytes associatedData = context(connection, purpose, recordId);
    const AesGcm& aes = cipher ? *cipher : CryptoProvider::instance().aesGcm();
    const Bytes plain = aes.decrypt(keys.masterKey, nonce, cipherText, tag, associatedData);
    auto document = nlohmann::ordered_json::parse(decodeStrictUtf8(plain), nullptr, false);
    if (document.is_discarded() || !document.is_object()) throw FormatError("Encrypted local payload is invalid.");
    co_return document;
}

}  // namespace norvek::core
