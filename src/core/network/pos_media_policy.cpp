#include "core/network/pos_media_policy.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <vector>

namespace norvek::core {

namespace {

using Ipv4 = std::array<int, 4>;
using Ipv6 = std::array<std::uint8_t, 16>;

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool allOf(std::string_view text, int (*predicate)(int)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](unsigned char c) { return predicate(c) != 0; });
}

// Four dotted decimal parts of one to three digits, each at most 255; leading zeros are read
// as decimal ("010" is 10).
std::optional<Ipv4> parseIpv4(std::string_view text) {
    const auto parts = split(text, '.');
    if (parts.size() != 4) return std::nullopt;
    Ipv4 octets{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (parts[i].size() > 3 || !allOf(parts[i], isdigit)) return std::nullopt;
        int value = 0;
        std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), value);
        if (value > 255) return std::nullopt;
        octets[i] = value;
    }
    return octets;
}

bool isPrivateOrSpecialIpv4(const Ipv4& ip) {
    const auto [a, b, c, d] = ip;
    (void)d;
    return a == 0 || a == 10 || a == 127 || a >= 224 || (a == 100 && b >= 64 && b <= 127) || (a == 169 && b == 254) ||
           (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168) || (a == 192 && b == 0 && (c == 0 || c == 2)) ||
           (a == 198 && (b == 18 || b == 19)) || (a == 198 && b == 51 && c == 100) || (a == 203 && b == 0 && c == 113);
}

// Numeric spellings that resolvers read differently (hexadecimal, octal, fewer than four
// parts); only reached for texts that parseIpv4 refused.
bool isAmbiguousNumericIpv4Host(std::string_view text) {
    const auto parts = split(text, '.');
    if (parts.size() < 2) return false;
    const auto numericLooking = [](std::string_view part) {
        if (part.size() > 2 && part.substr(0, 2) == "0x") return allOf(part.substr(2), isxdigit);
        return allOf(part, isdigit);  // octal with a leading 0, or decimal
    };
    if (!std::all_of(parts.begin(), parts.end(), numericLooking)) return false;
    if (parts.size() != 4) return true;
    return std::any_of(parts.begin(), parts.end(), [](std::string_view part) {
        return part.size() > 3 || !allOf(part, isdigit) || (part.size() > 1 && part[0] == '0');
    });
}

std::optional<Ipv6> parseIpv6(std::string_view text) {
    std::vector<std::uint16_t> head, tail;
    bool compressed = false;
    std::optional<Ipv4> embedded;
    std::string_view rest = text;
    if (rest.starts_with("::")) {
        compressed = true;
        rest.remove_prefix(2);
    } else if (rest.starts_with(':')) {
        return std::nullopt;
    }
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const auto group = rest.substr(0, colon);
        if (group.find('.') != std::string_view::npos) {
            if (colon != std::string_view::npos) return std::nullopt;
            embedded = parseIpv4(group);
            if (!embedded) return std::nullopt;
            for (const auto& part : split(group, '.'))
                if (part.size() > 1 && part[0] == '0') return std::nullopt;
            rest = {};
            break;
        }
        if (group.empty() || group.size() > 4 || !allOf(group, isxdigit)) return std::nullopt;
        std::uint16_t value = 0;
        std::from_chars(group.data(), group.data() + group.size(), value, 16);
        (compressed ? tail : head).push_back(value);
        if (colon == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(colon + 1);
        if (rest.starts_with(':')) {
            if (compressed) return std::nullopt;
            compressed = true;
            rest.remove_prefix(1);
        } else if (rest.empty()) {
            return std::nullopt;  // a trailing single ":"
        }
    }
    const std::size_t groups = head.size() + tail.size() + (embedded ? 2 : 0);
    if (compressed ? groups > 7 : groups != 8) return std::nullopt;
    Ipv6 bytes{};
    std::size_t at = 0;
    for (auto g : head) bytes[at++] = static_cast<std::uint8_t>(g >> 8), bytes[at++] = static_cast<std::uint8_t>(g);
    at = 16 - tail.size() * 2 - (embedded ? 4 : 0);
    for (auto g : tail) bytes[at++] = static_cast<std::uint8_t>(g >> 8), bytes[at++] = static_cast<std::uint8_t>(g);
    if (embedded)
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<std::uint8_t>((*embedded)[static_cast<std::size_t>(i)]);
    return bytes;
}

