#include "core/offline/security/offline_native_crypto.h"

#include "core/storage/aes_gcm.h"
#include "core/storage/crypto_provider.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace norvek::offline {
namespace {

using core::Bytes;

// The native library lacks an algorithm: the caller falls back to the provider.
class NativeUnsupported : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr std::size_t kTagLength = core::AesGcm::kTagLength;
constexpr std::size_t kNonceLength = core::AesGcm::kNonceLength;

// Known answers: AES-256-GCM of the empty text under the all-zero key and nonce (published GCM
// test case 13), and one PBKDF2-HMAC-SHA-256 iteration of "p" over the salt
// 00..0f, as a reference implementation computes it.
constexpr std::uint8_t kProbeTag[16] = {0x53, 0x0f, 0x8a, 0xfb, 0xc7, 0x45, 0x36, 0xb9,
                                        0xa9, 0x63, 0xb4, 0xf1, 0xc4, 0xcb, 0x73, 0x8b};
constexpr std::uint8_t kProbePbkdf2[32] = {0x89, 0x1c, 0x8b, 0xd2, 0x20, 0xc4, 0xdd, 0xc9, 0xf6, 0x10, 0xbc,
                                           0x43, 0xaf, 0x48, 0x7e, 0xcb, 0x38, 0xed, 0x90, 0x54, 0x50, 0x09,
                                           0x9a, 0xba, 0xea, 0xf6, 0x6b, 0x84, 0x27, 0xd1, 0xf4, 0x74};

struct WorkerState {
    bool finished = false;
    bool available = false;
    std::exception_ptr failure;
    int runs = 0;
};

thread_local WorkerState workerState;

int intLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX)) throw std::invalid_argument("Native crypto input is too large.");
    return static_cast<int>(size);
}

void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

EVP_CIPHER_CTX* keyedContext(EVP_CIPHER* cipher, std::span<const std::uint8_t> key, bool encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    require(ctx != nullptr, "Native AES-GCM context could not be created.");
    const int ok = encrypt ? EVP_EncryptInit_ex2(ctx, cipher, key.data(), nullptr, nullptr)
                           : EVP_DecryptInit_ex2(ctx, cipher, key.data(), nullptr, nullptr);
    if (ok != 1) {
        EVP_CIPHER_CTX_free(ctx);
        throw std::runtime_error("Native AES-GCM key import failed.");
    }
    return ctx;
}

using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

ContextPtr copyOf(EVP_CIPHER_CTX* keyedTemplate) {
    ContextPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    require(ctx && EVP_CIPHER_CTX_copy(ctx.get(), keyedTemplate) == 1, "Native AES-GCM context could not be copied.");
    return ctx;
}

bool equalPublicVector(std::span<const std::uint8_t> actual, std::span<const std::uint8_t> expected) {
    return actual.size() == expected.size() && std::equal(actual.begin(), actual.end(), expected.begin());
}

Bytes nativePbkdf2Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                         std::uint64_t iterations, std::size_t length) {
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "PBKDF2", nullptr);
    if (kdf == nullptr) throw NativeUnsupported("Native PBKDF2 is not available.");
    EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
    EVP_KDF_free(kdf);
    if (ctx == nullptr) throw std::runtime_error("Native PBKDF2 context could not be created.");
    static unsigned char empty = 0;
    char digest[] = "SHA256";
    // Lower-bound checks off: the self-test derives with a single iteration on purpose.
    int pkcs5 = 1;
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD,
                                          password.empty() ? &empty : const_cast<std::uint8_t*>(password.data()),
                                          password.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT,
                                          salt.empty() ? &empty : const_cast<std::uint8_t*>(salt.data()), salt.size()),
        OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iterations),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
        OSSL_PARAM_construct_end(),
    };
    Bytes out(length);
    const int ok = EVP_KDF_derive(ctx, out.data(), out.size(), params);
    EVP_KDF_CTX_free(ctx);
    if (ok != 1) throw std::runtime_error("Native PBKDF2 derivation failed.");
    return out;
}

