#include "core/network/pos_media_policy.h"

#include <gtest/gtest.h>

using namespace norvek::core;

namespace {

const std::set<std::string> kOrigins = {"https://media.example.com", "https://CDN.Example.net/",
                                        "https://[2606:4700::6810:85e5]", "https://images.example.org:8443",
                                        "https://origin-with-path.example.com/media"};

}  // namespace

TEST(PosMediaPolicy, RefusesEverySpellingOfANonPublicAddress) {
    struct Case {
        const char* host;
        bool special;
    } cases[] = {
        // IPv4 loopback, private, link-local and reserved, as dotted decimal.
        {"127.0.0.1", true},
        {"10.1.2.3", true},
        {"0.0.0.0", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"192.168.1.1", true},
        {"169.254.169.254", true},
        {"100.64.0.1", true},
        {"100.127.0.1", true},
        {"224.0.0.1", true},
        {"255.255.255.255", true},
        {"198.18.0.1", true},
        {"198.19.0.1", true},
        {"198.51.100.7", true},
        {"203.0.113.9", true},
        {"192.0.2.10", true},
        {"192.0.0.9", true},
        // Other numeric spellings of the same addresses.
        {"010.0.0.1", true},
        {"127.1", true},
        {"0x7f.1", true},
        {"0x7f.0.0.1", true},
        {"1.2.3.0x10", true},
        {"2130706433", true},
        {"0177.0.0.1", true},
        // IPv6, compared as parsed addresses.
        {"[::1]", true},
        {"::1", true},
        {"0::1", true},
        {"0:0:0:0:0:0:0:1", true},
        {"[0000::0001]", true},
        {"::", true},
        {"::127.0.0.1", true},
        {"::ffff:10.0.0.1", true},
        {"::ffff:8.8.8.8", true},
        {"::ffff:7f00:1", true},
        {"0:0:0:0:0:ffff:127.0.0.1", true},
        {"fec0::", true},
        {"fec0::1", true},
        {"fe80::1", true},
        {"[FE80::1]", true},
        {"febf::1", true},
        {"fc00::1", true},
        {"fd12:3456::1", true},
        {"ff02::1", true},
        {"2001:db8::5", true},
        {"2001:0db8:0:0::5", true},
        {"64:ff9b::10.0.0.1", true},
        {"2002:0a00:0001::1", true},
        {"100::1", true},
        {"fe80::1%25eth0", true},
        {"1:2:3:4:5:6:7:8:9", true},
        {"1::2::3", true},
        {":1::", true},
        // Names.
        {"localhost", true},
        {"printer.local", true},
        {"api.localhost", true},
        {"intranet", true},
        {"media.example.com.", true},
        {"", true},
        // Public.
        {"8.8.8.8", false},
        {"192.0.3.1", false},
        {"172.32.0.1", false},
        {"100.128.0.1", false},
        {"1.2.3.999", false},
        {"media.example.com", false},
        {"2606:4700::6810:85e5", false},
        {"[2001:4860:4860::8888]", false},
        {"64:ff9b::8.8.8.8", false},
        {"fe00::1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(isPrivateOrSpecialHost(c.host), c.special);
    }
}

TEST(PosMediaPolicy, AllowsOnlyPublicHttpsUrlsOnConfiguredOrigins) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://media.example.com/p/1.png", true},
        {"  https://MEDIA.example.com/p/1.png?w=200#x  ", true},
        {"https://cdn.example.net/a.jpg", true},
        {"https://media.example.com/p/flat white.png", true},
        {"https://media.example.com\\@127.0.0.1/p.png", false},
        {"https://127.0.0.1\\@media.example.com/p.png", false},
        {"https://media.example.com:443/p.png", true},
        {"https://images.example.org:8443/p.png", true},
        {"https://[2606:4700::6810:85e5]/p.png", true},
        {"https://images.example.org/p.png", false},  // another port
        {"https://media.example.com:444/p.png", false},
        {"http://media.example.com/p.png", false},
        {"https://user@media.example.com/p.png", false},
        {"https://user:pw@media.example.com/p.png", false},
        {"https://origin-with-path.example.com/media/p.png", false},  // its configured origin has a path
        {"https://other.example.com/p.png", false},
        {"https://127.0.0.1/p.png", false},
        {"https://[::1]/p.png", false},
        {"https://[0:0:0:0:0:0:0:1]/p.png", false},
        {"https://[::ffff:10.0.0.1]/p.png", false},
        {"https://[fec0::]/p.png", false},
        {"https://0x7f.1/p.png", false},
        {"https://127.1/p.png", false},
        {"https://010.0.0.1/p.png", false},
        {"https://printer.local/p.png", false},
        {"https://localhost/p.png", false},
        {"https://intranet/p.png", false},
        {"https://media.example.com./p.png", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(isAllowedHttpsMediaUrl(c.url, kOrigins), c.allowed);
    }
}

TEST(PosMediaPolicy, NormalisesOnlySafeOrigins) {
    struct Case {
        const char* origin;
        std::optional<std::string> normalized;
    } cases[] = {
        {"https://CDN.Example.net/", "https://cdn.example.net"},
        {" https://media.example.com ", "https://media.example.com"},
        {"HTTPS://media.example.com:8443", "https://media.example.com:8443"},
        {"https://media.example.com:443", "https://media.example.com"},
        {"https://[2606:4700::6810:85E5]", "https://[2606:4700::6810:85e5]"},
        {"https://media.example.com/media", std::nullopt},
        {"https://media.example.com?", std::nullopt},
        {"https://media.example.com#", std::nullopt},
        {"https://user@media.example.com", std::nullopt},
        {"http://media.example.com", std::nullopt},
        {"https://10.0.0.1", std::nullopt},
        {"https://010.0.0.1", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        EXPECT_EQ(normalizeSafeMediaOrigin(c.origin), c.normalized);
        EXPECT_EQ(isSafePublicHttpsOrigin(c.origin), c.normalized.has_value());
    }
}

TEST(PosMediaPolicy, PolicyObjectChecksParsedUris) {
    const HttpsMediaOriginPolicy policy(kOrigins);
    EXPECT_EQ(policy.origins().size(), 4u);
    EXPECT_TRUE(policy.allowsUri(QUrl("https://cdn.example.net/x/y.png?v=2")));
    EXPECT_FALSE(policy.allowsUri(QUrl("https://[::1]/x.png")));
    EXPECT_FALSE(policy.allowsUri(QUrl("http://cdn.example.net/x.png")));
    EXPECT_FALSE(policy.allowsUri(QUrl("https://a@cdn.example.net/x.png")));
}
