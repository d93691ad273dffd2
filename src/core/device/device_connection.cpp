#include "core/device/device_connection.h"

#include "core/device/device_connection_security_exception.h"

#include <QString>

#include <array>
#include <charconv>

namespace norvek::core {

namespace {

// Strict dotted decimal with four parts. The URL parser has already rewritten the other
// numeric spellings (127.1, 0x7f.1) to this form, so the host that gets connected to is
// exactly the one judged here.
std::optional<std::array<int, 4>> dottedQuad(std::string_view host) {
    std::array<int, 4> octets{};
    std::size_t part = 0;
    std::size_t start = 0;
    while (true) {
        const auto dot = host.find('.', start);
        const auto piece = host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part >= 4 || piece.empty() || piece.size() > 3) return std::nullopt;
        for (char ch : piece) {
            if (ch < '0' || ch > '9') return std::nullopt;
        }
        int value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (value > 255) return std::nullopt;
        octets[part++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (part != 4) return std::nullopt;
    return octets;
}

// Only this machine: the API key must never cross a network unencrypted. Addresses are
// judged as parsed addresses, so a name such as "127.evil.example" is not loopback.
bool isLoopbackHost(const QString& parsedHost) {
    const std::string host = parsedHost.toLower().toStdString();
    if (host == "localhost" || (host.size() > 10 && host.ends_with(".localhost"))) return true;
    if (host == "::1") return true;  // the URL parser writes every IPv6 spelling canonically
    if (const auto quad = dottedQuad(host)) return (*quad)[0] == 127;
    return false;
}

}  // namespace

DeviceConnection DeviceConnection::copyWith(const DeviceConnectionChanges& changes) const {
    DeviceConnection copy = *this;
    if (changes.deviceId) copy.deviceId = *changes.deviceId;
    if (changes.branchId) copy.branchId = *changes.branchId;
    if (changes.deviceType) copy.deviceType = *changes.deviceType;
    if (changes.credentialVersion) copy.credentialVersion = *changes.credentialVersion;
    return copy;
}

bool sameConnection(const std::optional<DeviceConnection>& a, const DeviceConnection& b) {
    return a.has_value() && *a == b;
}

std::string normalisedDeviceApiBaseUrl(std::string_view baseUrl) {
    if (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    return std::string(baseUrl);
}

bool isAllowedDeviceApiBaseUrl(std::string_view baseUrl) {
    const QUrl url(QString::fromUtf8(baseUrl.data(), static_cast<qsizetype>(baseUrl.size())).trimmed(),
                   QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().trimmed().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

QUrl deviceApiUri(const DeviceConnection& connection, std::string_view path) {
    const std::string base = normalisedDeviceApiBaseUrl(connection.apiBaseUrl);
    if (!isAllowedDeviceApiBaseUrl(base)) throw DeviceConnectionSecurityException();
    std::string address = base;
    address.append(path);
    return QUrl(QString::fromStdString(address));
}

}  // namespace norvek::core
