// Canonical JSON and the Ed25519 signature of an order of 100 and 1,000 lines (about 235 bytes of
// canonical text per line): the signing work of one offline commit.
#include "core/formatting/canonical_json.h"
#include "core/offline/security/offline_mutation_signer.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <memory>

using namespace norvek;

namespace {

nlohmann::json orderWithLines(int lineCount) {
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < lineCount; ++i) {
        lines.push_back({
            {"lineId", "line-" + std::to_string(i)},
            {"productId", "prod-" + std::to_string(i % 240)},
            {"name", "Flat white \xC3\xA9 large " + std::to_string(i)},
            {"quantity", 1 + i % 3},
            {"unitPriceMinor", 4500 + i},
            {"discountMinor", i % 7 == 0 ? 250 : 0},
            {"note", i % 11 == 0 ? nlohmann::json("no \"foam\"\nextra hot") : nlohmann::json(nullptr)},
            {"modifiers", {{{"id", "mod-1"}, {"priceMinor", 500}}, {{"id", "mod-2"}, {"priceMinor", 0}}}},
            {"voided", false},
        });
    }
    return {{"orderId", "order-2026-000123"},
            {"branchId", "branch-1"},
            {"currency", "ZAR"},
            {"createdAtMicros", 1767225600123456},
            {"lines", std::move(lines)}};
}

offline::OfflineDeviceKeys benchKeys() {
    offline::OfflineDeviceKeys keys;
    keys.masterKey = core::Bytes(32, 1);
    keys.signingPrivateKey = *core::hexDecode("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    keys.signingPublicKey = *core::hexDecode("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    return keys;
}

void BM_CanonicalJson(benchmark::State& state) {
    const auto order = orderWithLines(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = core::canonicalOfflineJson(order);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CanonicalJson)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same text written into memory kept from one call to the next, as the signer does.
void BM_CanonicalJsonIntoBuffer(benchmark::State& state) {
    const auto order = orderWithLines(static_cast<int>(state.range(0)));
    core::CanonicalJsonBuffer buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::canonicalOfflineJson(order, buffer).data());
    }
    state.counters["bytes"] = static_cast<double>(buffer.text().size());
}
BENCHMARK(BM_CanonicalJsonIntoBuffer)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The cryptography alone over a ready canonical text: SHA-256 fingerprint and Ed25519 signature
// (two SHA-512 passes over the text). The floor of signing an order of that size.
void BM_FingerprintAndSignatureOfText(benchmark::State& state) {
    const std::string text = core::canonicalOfflineJson(orderWithLines(static_cast<int>(state.range(0))));
    const auto keys = benchKeys();
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, keys.signingPrivateKey.data(), 32), &EVP_PKEY_free);
    unsigned char signature[64];
    for (auto _ : state) {
        auto fingerprint = core::sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        benchmark::DoNotOptimize(fingerprint);
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        std::size_t length = sizeof signature;
        if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
            EVP_DigestSign(ctx.get(), signature, &length, reinterpret_cast<const unsigned char*>(text.data()),
                           text.size()) != 1) {
            state.SkipWithError("Ed25519 signing failed");
            break;
        }
        benchmark::DoNotOptimize(signature);
    }
}
BENCHMARK(BM_FingerprintAndSignatureOfText)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Canonical text, SHA-256 fingerprint and Ed25519 signature together.
void BM_CanonicalJsonAndSignature(benchmark::State& state) {
    const auto order = orderWithLines(static_cast<int>(state.range(0)));
    const offline::OfflineMutationSigner signer(benchKeys());
    for (auto _ : state) {
        auto signature = signer.signNow(order);
        benchmark::DoNotOptimize(signature);
    }
}
BENCHMARK(BM_CanonicalJsonAndSignature)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Verify(benchmark::State& state) {
    const auto order = orderWithLines(static_cast<int>(state.range(0)));
    const offline::OfflineMutationSigner signer(benchKeys());
    const auto signature = signer.signNow(order);
    for (auto _ : state) {
        benchmark::DoNotOptimize(signer.verifyNow(order, signature));
    }
}
BENCHMARK(BM_Verify)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
