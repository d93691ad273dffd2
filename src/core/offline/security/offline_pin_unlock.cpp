#include "core/offline/security/offline_pin_unlock.h"

#include "core/offline/security/offline_native_crypto.h"
#include "core/storage/crypto_provider.h"

#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <exception>

namespace norvek::offline {
namespace {

struct DerivationOutcome {
    core::Bytes key;
    std::exception_ptr failure;
};

DerivationOutcome deriveInThisWorker(const std::string& pin, const core::Bytes& salt) {
    try {
        // Each derivation counts as a fresh worker: its self-test runs again here.
        OfflineNativeCrypto::FreshWorker worker;
        const auto pbkdf2 = core::CryptoProvider::instance().pbkdf2(
            core::Pbkdf2::Hash::sha256, OfflineNativeCrypto::kPinIterations, OfflineNativeCrypto::kPinBits);
        const core::Bytes password = core::bytesOf(pin);
        if (auto native = tryDeriveNativeOfflinePinKeyNow(*pbkdf2, password, salt))
            return {std::move(*native), nullptr};
        return {pbkdf2->deriveKey(password, salt), nullptr};
    } catch (...) {
        // The failure travels back as it is; the worker pool would wrap it otherwise.
        return {{}, std::current_exception()};
    }
}

// Not a coroutine: the lambda's captures are built outside any coroutine frame.
QFuture<DerivationOutcome> startDerivation(std::string pin, core::Bytes salt) {
    return QtConcurrent::run([pin = std::move(pin), salt = std::move(salt)] { return deriveInThisWorker(pin, salt); });
}

}  // namespace

QCoro::Task<core::Bytes> deriveOfflineUnlockInWorker(std::string pin, core::Bytes salt) {
    DerivationOutcome outcome = co_await startDerivation(std::move(pin), std::move(salt));
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    co_return std::move(outcome.key);
}

bool offlineUnlockKeyMatches(std::span<const std::uint8_t> derived, std::span<const std::uint8_t> stored) {
    return derived.size() == 32 && core::constantTimeEquals(derived, stored);
}

}  // namespace norvek::offline
