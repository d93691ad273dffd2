#pragma once

#include "core/storage/crypto_provider.h"

namespace norvek::testing {

// A provider other than the default one: the same algorithms, counted.
class CountingCryptoProvider final : public core::CryptoProvider {
public:
    class CountingAesGcm final : public core::AesGcm {
    public:
        core::AesGcmSealed encryptWithNonce(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                                            std::span<const std::uint8_t> plain,
                                            std::span<const std::uint8_t> associatedData) const override {
            ++encryptions;
            return AesGcm::encryptWithNonce(key, nonce, plain, associatedData);
        }
        core::Bytes decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                            std::span<const std::uint8_t> cipherText, std::span<const std::uint8_t> tag,
                            std::span<const std::uint8_t> associatedData) const override {
            ++decryptions;
            return AesGcm::decrypt(key, nonce, cipherText, tag, associatedData);
        }
        mutable int encryptions = 0;
        mutable int decryptions = 0;
    };

    const core::AesGcm& aesGcm() const override { return aes; }

    CountingAesGcm aes;
};

}  // namespace norvek::testing
