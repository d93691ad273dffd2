#include "core/storage/pbkdf2.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace norvek::core {

Pbkdf2::Pbkdf2(Hash hash, int iterations, int bits) : hash_(hash), iterations_(iterations), bits_(bits) {
    if (iterations < 1) throw std::invalid_argument("PBKDF2 needs at least one iteration.");
    if (bits < 8 || bits % 8 != 0) throw std::invalid_argument("PBKDF2 output must be whole bytes.");
}

Bytes Pbkdf2::deriveKey(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt) const {
    Bytes out(static_cast<std::size_t>(bits_ / 8));
    const EVP_MD* md = hash_ == Hash::sha256 ? EVP_sha256() : EVP_sha512();
    // An empty span may carry a null pointer, which the function reads as "no password".
    static const char empty = 0;
    const char* pass = password.empty() ? &empty : reinterpret_cast<const char*>(password.data());
    static const unsigned char emptySalt = 0;
    const unsigned char* saltData = salt.empty() ? &emptySalt : salt.data();
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()), iterations_,
                          md, static_cast<int>(out.size()), out.data()) != 1) {
        throw std::runtime_error("PBKDF2 derivation failed.");
    }
    return out;
}

}  // namespace norvek::core
