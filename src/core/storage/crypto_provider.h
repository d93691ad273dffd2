#pragma once

#include "core/storage/aes_gcm.h"
#include "core/storage/pbkdf2.h"

#include <memory>

namespace norvek::core {

// The process-wide cryptography provider. Tests may put another one in place; code that
// takes a faster native path first checks that the default provider is still the one in use.
class CryptoProvider {
public:
    virtual ~CryptoProvider() = default;

    virtual const AesGcm& aesGcm() const;
    virtual std::unique_ptr<Pbkdf2> pbkdf2(Pbkdf2::Hash hash, int iterations, int bits) const;

    static CryptoProvider& instance();
    static CryptoProvider& defaultInstance();

    // Puts `provider` in place until the object goes away (tests).
    class Override {
    public:
        explicit Override(CryptoProvider& provider);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        CryptoProvider* previous_;
    };
};

}  // namespace norvek::core
