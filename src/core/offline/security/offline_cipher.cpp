#include "core/offline/security/offline_cipher.h"

#include "core/offline/security/offline_native_crypto.h"
#include "core/storage/crypto_provider.h"
#include "core/storage/strict_utf8.h"

#include <mutex>

namespace norvek::offline {

using core::Bytes;

namespace {

constexpr char kInvalidValue[] = "Encrypted offline value is invalid.";

Bytes decodedMember(const nlohmann::json& json, const char* name) {
    const auto decoded = core::base64Decode(json.at(name).get_ref<const std::string&>());
    if (!decoded) throw core::FormatError(kInvalidValue);
    return *decoded;
}

// Lengths are not tested here: a wrong one cannot authenticate.
Bytes decodedAnyLength(const std::string& text) {
    auto decoded = core::base64Decode(text);
    if (!decoded) throw core::FormatError(kInvalidValue);
    return std::move(*decoded);
}

}  // namespace

struct OfflineCipher::NativeKeyCache {
    std::mutex mutex;
    bool imported = false;
    Bytes rawKey;
    std::shared_ptr<const NativeAesGcmKey> key;
    std::exception_ptr failure;
};

Bytes OfflineEncryptionContext::associatedData() const {
    nlohmann::ordered_json json;
    json["branchId"] = branchId;
    json["deviceId"] = deviceId;
    json["purpose"] = purpose;
    json["recordId"] = recordId;
    return core::bytesOf(json.dump());
}

nlohmann::ordered_json OfflineEncryptedValue::toJson() const {
    nlohmann::ordered_json json;
    json["keyVersion"] = keyVersion;
    json["nonce"] = nonce;
    json["cipherText"] = cipherText;
    json["mac"] = mac;
    return json;
}

OfflineCipher::OfflineCipher(Bytes key, std::int64_t keyVersion)
    : key_(std::move(key)),
      keyVersion_(keyVersion),
      defaultProviderAtCreation_(OfflineNativeCrypto::supportsDefaultProvider()),
      nativeKey_(std::make_shared<NativeKeyCache>()) {}

ParsedOfflineEncryptedValue OfflineCipher::parseEncryptedValue(const nlohmann::json& json) {
    if (!json.is_object()) throw core::FormatError(kInvalidValue);
    const auto version = json.find("keyVersion");
    if (version == json.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
        throw core::FormatError(kInvalidValue);
    }
    for (const char* name : {"nonce", "cipherText", "mac"}) {
        const auto member = json.find(name);
        if (member == json.end() || !member->is_string()) throw core::FormatError(kInvalidValue);
    }
    ParsedOfflineEncryptedValue parsed;
    parsed.nonce = decodedMember(json, "nonce");
    if (parsed.nonce.size() != core::AesGcm::kNonceLength) throw core::FormatError(kInvalidValue);
    parsed.mac = decodedMember(json, "mac");
    if (parsed.mac.size() != core::AesGcm::kTagLength) throw core::FormatError(kInvalidValue);
    parsed.cipherText = decodedMember(json, "cipherText");
    parsed.value = {version->get<std::int64_t>(), json.at("nonce").get<std::string>(),
                    json.at("cipherText").get<std::string>(), json.at("mac").get<std::string>()};
    return parsed;
}

void OfflineCipher::checkKeyVersion(std::int64_t version) const {
    if (version != keyVersion_) {
        throw OfflineCipherException("Offline key version " + std::to_string(version) + " is not loaded.");
    }
}

std::shared_ptr<const NativeAesGcmKey> OfflineCipher::loadNativeKey() const {
    if (!defaultProviderAtCreation_ || !OfflineNativeCrypto::supportsDefaultProvider()) return nullptr;
    if (key_.size() != core::AesGcm::kKeyLength) return nullptr;
    if (!OfflineNativeCrypto::isAvailableInThisWorker()) return nullptr;
    std::lock_guard lock(nativeKey_->mutex);
    if (nativeKey_->imported && core::constantTimeEquals(nativeKey_->rawKey, key_)) {
        if (nativeKey_->failure) std::rethrow_exception(nativeKey_->failure);
        return nativeKey_->key;
    }
    // A failed import stays cached: every later native use repeats it.
    nativeKey_->imported = true;
    nativeKey_->rawKey = key_;
    nativeKey_->key = nullptr;
    nativeKey_->failure = nullptr;
    try {
        nativeKey_->key = NativeAesGcmKey::import(key_);
    } catch (...) {
        nativeKey_->failure = std::current_exception();
        throw;
    }
    return nativeKey_->key;
}

QCoro::Task<OfflineEncryptedValue> OfflineCipher::encryptString(std::string plainText,
                                                                OfflineEncryptionContext context) const {
    co_return encryptNow(plainText, context);
}

OfflineEncryptedValue OfflineCipher::encryptNow(const std::string& plainText,
                                                const OfflineEncryptionContext& context) const {
    const Bytes nonce = core::secureRandomBytes(core::AesGcm::kNonceLength);
    const auto native = loadNativeKey();
    const Bytes plain = core::bytesOf(plainText);
    const Bytes associatedData = context.associatedData();
    Bytes cipherText;
    Bytes tag;
    if (native) {
        Bytes sealed = native->encrypt(nonce, plain, associatedData);
        tag.assign(sealed.end() - core::AesGcm::kTagLength, sealed.end());
        sealed.resize(sealed.size() - core::AesGcm::kTagLength);
        cipherText = std::move(sealed);
    } else {
        auto sealed = core::CryptoProvider::instance().aesGcm().encryptWithNonce(key_, nonce, plain, associatedData);
        cipherText = std::move(sealed.cipherText);
        tag = std::move(sealed.tag);
    }
    return OfflineEncryptedValue{keyVersion_, core::base64Encode(nonce), core::base64Encode(cipherText),
                                 core::base64Encode(tag)};
}

std::string OfflineCipher::open(const Bytes& cipherText, const Bytes& nonce, const Bytes& tag,
                                const OfflineEncryptionContext& context) const {
    const Bytes associatedData = context.associatedData();
    std::shared_ptr<const NativeAesGcmKey> native;
    if (nonce.size() == core::AesGcm::kNonceLength && tag.size() == core::AesGcm::kTagLength) native = loadNativeKey();
    Bytes plain;
    if (native) {
        Bytes sealed = cipherText;
        sealed.insert(sealed.end(), tag.begin(), tag.end());
        plain = native->decrypt(nonce, sealed, associatedData);
    } else {
        plain = core::CryptoProvider::instance().aesGcm().decrypt(key_, nonce, cipherText, tag, associatedData);
    }
    return core::decodeStrictUtf8(plain);
}

QCoro::Task<std::string> OfflineCipher::decryptString(OfflineEncryptedValue value,
                                                      OfflineEncryptionContext context) const {
    checkKeyVersion(value.keyVersion);
    co_return open(decodedAnyLength(value.cipherText), decodedAnyLength(value.nonce), decodedAnyLength(value.mac),
                   context);
}

QCoro::Task<std::string> OfflineCipher::decryptJson(nlohmann::json json,
                                                    std::function<OfflineEncryptionContext()> context) const {
    const ParsedOfflineEncryptedValue parsed = parseEncryptedValue(json);
    const OfflineEncryptionContext built = context();
    checkKeyVersion(parsed.value.keyVersion);
    co_return open(parsed.cipherText, parsed.nonce, parsed.mac, built);
}

}  // namespace norvek::offline
