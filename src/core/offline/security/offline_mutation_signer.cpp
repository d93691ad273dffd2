#include "core/offline/security/offline_mutation_signer.h"

#include "core/formatting/canonical_json.h"

#include <openssl/evp.h>

#include <stdexcept>
#include <string_view>

namespace norvek::offline {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

using PKeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

PKeyPtr publicKeyFrom(const core::Bytes& raw) {
    return PKeyPtr(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()), &EVP_PKEY_free);
}

core::Bytes signRaw(EVP_PKEY* key, std::string_view message) {
    MdCtxPtr ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    core::Bytes signature(kSignatureBytes);
    std::size_t length = signature.size();
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1 ||
        length != kSignatureBytes) {
        throw std::runtime_error("Ed25519 signing failed.");
    }
    return signature;
}

bool verifyRaw(EVP_PKEY* key, std::string_view message, const core::Bytes& signature) {
    MdCtxPtr ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key) == 1 &&
           EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::string fingerprintOf(std::string_view canonical) {
    return core::hexLower(core::sha256({reinterpret_cast<const std::uint8_t*>(canonical.data()), canonical.size()}));
}

// Large orders are written into the same memory call after call on a thread; an exceptionally
// large text gives its memory back afterwards.
constexpr std::size_t kKeptCanonicalBytes = std::size_t{1} << 20;

class ThreadCanonicalText {
public:
    ThreadCanonicalText() = default;
    ThreadCanonicalText(const ThreadCanonicalText&) = delete;
    ThreadCanonicalText& operator=(const ThreadCanonicalText&) = delete;
    ~ThreadCanonicalText() {
        if (buffer().capacity() > kKeptCanonicalBytes) buffer().release();
    }

    std::string_view of(const nlohmann::json& map) { return core::canonicalOfflineJson(map, buffer()); }

private:
    static core::CanonicalJsonBuffer& buffer() {
        thread_local core::CanonicalJsonBuffer perThread;
        return perThread;
    }
};

}  // namespace

nlohmann::ordered_json persistedOfflineEnvelope(const std::string& branchId, const std::string& deviceId,
                                                const nlohmann::json& exchangeEnvelope) {
    nlohmann::ordered_json envelope;
    envelope["integrityVersion"] = "offline-persisted-envelope-v2";
    envelope["deviceId"] = deviceId;
    envelope["branchId"] = branchId;
    envelope["exchangeEnvelope"] = nlohmann::ordered_json(exchangeEnvelope);
    return envelope;
}

OfflineMutationSigner::OfflineMutationSigner(const OfflineDeviceKeys& keys)
    : version_(keys.version), publicKey_(keys.signingPublicKey) {
    if (keys.signingPrivateKey.size() != kKeyBytes || publicKey_.size() != kKeyBytes) {
        throw std::invalid_argument("Ed25519 keys have 32 bytes.");
    }
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, keys.signingPrivateKey.data(), kKeyBytes);
    if (!key) throw std::invalid_argument("The Ed25519 private key is not usable.");
    privateKey_ = std::shared_ptr<void>(key, [](void* k) { EVP_PKEY_free(static_cast<EVP_PKEY*>(k)); });
    core::Bytes derived(kKeyBytes);
    std::size_t length = derived.size();
    if (EVP_PKEY_get_raw_public_key(key, derived.data(), &length) != 1 || derived != publicKey_) {
        throw std::invalid_argument("The Ed25519 public key does not belong to the private key.");
    }
    EVP_PKEY* ownPublic = publicKeyFrom(publicKey_).release();
    if (!ownPublic) throw std::invalid_argument("The Ed25519 public key is not usable.");
    publicKeyObject_ = std::shared_ptr<void>(ownPublic, [](void* k) { EVP_PKEY_free(static_cast<EVP_PKEY*>(k)); });
}

OfflineMutationSignature OfflineMutationSigner::signNow(const nlohmann::json& map) const {
    ThreadCanonicalText text;
    const std::string_view canonical = text.of(map);
    return {
        .keyVersion = version_,
        .fingerprint = fingerprintOf(canonical),
        .signature = core::base64Encode(signRaw(static_cast<EVP_PKEY*>(privateKey_.get()), canonical)),
        .publicKey = core::base64Encode(publicKey_),
    };
}

bool OfflineMutationSigner::verifyNow(const nlohmann::json& map, const OfflineMutationSignature& signature) const {
    if (signature.keyVersion != version_) return false;
    ThreadCanonicalText text;
    const std::string_view canonical = text.of(map);
    if (fingerprintOf(canonical) != signature.fingerprint) return false;
    const auto signatureBytes = core::base64Decode(signature.signature);
    const auto publicKeyBytes = core::base64Decode(signature.publicKey);
    if (!signatureBytes || !publicKeyBytes || signatureBytes->size() != kSignatureBytes ||
        publicKeyBytes->size() != kKeyBytes) {
        return false;
    }
    // The record names the key that verifies; this device's own is already built.
    if (*publicKeyBytes == publicKey_) {
        return verifyRaw(static_cast<EVP_PKEY*>(publicKeyObject_.get()), canonical, *signatureBytes);
    }
    const auto publicKey = publicKeyFrom(*publicKeyBytes);
    return publicKey && verifyRaw(publicKey.get(), canonical, *signatureBytes);
}

QCoro::Task<OfflineMutationSignature> OfflineMutationSigner::sign(nlohmann::json map) const { co_return signNow(map); }

QCoro::Task<bool> OfflineMutationSigner::verify(nlohmann::json map, OfflineMutationSignature signature) const {
    co_return verifyNow(map, signature);
}

}  // namespace norvek::offline