bool probeAvailability() {
    try {
        const Bytes zeros(32, 0);
        auto key = NativeAesGcmKey::import(zeros);
        const Bytes sealed = key->encrypt(std::span(zeros).first(kNonceLength), {}, {});
        if (!equalPublicVector(sealed, kProbeTag))
            throw OfflineNativeCryptoException("Native offline crypto self-test failed.");
        const std::uint8_t password[] = {'p'};
        Bytes salt(16);
        for (std::size_t i = 0; i < salt.size(); ++i) salt[i] = static_cast<std::uint8_t>(i);
        if (!equalPublicVector(nativePbkdf2Sha256(password, salt, 1, 32), kProbePbkdf2)) {
            throw OfflineNativeCryptoException("Native offline crypto self-test failed.");
        }
        return true;
    } catch (const NativeUnsupported&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
}

bool isProvidersOwnPbkdf2Sha256(const core::Pbkdf2& pbkdf2) {
    return typeid(pbkdf2) == typeid(core::Pbkdf2) && pbkdf2.hash() == core::Pbkdf2::Hash::sha256;
}

QCoro::Task<std::optional<Bytes>> deriveWhenEligible(bool eligible, Bytes password, Bytes salt) {
    if (!eligible) co_return std::nullopt;
    if (!co_await OfflineNativeCrypto::isAvailable()) co_return std::nullopt;
    co_return co_await OfflineNativeCrypto::derivePinKey(std::move(password), std::move(salt));
}

}  // namespace

std::shared_ptr<const NativeAesGcmKey> NativeAesGcmKey::import(std::span<const std::uint8_t> rawKey) {
    if (rawKey.size() != core::AesGcm::kKeyLength) throw std::invalid_argument("Native AES-GCM key must be 32 bytes.");
    std::shared_ptr<NativeAesGcmKey> key(new NativeAesGcmKey());
    key->cipher_ = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    if (key->cipher_ == nullptr) throw NativeUnsupported("Native AES-256-GCM is not available.");
    key->encryptTemplate_ = keyedContext(key->cipher_, rawKey, true);
    key->decryptTemplate_ = keyedContext(key->cipher_, rawKey, false);
    return key;
}

NativeAesGcmKey::~NativeAesGcmKey() {
    EVP_CIPHER_CTX_free(encryptTemplate_);
    EVP_CIPHER_CTX_free(decryptTemplate_);
    EVP_CIPHER_free(cipher_);
}

Bytes NativeAesGcmKey::encrypt(std::span<const std::uint8_t> nonce, std::span<const std::uint8_t> plain,
                               std::span<const std::uint8_t> associatedData) const {
    if (nonce.size() != kNonceLength) throw std::invalid_argument("Native AES-GCM nonce must be 12 bytes.");
    auto ctx = copyOf(encryptTemplate_);
    require(EVP_EncryptInit_ex2(ctx.get(), nullptr, nullptr, nonce.data(), nullptr) == 1,
            "Native AES-GCM encryption could not start.");
    int written = 0;
    if (!associatedData.empty()) {
        require(EVP_EncryptUpdate(ctx.get(), nullptr, &written, associatedData.data(),
                                  intLength(associatedData.size())) == 1,
                "Native AES-GCM associated data was refused.");
    }
    Bytes out(plain.size() + kTagLength);
    written = 0;
    if (!plain.empty()) {
        require(EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(), intLength(plain.size())) == 1,
                "Native AES-GCM encryption failed.");
    }
    int last = 0;
    require(EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) == 1, "Native AES-GCM encryption failed.");
    require(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagLength),
                                out.data() + plain.size()) == 1,
            "Native AES-GCM tag could not be read.");
    return out;
}

