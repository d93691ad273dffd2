#pragma once

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"

#include <span>

namespace norvek::core {

// Raised for a wrong tag, a wrong key or any changed byte of nonce, cipher text or associated
// data. Every AES-GCM path reports this same failure so callers need not know which one ran.
class AesGcmAuthenticationException : public PosException {
public:
    AesGcmAuthenticationException() : PosException("Encrypted data failed authentication.") {}
};

struct AesGcmSealed {
    Bytes nonce;
    Bytes cipherText;
    Bytes tag;
};

// AES-256-GCM with a 32-byte key, 12-byte nonce and 16-byte tag.
class AesGcm {
public:
    static constexpr std::size_t kKeyLength = 32;
    static constexpr std::size_t kNonceLength = 12;
    static constexpr std::size_t kTagLength = 16;

    virtual ~AesGcm() = default;

    // Seals under a fresh nonce from the secure random source.
    AesGcmSealed encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain,
                         std::span<const std::uint8_t> associatedData) const;
    virtual AesGcmSealed encryptWithNonce(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                                          std::span<const std::uint8_t> plain,
                                          std::span<const std::uint8_t> associatedData) const;
    // Throws AesGcmAuthenticationException when the tag does not prove the inputs.
    virtual Bytes decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                          std::span<const std::uint8_t> cipherText, std::span<const std::uint8_t> tag,
                          std::span<const std::uint8_t> associatedData) const;
};

}  // namespace norvek::core
