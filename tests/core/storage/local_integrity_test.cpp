#include "core/storage/local_integrity.h"

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"

#include <gtest/gtest.h>

using namespace norvek::core;
using nlohmann::json;
using nlohmann::ordered_json;
using norvek::core::DeviceConnection;

namespace {

DeviceConnection connection(std::string apiKey = "key-abc", std::string deviceType = "MAIN_POS") {
    return {.apiKey = std::move(apiKey), .apiBaseUrl = "https://api.example.com", .deviceType = std::move(deviceType)};
}

const json kPayload = json::parse(R"({"order":{"id":"o-1","lines":[1,2,3]},"total":12.5})");

}  // namespace

TEST(LocalIntegrity, TagIsTheHmacOfTheCanonicalTaggedText) {
    const auto expected = hexLower(hmacSha256(
        bytesOf("key-abc"),
        bytesOf(
            R"({"deviceType":"MAIN_POS","payload":{"order":{"id":"o-1","lines":[1,2,3]},"total":12.5},"purpose":"held-orders"})")));
    EXPECT_EQ(localDataMac(connection(), kPayload, "held-orders"), expected);

    ordered_json reordered;
    reordered["total"] = 12.5;
    reordered["order"]["lines"] = {1, 2, 3};
    reordered["order"]["id"] = "o-1";
    EXPECT_EQ(localDataMac(connection(), reordered, "held-orders"), expected);
}

TEST(LocalIntegrity, EveryInputChangesTheTag) {
    const auto base = localDataMac(connection(), kPayload, "held-orders");
    auto reorderedList = kPayload;
    reorderedList["order"]["lines"] = {3, 2, 1};
    struct Case {
        const char* name;
        std::string mac;
    } cases[] = {
        {"nested list reordered", localDataMac(connection(), reorderedList, "held-orders")},
        {"other purpose", localDataMac(connection(), kPayload, "order-numbers")},
        {"other device type", localDataMac(connection("key-abc", "KDS"), kPayload, "held-orders")},
        {"other API key", localDataMac(connection("key-abd"), kPayload, "held-orders")},
        {"API key with a blank (not trimmed)", localDataMac(connection("key-abc "), kPayload, "held-orders")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.mac, base);
        EXPECT_FALSE(verifyLocalDataMac(connection(), c.mac, kPayload, "held-orders"));
    }
}

TEST(LocalIntegrity, VerifyAcceptsOnlyTheExactTag) {
    const auto tag = localDataMac(connection(), kPayload, "held-orders");
    std::string upper = tag;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    struct Case {
        const char* name;
        std::optional<std::string> mac;
        bool ok;
    } cases[] = {
        {"exact", tag, true},
        {"one character appended", tag + "0", false},
        {"last character dropped", tag.substr(0, 63), false},
        {"upper case", upper, false},
        {"empty", std::string(), false},
        {"missing", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(verifyLocalDataMac(connection(), c.mac, kPayload, "held-orders"), c.ok);
    }
    // A payload JSON cannot carry fails the tag but never the check.
    const json nonFinite = {{"x", std::numeric_limits<double>::infinity()}};
    EXPECT_THROW(localDataMac(connection(), nonFinite, "p"), FormatError);
    EXPECT_FALSE(verifyLocalDataMac(connection(), tag, nonFinite, "p"));
}

TEST(LocalIntegrity, ConnectionKeyHashIsTheSha256OfTheKey) {
    EXPECT_EQ(connectionKeyHash(connection("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(connectionKeyHash(connection("abc")), connectionKeyHash(connection("abc", "KDS")));
    EXPECT_NE(connectionKeyHash(connection("abc")), connectionKeyHash(connection("abd")));
}
