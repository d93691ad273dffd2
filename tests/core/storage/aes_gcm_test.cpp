#include "core/storage/aes_gcm.h"
#include "core/storage/crypto_provider.h"
#include "core/storage/strict_utf8.h"

#include <gtest/gtest.h>

using namespace norvek::core;

TEST(AesGcm, MatchesPublishedVectorsAndOpensWhatItSeals) {
    // Published GCM test cases 13 and 14 (AES-256, all-zero key and nonce).
    const Bytes zeros(32, 0);
    const AesGcm aes;
    const auto empty = aes.encryptWithNonce(zeros, Bytes(12, 0), {}, {});
    EXPECT_EQ(hexLower(empty.cipherText), "");
    EXPECT_EQ(hexLower(empty.tag), "530f8afbc74536b9a963b4f1c4cb738b");
    const auto block = aes.encryptWithNonce(zeros, Bytes(12, 0), Bytes(16, 0), {});
    EXPECT_EQ(hexLower(block.cipherText), "cea7403d4d606b6e074ec5d3baf39d18");
    EXPECT_EQ(hexLower(block.tag), "d0d1c8a799996bf0265b98b5d48ab919");

    const auto sealed = aes.encrypt(zeros, bytesOf("receipt"), bytesOf("aad"));
    EXPECT_EQ(sealed.nonce.size(), 12u);
    EXPECT_EQ(textOf(aes.decrypt(zeros, sealed.nonce, sealed.cipherText, sealed.tag, bytesOf("aad"))), "receipt");
}

TEST(AesGcm, RefusesEveryChangedInput) {
    const Bytes key(32, 3);
    const AesGcm aes;
    const auto sealed = aes.encrypt(key, bytesOf("receipt"), bytesOf("aad"));
    auto flip = [](Bytes bytes, std::size_t i) {
        bytes.at(i) ^= 0x80;
        return bytes;
    };
    struct Case {
        const char* name;
        Bytes key, nonce, cipherText, tag, aad;
    } cases[] = {
        {"key", flip(key, 0), sealed.nonce, sealed.cipherText, sealed.tag, bytesOf("aad")},
        {"nonce", key, flip(sealed.nonce, 4), sealed.cipherText, sealed.tag, bytesOf("aad")},
        {"cipher text", key, sealed.nonce, flip(sealed.cipherText, 6), sealed.tag, bytesOf("aad")},
        {"tag", key, sealed.nonce, sealed.cipherText, flip(sealed.tag, 0), bytesOf("aad")},
        {"short tag", key, sealed.nonce, sealed.cipherText, Bytes(sealed.tag.begin(), sealed.tag.begin() + 12),
         bytesOf("aad")},
        {"associated data", key, sealed.nonce, sealed.cipherText, sealed.tag, bytesOf("aae")},
        {"no associated data", key, sealed.nonce, sealed.cipherText, sealed.tag, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(aes.decrypt(c.key, c.nonce, c.cipherText, c.tag, c.aad), AesGcmAuthenticationException);
    }
}

TEST(AesGcm, ProviderCanBeReplacedForTheProcessAndRestored) {
    CryptoProvider other;
    EXPECT_EQ(&CryptoProvider::instance(), &CryptoProvider::defaultInstance());
    {
        CryptoProvider::Override replaced(other);
        EXPECT_EQ(&CryptoProvider::instance(), &other);
    }
    EXPECT_EQ(&CryptoProvider::instance(), &CryptoProvider::defaultInstance());
}

TEST(StrictUtf8, AcceptsWellFormedTextOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"ascii", "abc", true},
        {"two bytes", "\xc3\xa9", true},
        {"three bytes", "\xe2\x82\xac", true},
        {"four bytes", "\xf0\x9f\x98\x80", true},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xc0\xaf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
        {"truncated", "\xe2\x82", false},
        {"ff", "\xff", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isStrictUtf8(bytesOf(c.bytes)), c.ok);
        if (!c.ok) {
            EXPECT_THROW(decodeStrictUtf8(bytesOf(c.bytes)), FormatError);
        }
    }
}
