#pragma once

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"
#include "core/storage/pbkdf2.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <span>

struct evp_cipher_st;
struct evp_cipher_ctx_st;

namespace norvek::offline {

// The native library answered the known-answer test wrongly: it must not be trusted, and
// no silent fallback hides that.
class OfflineNativeCryptoException : public core::PosException {
public:
    using PosException::PosException;
};

// An AES-256-GCM key imported once into the native library and reused for every operation.
class NativeAesGcmKey {
public:
    // Throws std::invalid_argument for a key that is not 32 bytes.
    static std::shared_ptr<const NativeAesGcmKey> import(std::span<const std::uint8_t> rawKey);
    ~NativeAesGcmKey();
    NativeAesGcmKey(const NativeAesGcmKey&) = delete;
    NativeAesGcmKey& operator=(const NativeAesGcmKey&) = delete;

    // The cipher text followed by the 16-byte tag.
    core::Bytes encrypt(std::span<const std::uint8_t> nonce, std::span<const std::uint8_t> plain,
                        std::span<const std::uint8_t> associatedData) const;
    // `sealed` is the cipher text followed by the tag; a failed authentication throws
    // core::AesGcmAuthenticationException like the provider path does.
    core::Bytes decrypt(std::span<const std::uint8_t> nonce, std::span<const std::uint8_t> sealed,
                        std::span<const std::uint8_t> associatedData) const;

private:
    NativeAesGcmKey() = default;
    evp_cipher_st* cipher_ = nullptr;
    evp_cipher_ctx_st* encryptTemplate_ = nullptr;
    evp_cipher_ctx_st* decryptTemplate_ = nullptr;
};

// Decides whether the native AES-GCM and PBKDF2 may be used: only while the default
// cryptography provider is in place and after a known-answer self-test has passed in the
// calling worker. The outcome is kept per worker (thread) and never recomputed there.
class OfflineNativeCrypto {
public:
    static constexpr int kPinIterations = 120000;
    static constexpr int kPinBits = 256;

    static bool supportsDefaultProvider();

    // The first call in a worker runs the self-test; later calls give the same outcome,
    // including the same failure.
    static QCoro::Task<bool> isAvailable();
    static bool isAvailableInThisWorker();

    // Native PBKDF2-HMAC-SHA-256, 120000 iterations, 32 bytes.
    static QCoro::Task<core::Bytes> derivePinKey(core::Bytes password, core::Bytes salt);
    static core::Bytes derivePinKeyNow(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt);

    // How many self-tests this worker has run (0 or 1).
    static int selfTestRunsInThisWorker();

    // Gives the calling thread a worker state of its own for the object's life: a pooled thread
    // that runs a job meant for a fresh worker must not reuse an earlier job's outcome.
    class FreshWorker {
    public:
        FreshWorker();
        ~FreshWorker();
        FreshWorker(const FreshWorker&) = delete;
        FreshWorker& operator=(const FreshWorker&) = delete;
    };
};

// The native PIN key, or none when the native path may not be used for `pbkdf2` (another
// provider is in place, or the algorithm is not the provider's own PBKDF2-HMAC-SHA-256, or the
// native library is unavailable). A failed self-test fails the call. The iteration count of
// `pbkdf2` is ignored: the native path always derives with the PIN parameters.
QCoro::Task<std::optional<core::Bytes>> tryDeriveNativeOfflinePinKey(const core::Pbkdf2& pbkdf2, core::Bytes password,
                                                                     core::Bytes salt);
std::optional<core::Bytes> tryDeriveNativeOfflinePinKeyNow(const core::Pbkdf2& pbkdf2,
                                                           std::span<const std::uint8_t> password,
                                                           std::span<const std::uint8_t> salt);

}  // namespace norvek::offline
