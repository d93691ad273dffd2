#pragma once

#include "core/common/bytes.h"

#include <span>

namespace norvek::core {

// PBKDF2 with HMAC over the named hash. This class is the cryptography provider's own
// implementation; a subclass is a different implementation.
class Pbkdf2 {
public:
    enum class Hash { sha256, sha512 };

    Pbkdf2(Hash hash, int iterations, int bits);
    virtual ~Pbkdf2() = default;

    Hash hash() const { return hash_; }
    int iterations() const { return iterations_; }
    int bits() const { return bits_; }

    virtual Bytes deriveKey(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt) const;

private:
    Hash hash_;
    int iterations_;
    int bits_;
};

}  // namespace norvek::core
