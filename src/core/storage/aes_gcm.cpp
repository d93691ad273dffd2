#include "core/storage/aes_gcm.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace norvek::core {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("AES-GCM context could not be created.");
    return ctx;
}

void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

int intLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX)) throw std::invalid_argument("AES-GCM input is too large.");
    return static_cast<int>(size);
}

void checkKey(std::span<const std::uint8_t> key) {
    if (key.size() != AesGcm::kKeyLength) throw std::invalid_argument("AES-GCM key must be 32 bytes.");
}

}  // namespace

AesGcmSealed AesGcm::encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain,
                             std::span<const std::uint8_t> associatedData) const {
    const Bytes nonce = secureRandomBytes(kNonceLength);
    return encryptWithNonce(key, nonce, plain, associatedData);
}

AesGcmSealed AesGcm::encryptWithNonce(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                                      std::span<const std::uint8_t> plain,
                                      std::span<const std::uint8_t> associatedData) const {
    checkKey(key);
    if (nonce.size() != kNonceLength) throw std::invalid_argument("AES-GCM nonce must be 12 bytes.");
    auto ctx = newContext();
    require(EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) == 1,
            "AES-GCM encryption could not start.");
    int written = 0;
    if (!associatedData.empty()) {
        require(EVP_EncryptUpdate(ctx.get(), nullptr, &written, associatedData.data(),
                                  intLength(associatedData.size())) == 1,
                "AES-GCM associated data was refused.");
    }
    AesGcmSealed sealed{Bytes(nonce.begin(), nonce.end()), Bytes(plain.size()), Bytes(kTagLength)};
    if (!plain.empty()) {
        require(EVP_EncryptUpdate(ctx.get(), sealed.cipherText.data(), &written, plain.data(),
                                  intLength(plain.size())) == 1,
                "AES-GCM encryption failed.");
    }
    int last = 0;
    require(EVP_EncryptFinal_ex(ctx.get(), sealed.cipherText.data() + written, &last) == 1,
            "AES-GCM encryption failed.");
    require(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagLength), sealed.tag.data()) == 1,
            "AES-GCM tag could not be read.");
    return sealed;
}

Bytes AesGcm::decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                      std::span<const std::uint8_t> cipherText, std::span<const std::uint8_t> tag,
                      std::span<const std::uint8_t> associatedData) const {
    checkKey(key);
    // Any nonce length is legal in GCM; a truncated tag is never accepted.
    if (nonce.empty() || tag.size() != kTagLength) throw AesGcmAuthenticationException();
    auto ctx = newContext();
    require(EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1,
            "AES-GCM decryption could not start.");
    require(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, intLength(nonce.size()), nullptr) == 1,
            "AES-GCM nonce length was refused.");
    require(EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) == 1,
            "AES-GCM decryption could not start.");
    int written = 0;
    if (!associatedData.empty()) {
        require(EVP_DecryptUpdate(ctx.get(), nullptr, &written, associatedData.data(),
                                  intLength(associatedData.size())) == 1,
                "AES-GCM associated data was refused.");
    }
    Bytes plain(cipherText.size());
    written = 0;
    if (!cipherText.empty()) {
        require(
            EVP_DecryptUpdate(ctx.get(), plain.data(), &written, cipherText.data(), intLength(cipherText.size())) == 1,
            "AES-GCM decryption failed.");
    }
    Bytes tagCopy(tag.begin(), tag.end());
    require(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagLength), tagCopy.data()) == 1,
            "AES-GCM tag was refused.");
    int last = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last) != 1) throw AesGcmAuthenticationException();
    return plain;
}

}  // namespace norvek::core