bool isPrivateOrSpecialIpv6(const Ipv6& ip) {
    const auto zeros = [&](std::size_t from, std::size_t to) {
        return std::all_of(ip.begin() + static_cast<long>(from), ip.begin() + static_cast<long>(to),
                           [](std::uint8_t b) { return b == 0; });
    };
    const auto embeddedIpv4 = [&](std::size_t at) {
        return isPrivateOrSpecialIpv4({ip[at], ip[at + 1], ip[at + 2], ip[at + 3]});
    };
    if (zeros(0, 12)) return true;                                      // ::, ::1, IPv4-compatible
    if (zeros(0, 10) && ip[10] == 0xff && ip[11] == 0xff) return true;  // IPv4-mapped
    if (ip[0] == 0x00 && ip[1] == 0x64 && ip[2] == 0xff && ip[3] == 0x9b && zeros(4, 12))
        return embeddedIpv4(12);                                                        // NAT64 of a special IPv4
    if (ip[0] == 0x01 && ip[1] == 0x00 && zeros(2, 8)) return true;                     // discard-only 100::/64
    if (ip[0] == 0x20 && ip[1] == 0x01 && ip[2] == 0x0d && ip[3] == 0xb8) return true;  // documentation
    if (ip[0] == 0x20 && ip[1] == 0x02) return embeddedIpv4(2);                         // 6to4 of a special IPv4
    if ((ip[0] & 0xfe) == 0xfc) return true;                                            // unique local fc00::/7
    if (ip[0] == 0xfe && (ip[1] & 0xc0) == 0x80) return true;                           // link-local fe80::/10
    if (ip[0] == 0xfe && (ip[1] & 0xc0) == 0xc0) return true;                           // site-local fec0::/10
    if (ip[0] == 0xff) return true;                                                     // multicast
    return false;
}

// The host as written in the URL text, before the URL parser rewrites numeric forms
// (it reads 010.0.0.1 as octal, for one).
std::optional<std::string> writtenHostOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    auto authority = url.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        return std::string(authority.substr(0, close == std::string_view::npos ? authority.size() : close + 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

QUrl parse(std::string_view text) {
    return QUrl(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed(), QUrl::TolerantMode);
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool isPublicHttpsMediaUri(const QUrl& uri, const std::optional<std::string>& writtenHost) {
    if (!uri.isValid() || uri.scheme().toLower() != QLatin1String("https")) return false;
    const QString host = uri.host(QUrl::FullyEncoded);
    if (host.isEmpty() || !uri.userInfo().isEmpty() || uri.authority().contains('@')) return false;
    if (isPrivateOrSpecialHost(host.toStdString())) return false;
    return !writtenHost || !isPrivateOrSpecialHost(*writtenHost);
}

std::string originOf(const QUrl& uri) {
    std::string host = lower(uri.host(QUrl::FullyEncoded).toStdString());
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    std::string origin = lower(uri.scheme().toStdString()) + "://" + host;
    if (uri.port() != -1 && uri.port() != 443) origin += ":" + std::to_string(uri.port());
    return origin;
}

std::set<std::string> normalizedMediaOrigins(const std::set<std::string>& origins) {
    std::set<std::string> normalized;
    for (const auto& origin : origins) {
        if (auto safe = normalizeSafeMediaOrigin(origin)) normalized.insert(std::move(*safe));
    }
    return normalized;
}

}  // namespace

bool isPrivateOrSpecialHost(std::string_view hostText) {
    std::string host = lower(hostText);
    if (host.starts_with('[')) host.erase(0, 1);
    if (host.ends_with(']')) host.pop_back();
    if (host.empty() || host.ends_with('.')) return true;
    if (host == "localhost" || host.ends_with(".localhost") || host.ends_with(".local")) return true;
    if (host.find('.') == std::string::npos && host.find(':') == std::string::npos) return true;
    if (const auto ipv4 = parseIpv4(host)) return isPrivateOrSpecialIpv4(*ipv4);
    if (isAmbiguousNumericIpv4Host(host)) return true;
    if (host.find(':') == std::string::npos) return false;
    const auto ipv6 = parseIpv6(host);
    return !ipv6 || isPrivateOrSpecialIpv6(*ipv6);
}

bool isSafePublicHttpsOrigin(std::string_view origin) {
    const auto text = trimmed(origin);
    const QUrl uri = parse(text);
    if (!uri.isValid() || uri.hasQuery() || uri.hasFragment()) return false;
    const QString path = uri.path();
    if (!path.isEmpty() && path != QLatin1String("/")) return false;
    return isPublicHttpsMediaUri(uri, writtenHostOf(text));
}

std::optional<std::string> normalizeSafeMediaOrigin(std::string_view origin) {
    if (!isSafePublicHttpsOrigin(origin)) return std::nullopt;
    return originOf(parse(trimmed(origin)));
}

bool isAllowedHttpsMediaUrl(std::string_view url, const std::set<std::string>& configuredOrigins) {
    const auto text = trimmed(url);
    const QUrl uri = parse(text);
    if (!isPublicHttpsMediaUri(uri, writtenHostOf(text))) return false;
    return normalizedMediaOrigins(configuredOrigins).contains(originOf(uri));
}

HttpsMediaOriginPolicy::HttpsMediaOriginPolicy(const std::set<std::string>& origins)
    : origins_(normalizedMediaOrigins(origins)) {}

bool HttpsMediaOriginPolicy::allowsUri(const QUrl& uri) const {
    return isPublicHttpsMediaUri(uri, std::nullopt) && origins_.contains(originOf(uri));
}

}  // namespace norvek::core
