#include "core/offline/security/offline_native_crypto.h"
#include "core/offline/security/offline_pin_unlock.h"
#include "core/storage/crypto_provider.h"
#include "core/offline/security/counting_crypto_provider.h"

#include "support/wait_for_result.h"

#include <gtest/gtest.h>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

using namespace norvek;
using namespace norvek::offline;
using core::Bytes;
using core::bytesOf;
using core::hexLower;

namespace {

Bytes saltBytes() {
    Bytes salt(16);
    for (std::size_t i = 0; i < salt.size(); ++i) salt[i] = static_cast<std::uint8_t>(0xa0 + i);
    return salt;
}

// A PBKDF2 that is not the provider's own implementation.
class OtherPbkdf2 final : public core::Pbkdf2 {
public:
    OtherPbkdf2() : Pbkdf2(Hash::sha256, 120000, 256) {}
};

}  // namespace

TEST(OfflineNativeCrypto, SelfTestRunsOncePerWorkerAndPasses) {
    const int before = QtConcurrent::run([] {
                           OfflineNativeCrypto::FreshWorker worker;
                           auto first = OfflineNativeCrypto::isAvailable();
                           auto second = OfflineNativeCrypto::isAvailable();
                           const bool a = norvek::testing::waitForResult(std::move(first));
                           const bool b = norvek::testing::waitForResult(std::move(second));
                           return (a && b) ? OfflineNativeCrypto::selfTestRunsInThisWorker() : -1;
                       }).result();
    EXPECT_EQ(before, 1);
}

TEST(OfflineNativeCrypto, EachFreshWorkerRunsItsOwnSelfTest) {
    const int runs = QtConcurrent::run([] {
                         int total = 0;
                         for (int i = 0; i < 2; ++i) {
                             OfflineNativeCrypto::FreshWorker worker;
                             OfflineNativeCrypto::isAvailableInThisWorker();
                             OfflineNativeCrypto::isAvailableInThisWorker();
                             total += OfflineNativeCrypto::selfTestRunsInThisWorker();
                         }
                         return total;
                     }).result();
    EXPECT_EQ(runs, 2);
}

TEST(OfflineNativeCrypto, ReplacedProviderSkipsTheNativePathWithoutSelfTest) {
    norvek::testing::CountingCryptoProvider provider;
    const auto outcome = QtConcurrent::run([&provider] {
                             OfflineNativeCrypto::FreshWorker worker;
                             core::CryptoProvider::Override replaced(provider);
                             const core::Pbkdf2 pbkdf2(core::Pbkdf2::Hash::sha256, 120000, 256);
                             auto key = norvek::testing::waitForResult(
                                 tryDeriveNativeOfflinePinKey(pbkdf2, bytesOf("1234"), saltBytes()));
                             return std::pair{key.has_value(), OfflineNativeCrypto::selfTestRunsInThisWorker()};
                         }).result();
    EXPECT_FALSE(outcome.first);
    EXPECT_EQ(outcome.second, 0);
    EXPECT_TRUE(OfflineNativeCrypto::supportsDefaultProvider());
}

TEST(OfflineNativeCrypto, OnlyTheProvidersOwnSha256Pbkdf2TakesTheNativePath) {
    struct Case {
        const char* name;
        std::unique_ptr<core::Pbkdf2> pbkdf2;
        bool native;
    };
    Case cases[] = {
        {"own sha256", std::make_unique<core::Pbkdf2>(core::Pbkdf2::Hash::sha256, 1000, 256), true},
        {"own sha512", std::make_unique<core::Pbkdf2>(core::Pbkdf2::Hash::sha512, 120000, 256), false},
        {"other implementation", std::make_unique<OtherPbkdf2>(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto key =
            norvek::testing::waitForResult(tryDeriveNativeOfflinePinKey(*c.pbkdf2, bytesOf("1234"), saltBytes()));
        EXPECT_EQ(key.has_value(), c.native);
    }
}

TEST(OfflineNativeCrypto, NativeAndFallbackDerivationAgree) {
    // The native path ignores the algorithm's iteration count: always the PIN parameters.
    const core::Pbkdf2 fewIterations(core::Pbkdf2::Hash::sha256, 1000, 256);
    const auto native =
        norvek::testing::waitForResult(tryDeriveNativeOfflinePinKey(fewIterations, bytesOf("4821"), saltBytes()));
    ASSERT_TRUE(native.has_value());
    const core::Pbkdf2 fallback(core::Pbkdf2::Hash::sha256, 120000, 256);
    EXPECT_EQ(*native, fallback.deriveKey(bytesOf("4821"), saltBytes()));
    EXPECT_EQ(native->size(), 32u);
}

TEST(OfflineNativeCrypto, PinKeyMatchesAReferenceVector) {
    // The inputs of RFC 7914's PBKDF2 vector at 120000 iterations, as a reference implementation
    // computes them, and the RFC's own one-iteration answer.
    const char* expected = "510edc5751bd98ee550826078b4b2c12aab639e535677859e41383066c471dd5";
    EXPECT_EQ(hexLower(OfflineNativeCrypto::derivePinKeyNow(bytesOf("passwd"), bytesOf("salt"))), expected);
    EXPECT_EQ(
        hexLower(core::Pbkdf2(core::Pbkdf2::Hash::sha256, 120000, 256).deriveKey(bytesOf("passwd"), bytesOf("salt"))),
        expected);
    EXPECT_EQ(hexLower(core::Pbkdf2(core::Pbkdf2::Hash::sha256, 1, 256).deriveKey(bytesOf("passwd"), bytesOf("salt"))),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
}

TEST(OfflinePinUnlock, DerivesInAWorkerWithTheSameKeyOnBothPaths) {
    const Bytes salt = saltBytes();
    const Bytes native = norvek::testing::waitForResult(deriveOfflineUnlockInWorker("4821", salt));
    norvek::testing::CountingCryptoProvider provider;
    Bytes fallback;
    {
        core::CryptoProvider::Override replaced(provider);
        fallback = norvek::testing::waitForResult(deriveOfflineUnlockInWorker("4821", salt));
    }
    EXPECT_EQ(native, fallback);
    EXPECT_TRUE(offlineUnlockKeyMatches(native, fallback));
    const Bytes other = norvek::testing::waitForResult(deriveOfflineUnlockInWorker("4822", salt));
    EXPECT_FALSE(offlineUnlockKeyMatches(other, native));
    EXPECT_FALSE(offlineUnlockKeyMatches(Bytes(native.begin(), native.begin() + 16),
                                         Bytes(native.begin(), native.begin() + 16)));
}
