#pragma once

#include <QUrl>

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace norvek::core {

// Media (product images and the like) is loaded only from public HTTPS addresses on allowed
// origins. Hosts are judged both as written and as the URL parser reads them, and address
// literals are compared as parsed addresses, so no spelling of a loopback, private, link-local
// or reserved address gets through.

// The URL is a public HTTPS media URL whose origin is one of the safe configured origins.
bool isAllowedHttpsMediaUrl(std::string_view url, const std::set<std::string>& configuredOrigins);

// The lower-case origin ("https://host[:port]"), or nothing when the text is not a safe
// public HTTPS origin.
std::optional<std::string> normalizeSafeMediaOrigin(std::string_view origin);

// HTTPS, a public host, no user information, query, fragment or path beyond "/".
bool isSafePublicHttpsOrigin(std::string_view origin);

// Loopback, private, link-local, special-purpose, local or single-label names, ambiguous
// numeric forms and unparsable address literals. Brackets around IPv6 literals are allowed.
bool isPrivateOrSpecialHost(std::string_view host);

class HttpsMediaOriginPolicy {
public:
    // Keeps only the safe origins, normalised.
    explicit HttpsMediaOriginPolicy(const std::set<std::string>& origins);

    // A public HTTPS media URI whose origin is one of the policy's origins.
    bool allowsUri(const QUrl& uri) const;
    const std::set<std::string>& origins() const { return origins_; }

private:
    std::set<std::string> origins_;
};

}  // namespace norvek::core
