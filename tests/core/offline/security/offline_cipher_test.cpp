#include "core/offline/security/offline_cipher.h"
#include "core/storage/crypto_provider.h"
#include "core/offline/security/counting_crypto_provider.h"

#include "support/failure_message.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

using namespace norvek;
using namespace norvek::offline;
using core::Bytes;
using norvek::testing::failureMessage;

namespace {

Bytes masterKey() {
    Bytes key(32);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(7 * i + 1);
    return key;
}

OfflineEncryptionContext outboxContext() { return {"device-1", "branch-1", "offline-outbox", "mutation-1"}; }

OfflineEncryptedValue seal(const OfflineCipher& cipher, std::string text,
                           OfflineEncryptionContext context = outboxContext()) {
    return norvek::testing::waitForResult(cipher.encryptString(std::move(text), std::move(context)));
}

std::string open(const OfflineCipher& cipher, OfflineEncryptedValue value,
                 OfflineEncryptionContext context = outboxContext()) {
    return norvek::testing::waitForResult(cipher.decryptString(std::move(value), std::move(context)));
}

// The same value with one bit of one decoded member flipped.
std::string flipped(const std::string& base64, std::size_t index) {
    Bytes bytes = *core::base64Decode(base64);
    bytes.at(index) ^= 0x01;
    return core::base64Encode(bytes);
}

}  // namespace

TEST(OfflineCipher, SealsTheSameTextUnderFreshNoncesAndOpensBoth) {
    const OfflineCipher cipher(masterKey(), 1);
    const auto a = seal(cipher, R"({"total":1250})");
    const auto b = seal(cipher, R"({"total":1250})");
    EXPECT_NE(a.nonce, b.nonce);
    EXPECT_NE(a.cipherText, b.cipherText);
    EXPECT_EQ(core::base64Decode(a.nonce)->size(), 12u);
    EXPECT_EQ(core::base64Decode(a.mac)->size(), 16u);
    EXPECT_EQ(a.keyVersion, 1);
    EXPECT_EQ(open(cipher, a), R"({"total":1250})");
    EXPECT_EQ(open(cipher, b), R"({"total":1250})");
}

TEST(OfflineCipher, EmptyTextSealsToEmptyCipherTextAndATag) {
    const OfflineCipher cipher(masterKey(), 1);
    const auto value = seal(cipher, "");
    EXPECT_EQ(value.cipherText, "");
    EXPECT_EQ(core::base64Decode(value.mac)->size(), 16u);
    EXPECT_EQ(open(cipher, value), "");
}