Bytes NativeAesGcmKey::decrypt(std::span<const std::uint8_t> nonce, std::span<const std::uint8_t> sealed,
                               std::span<const std::uint8_t> associatedData) const {
    if (nonce.size() != kNonceLength) throw std::invalid_argument("Native AES-GCM nonce must be 12 bytes.");
    if (sealed.size() < kTagLength) throw core::AesGcmAuthenticationException();
    const auto cipherText = sealed.first(sealed.size() - kTagLength);
    Bytes tag(sealed.end() - kTagLength, sealed.end());
    auto ctx = copyOf(decryptTemplate_);
    require(EVP_DecryptInit_ex2(ctx.get(), nullptr, nullptr, nonce.data(), nullptr) == 1,
            "Native AES-GCM decryption could not start.");
    int written = 0;
    if (!associatedData.empty()) {
        require(EVP_DecryptUpdate(ctx.get(), nullptr, &written, associatedData.data(),
                                  intLength(associatedData.size())) == 1,
                "Native AES-GCM associated data was refused.");
    }
    Bytes plain(cipherText.size());
    written = 0;
    if (!cipherText.empty()) {
        require(
            EVP_DecryptUpdate(ctx.get(), plain.data(), &written, cipherText.data(), intLength(cipherText.size())) == 1,
            "Native AES-GCM decryption failed.");
    }
    require(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagLength), tag.data()) == 1,
            "Native AES-GCM tag was refused.");
    int last = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last) != 1) throw core::AesGcmAuthenticationException();
    return plain;
}

bool OfflineNativeCrypto::supportsDefaultProvider() {
    return &core::CryptoProvider::instance() == &core::CryptoProvider::defaultInstance();
}

bool OfflineNativeCrypto::isAvailableInThisWorker() {
    WorkerState& state = workerState;
    if (!state.finished) {
        ++state.runs;
        try {
            state.available = probeAvailability();
        } catch (...) {
            state.failure = std::current_exception();
        }
        state.finished = true;
    }
    if (state.failure) std::rethrow_exception(state.failure);
    return state.available;
}

QCoro::Task<bool> OfflineNativeCrypto::isAvailable() {
    // The self-test is a handful of block operations: it runs in place, and callers that
    // overlap see the one outcome it leaves in this worker.
    co_return isAvailableInThisWorker();
}

Bytes OfflineNativeCrypto::derivePinKeyNow(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt) {
    return nativePbkdf2Sha256(password, salt, kPinIterations, kPinBits / 8);
}

QCoro::Task<Bytes> OfflineNativeCrypto::derivePinKey(Bytes password, Bytes salt) {
    co_return derivePinKeyNow(password, salt);
}

int OfflineNativeCrypto::selfTestRunsInThisWorker() { return workerState.runs; }

OfflineNativeCrypto::FreshWorker::FreshWorker() { workerState = WorkerState{}; }

OfflineNativeCrypto::FreshWorker::~FreshWorker() { workerState = WorkerState{}; }

std::optional<Bytes> tryDeriveNativeOfflinePinKeyNow(const core::Pbkdf2& pbkdf2, std::span<const std::uint8_t> password,
                                                     std::span<const std::uint8_t> salt) {
    if (!OfflineNativeCrypto::supportsDefaultProvider() || !isProvidersOwnPbkdf2Sha256(pbkdf2)) return std::nullopt;
    if (!OfflineNativeCrypto::isAvailableInThisWorker()) return std::nullopt;
    return OfflineNativeCrypto::derivePinKeyNow(password, salt);
}

QCoro::Task<std::optional<Bytes>> tryDeriveNativeOfflinePinKey(const core::Pbkdf2& pbkdf2, Bytes password, Bytes salt) {
    // The algorithm is only inspected here, before the task starts, so the caller need not
    // keep it alive.
    const bool eligible = OfflineNativeCrypto::supportsDefaultProvider() && isProvidersOwnPbkdf2Sha256(pbkdf2);
    return deriveWhenEligible(eligible, std::move(password), std::move(salt));
}

}  // namespace norvek::offline
