#include "core/storage/aes_gcm_key_file_protector.h"

#include "core/storage/private_file.h"
#include "core/storage/secure_key_value_store.h"

#include <openssl/evp.h>

#include <memory>

namespace norvek::core {
namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kNonceLength = 12;
constexpr std::size_t kTagLength = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw SecureStorageException("Secure storage could not start its cipher.");
    return context;
}

const unsigned char* dataOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

SecureStorageException unreadable() { return SecureStorageException("A secure storage entry could not be read back."); }

}  // namespace

AesGcmKeyFileProtector::AesGcmKeyFileProtector(std::string keyFilePath) : keyFilePath_(std::move(keyFilePath)) {}

std::optional<Bytes> AesGcmKeyFileProtector::readStoredKey() const {
    auto stored = readFileIfExists(QString::fromStdString(keyFilePath_));
    if (!stored) return std::nullopt;
    if (stored->size() != static_cast<qsizetype>(kKeyLength)) {
        throw SecureStorageException("The secure storage key is damaged.");
    }
    return Bytes(stored->begin(), stored->end());
}

bool AesGcmKeyFileProtector::needsNewKey() { return !key_ && !readStoredKey(); }

const Bytes& AesGcmKeyFileProtector::key(bool createWhenMissing) {
    if (key_) return *key_;
    if (auto stored = readStoredKey()) return key_.emplace(std::move(*stored));
    if (!createWhenMissing) throw unreadable();
    const Bytes fresh = secureRandomBytes(kKeyLength);
    const QByteArray bytes(reinterpret_cast<const char*>(fresh.data()), static_cast<qsizetype>(fresh.size()));
    if (createPrivateFileExclusively(QString::fromStdString(keyFilePath_), bytes)) return key_.emplace(fresh);
    // Another process made the key first: seal under that one, never beside it.
    if (auto stored = readStoredKey()) return key_.emplace(std::move(*stored));
    throw SecureStorageException("Secure storage could not write its file.");
}

Bytes AesGcmKeyFileProtector::seal(std::string_view context, std::string_view plain) {
    const Bytes& k = key(true);
    Bytes out = secureRandomBytes(kNonceLength);
    out.resize(kNonceLength + plain.size() + kTagLength);
    auto cipher = newContext();
    int length = 0;
    const bool ok =
        EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) == 1 &&
        EVP_EncryptInit_ex(cipher.get(), nullptr, nullptr, k.data(), out.data()) == 1 &&
        EVP_EncryptUpdate(cipher.get(), nullptr, &length, dataOf(context), static_cast<int>(context.size())) == 1 &&
        EVP_EncryptUpdate(cipher.get(), out.data() + kNonceLength, &length, dataOf(plain),
                          static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(cipher.get(), out.data() + kNonceLength + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, out.data() + kNonceLength + plain.size()) ==
            1;
    if (!ok) throw SecureStorageException("Secure storage could not seal an entry.");
    return out;
}

std::string AesGcmKeyFileProtector::open(std::string_view context, const Bytes& sealed) {
    if (sealed.size() < kNonceLength + kTagLength) throw unreadable();
    const Bytes& k = key(false);
    const std::size_t textLength = sealed.size() - kNonceLength - kTagLength;
    std::string plain(textLength, '\0');
    Bytes tag(sealed.end() - kTagLength, sealed.end());
    auto cipher = newContext();
    int length = 0;
    const bool ok =
        EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) == 1 &&
        EVP_DecryptInit_ex(cipher.get(), nullptr, nullptr, k.data(), sealed.data()) == 1 &&
        EVP_DecryptUpdate(cipher.get(), nullptr, &length, dataOf(context), static_cast<int>(context.size())) == 1 &&
        EVP_DecryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                          sealed.data() + kNonceLength, static_cast<int>(textLength)) == 1 &&
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(cipher.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &length) == 1;
    if (!ok) throw unreadable();
    return plain;
}

}  // namespace norvek::core