TEST(OfflineCipher, AssociatedDataNamesBranchFirstAndBindsEveryMember) {
    EXPECT_EQ(core::textOf(outboxContext().associatedData()),
              R"({"branchId":"branch-1","deviceId":"device-1","purpose":"offline-outbox","recordId":"mutation-1"})");
    const OfflineCipher cipher(masterKey(), 1);
    const auto value = seal(cipher, "sealed", outboxContext());
    struct Case {
        const char* name;
        OfflineEncryptionContext context;
    } cases[] = {
        {"other purpose", {"device-1", "branch-1", "offline-projection", "mutation-1"}},
        {"other record", {"device-1", "branch-1", "offline-outbox", "mutation-2"}},
        {"other branch", {"device-1", "branch-2", "offline-outbox", "mutation-1"}},
        {"other device", {"device-2", "branch-1", "offline-outbox", "mutation-1"}},
        {"branch and device swapped", {"branch-1", "device-1", "offline-outbox", "mutation-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(open(cipher, value, c.context), core::AesGcmAuthenticationException);
    }
}

TEST(OfflineCipher, AnyFlippedByteFailsToOpen) {
    const OfflineCipher cipher(masterKey(), 1);
    const auto value = seal(cipher, "cash sale 42");
    struct Case {
        const char* name;
        OfflineEncryptedValue value;
    } cases[] = {
        {"nonce first", {1, flipped(value.nonce, 0), value.cipherText, value.mac}},
        {"nonce last", {1, flipped(value.nonce, 11), value.cipherText, value.mac}},
        {"cipher text", {1, value.nonce, flipped(value.cipherText, 5), value.mac}},
        {"tag", {1, value.nonce, value.cipherText, flipped(value.mac, 15)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(open(cipher, c.value), core::AesGcmAuthenticationException);
    }
    EXPECT_THROW(open(OfflineCipher(Bytes(32, 9), 1), value), core::AesGcmAuthenticationException);
}

TEST(OfflineCipher, ValueOfAnotherKeyVersionIsNotLoaded) {
    const OfflineCipher cipher(masterKey(), 1);
    auto value = seal(cipher, "x");
    value.keyVersion = 2;
    EXPECT_EQ(failureMessage<OfflineCipherException>([&] { open(cipher, value); }),
              "Offline key version 2 is not loaded.");
    bool built = false;
    EXPECT_EQ(failureMessage<OfflineCipherException>([&] {
                  norvek::testing::waitForResult(cipher.decryptJson(value.toJson(), [&] {
                      built = true;
                      return outboxContext();
                  }));
              }),
              "Offline key version 2 is not loaded.");
    EXPECT_TRUE(built);
}

TEST(OfflineCipher, NativeAndProviderPathsOpenEachOthersValues) {
    const OfflineCipher native(masterKey(), 1);
    const auto sealedNatively = seal(native, "both ways");
    norvek::testing::CountingCryptoProvider provider;
    {
        core::CryptoProvider::Override replaced(provider);
        const OfflineCipher fallback(masterKey(), 1);
        EXPECT_EQ(open(fallback, sealedNatively), "both ways");
        const auto sealedByProvider = seal(fallback, "and back");
        EXPECT_EQ(provider.aes.encryptions, 1);
        EXPECT_EQ(provider.aes.decryptions, 1);
        // A cipher made under the default provider never goes native while another is in place.
        EXPECT_EQ(open(native, sealedByProvider), "and back");
        EXPECT_EQ(provider.aes.decryptions, 2);
        EXPECT_EQ(open(native, seal(native, "still provider")), "still provider");
        EXPECT_EQ(provider.aes.encryptions, 2);
    }
    // Back on the default provider, a cipher made under the test provider stays off the native path.
    const OfflineCipher madeUnderDefault(masterKey(), 1);
    EXPECT_EQ(open(madeUnderDefault, seal(native, "native again")), "native again");
    EXPECT_EQ(provider.aes.encryptions, 2);
}

TEST(OfflineCipher, ReadsTheJsonFormStrictly) {
    const OfflineCipher cipher(masterKey(), 1);
    const auto value = seal(cipher, "payload");
    const auto good = nlohmann::json::parse(value.toJson().dump());
    EXPECT_EQ(value.toJson().dump(), R"({"keyVersion":1,"nonce":")" + value.nonce + R"(","cipherText":")" +
                                         value.cipherText + R"(","mac":")" + value.mac + R"("})");
    EXPECT_EQ(norvek::testing::waitForResult(cipher.decryptJson(good, outboxContext)), "payload");

    const std::string nonce16 = core::base64Encode(Bytes(16, 1));
    struct Case {
        const char* name;
        nlohmann::json json;
    } cases[] = {
        {"not an object", nlohmann::json::array()},
        {"version missing", {{"nonce", value.nonce}, {"cipherText", value.cipherText}, {"mac", value.mac}}},
        {"version zero",
         {{"keyVersion", 0}, {"nonce", value.nonce}, {"cipherText", value.cipherText}, {"mac", value.mac}}},
        {"version real",
         {{"keyVersion", 1.5}, {"nonce", value.nonce}, {"cipherText", value.cipherText}, {"mac", value.mac}}},
        {"version text",
         {{"keyVersion", "1"}, {"nonce", value.nonce}, {"cipherText", value.cipherText}, {"mac", value.mac}}},
        {"nonce of 16 bytes",
         {{"keyVersion", 1}, {"nonce", nonce16}, {"cipherText", value.cipherText}, {"mac", value.mac}}},
        {"tag of 12 bytes",
         {{"keyVersion", 1}, {"nonce", value.nonce}, {"cipherText", value.cipherText}, {"mac", value.nonce}}},
        {"bad base64", {{"keyVersion", 1}, {"nonce", value.nonce}, {"cipherText", "%%%"}, {"mac", value.mac}}},
        {"mac not text", {{"keyVersion", 1}, {"nonce", value.nonce}, {"cipherText", value.cipherText}, {"mac", 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool built = false;
        EXPECT_EQ(failureMessage<core::FormatError>([&] {
                      norvek::testing::waitForResult(cipher.decryptJson(c.json, [&] {
                          built = true;
                          return outboxContext();
                      }));
                  }),
                  "Encrypted offline value is invalid.");
        EXPECT_FALSE(built);
    }
}

TEST(OfflineCipher, PlainBytesThatAreNotUtf8FailToOpen) {
    const OfflineCipher cipher(masterKey(), 1);
    const auto value = seal(cipher, std::string("\xff\xfe", 2));
    EXPECT_THROW(open(cipher, value), core::FormatError);
    EXPECT_EQ(open(cipher, seal(cipher, "é €")), "é €");
}
