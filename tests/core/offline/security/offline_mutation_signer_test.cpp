#include "core/offline/security/offline_mutation_signer.h"

#include "core/common/pos_exception.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <thread>
#include <vector>

using namespace norvek::offline;
using nlohmann::json;
using norvek::core::hexDecode;

namespace {

// RFC 8032 section 7.1, test 1.
OfflineDeviceKeys rfcKeys(std::int64_t version = 3) {
    OfflineDeviceKeys keys;
    keys.version = version;
    keys.masterKey = norvek::core::Bytes(32, 7);
    keys.signingPrivateKey = *hexDecode("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    keys.signingPublicKey = *hexDecode("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    return keys;
}

json mutation() {
    return json::parse(
        R"({"type":"order.hold","payload":{"lines":[{"sku":"A","qty":2},{"sku":"B","qty":1}]},"seq":7})");
}

}  // namespace

TEST(OfflineMutationSigner, SignsTheCanonicalBytesDeterministically) {
    const OfflineMutationSigner signer(rfcKeys());
    const auto signature = QCoro::waitFor(signer.sign(mutation()));
    EXPECT_EQ(signature.keyVersion, 3);
    // sha256 of the canonical text {"payload":{"lines":[...]},"seq":7,"type":"order.hold"}
    EXPECT_EQ(signature.fingerprint,
              norvek::core::hexLower(norvek::core::sha256(norvek::core::bytesOf(
                  R"({"payload":{"lines":[{"qty":2,"sku":"A"},{"qty":1,"sku":"B"}]},"seq":7,"type":"order.hold"})"))));
    EXPECT_EQ(signature.publicKey, "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");
    EXPECT_EQ(norvek::core::base64Decode(signature.signature)->size(), 64u);

    json reordered;
    reordered["seq"] = 7;
    reordered["type"] = "order.hold";
    reordered["payload"] = mutation()["payload"];
    EXPECT_EQ(signer.signNow(reordered), signature);
    EXPECT_TRUE(QCoro::waitFor(signer.verify(reordered, signature)));
}

TEST(OfflineMutationSigner, VerifyRefusesEveryMismatch) {
    const OfflineMutationSigner signer(rfcKeys());
    const auto good = signer.signNow(mutation());
    auto changedList = mutation();
    changedList["payload"]["lines"] =
        json::array({mutation()["payload"]["lines"][1], mutation()["payload"]["lines"][0]});

    struct Case {
        const char* name;
        json map;
        OfflineMutationSignature signature;
    } cases[] = {
        {"other key version", mutation(),
         [&] {
             auto s = good;
             s.keyVersion = 4;
             return s;
         }()},
        {"upper-case fingerprint", mutation(),
         [&] {
             auto s = good;
             std::transform(s.fingerprint.begin(), s.fingerprint.end(), s.fingerprint.begin(), ::toupper);
             return s;
         }()},
        {"reordered list", changedList, good},
        {"signature not base64", mutation(),
         [&] {
             auto s = good;
             s.signature = "!!";
             return s;
         }()},
        {"public key not base64", mutation(),
         [&] {
             auto s = good;
             s.publicKey = "not base64";
             return s;
         }()},
        {"another device's public key", mutation(),
         [&] {
             auto s = good;
             s.publicKey = "O2onvM62pC1io6jQKm8Nc2UyFXcd4kOmOsBIoYtZ2ik=";
             return s;
         }()},
        {"flipped signature bit", mutation(),
         [&] {
             auto s = good;
             auto raw = *norvek::core::base64Decode(s.signature);
             raw[10] ^= 1;
             s.signature = norvek::core::base64Encode(raw);
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(signer.verifyNow(c.map, c.signature));
    }
    EXPECT_TRUE(signer.verifyNow(mutation(), good));
}

TEST(OfflineMutationSigner, CanonicalFailuresFailSignAndVerify) {
    const OfflineMutationSigner signer(rfcKeys());
    const auto real = json::parse(R"({"amount":12.5})");
    EXPECT_THROW(signer.signNow(real), norvek::core::FormatError);
    EXPECT_THROW(signer.verifyNow(real, signer.signNow(mutation())), norvek::core::FormatError);
}

TEST(OfflineMutationSigner, RefusesKeysThatDoNotBelongTogether) {
    auto keys = rfcKeys();
    keys.signingPublicKey[0] ^= 1;
    EXPECT_THROW(OfflineMutationSigner{keys}, std::invalid_argument);
    keys.signingPublicKey.resize(31);
    EXPECT_THROW(OfflineMutationSigner{keys}, std::invalid_argument);
}

TEST(OfflineMutationSigner, PersistedEnvelopeKeepsItsMemberOrder) {
    const auto envelope = persistedOfflineEnvelope("br-1", "dev-1", json{{"mutationId", "m-1"}});
    EXPECT_EQ(
        envelope.dump(),
        R"({"integrityVersion":"offline-persisted-envelope-v2","deviceId":"dev-1","branchId":"br-1","exchangeEnvelope":{"mutationId":"m-1"}})");
}

TEST(OfflineMutationSigner, WorkerThreadsSignAndVerifyTheSameAsOneThread) {
    const OfflineMutationSigner signer(rfcKeys());
    // Maps of very different sizes, so each thread's canonical memory grows and is reused.
    std::vector<json> maps;
    for (int lines : {0, 3, 400, 1, 2000}) {
        json map = mutation();
        for (int i = 0; i < lines; ++i)
            map["payload"]["lines"].push_back({{"sku", "S" + std::to_string(i)}, {"qty", i}});
        maps.push_back(std::move(map));
    }
    std::vector<OfflineMutationSignature> expected;
    for (const auto& map : maps) expected.push_back(signer.signNow(map));

    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round) {
                for (std::size_t i = 0; i < maps.size(); ++i) {
                    const std::size_t at = (i + t) % maps.size();
                    if (!(signer.signNow(maps[at]) == expected[at]) || !signer.verifyNow(maps[at], expected[at]))
                        ++mismatches[t];
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

TEST(OfflineMutationSigner, TextLargerThanTheKeptMemorySignsAndVerifies) {
    const OfflineMutationSigner signer(rfcKeys());
    const json large = {{"note", std::string(3 << 20, 'n')}};
    const auto signature = signer.signNow(large);
    EXPECT_EQ(signature.fingerprint, norvek::core::hexLower(norvek::core::sha256(
                                         norvek::core::bytesOf("{\"note\":\"" + std::string(3 << 20, 'n') + "\"}"))));
    EXPECT_TRUE(signer.verifyNow(large, signature));
    EXPECT_TRUE(signer.verifyNow(mutation(), signer.signNow(mutation())));
}
