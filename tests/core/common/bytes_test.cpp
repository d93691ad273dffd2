#include "core/common/bytes.h"

#include <gtest/gtest.h>

using namespace norvek::core;

TEST(Bytes, Base64RoundTripsAndRefusesNonCanonical) {
    struct Case {
        const char* plain;
        const char* standard;
        const char* url;
    } cases[] = {
        {"", "", ""}, {"f", "Zg==", "Zg"}, {"fo", "Zm8=", "Zm8"}, {"foo", "Zm9v", "Zm9v"}, {"\xfb\xff", "+/8=", "-_8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standard);
        EXPECT_EQ(base64Encode(bytesOf(c.plain)), c.standard);
        EXPECT_EQ(base64UrlEncode(bytesOf(c.plain)), c.url);
        EXPECT_EQ(base64Decode(c.standard), bytesOf(c.plain));
        EXPECT_EQ(base64UrlDecode(c.url), bytesOf(c.plain));
    }
    for (const char* bad : {"Zg", "Zh==", "Z===", "Zm9v!", "-_8="}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(base64Decode(bad));
    }
    for (const char* bad : {"Zg==", "Zh", "+/8", "Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(base64UrlDecode(bad));
    }
}

TEST(Bytes, DigestsMatchKnownAnswers) {
    EXPECT_EQ(hexLower(sha256(bytesOf("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231 test case 2.
    EXPECT_EQ(hexLower(hmacSha256(bytesOf("Jefe"), bytesOf("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(hexDecode("00ff7A"), (Bytes{0x00, 0xff, 0x7a}));
    EXPECT_FALSE(hexDecode("0g"));
    EXPECT_FALSE(hexDecode("abc"));
}

TEST(Bytes, ConstantTimeEqualsComparesLengthAndContent) {
    EXPECT_TRUE(constantTimeEquals(bytesOf("abc"), bytesOf("abc")));
    EXPECT_FALSE(constantTimeEquals(bytesOf("abc"), bytesOf("abd")));
    EXPECT_FALSE(constantTimeEquals(bytesOf("abc"), bytesOf("ab")));
    EXPECT_EQ(secureRandomBytes(12).size(), 12u);
}
