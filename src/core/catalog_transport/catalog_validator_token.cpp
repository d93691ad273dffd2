#include "core/catalog_transport/catalog_validator_token.h"

#include <regex>

#include "core/common/bytes.h"

namespace norvek::catalog {

namespace {

bool canonical32(const std::string& part) {
    const auto bytes = core::base64UrlDecode(part);  // refuses non-canonical trailing bits
    return bytes && bytes->size() == 32 && core::base64UrlEncode(*bytes) == part;
}

}  // namespace

std::optional<std::string> catalogProtocolCoreHash(std::string_view token, int version) {
    static const std::regex kV2(R"(^cc2\.[A-Za-z0-9_-]{1,24}\.[A-Za-z0-9_-]{43}\.[A-Za-z0-9_-]{43}$)");
    static const std::regex kV3(R"(^cc3\.[A-Za-z0-9_-]{1,24}\.[A-Za-z0-9_-]{43}\.[A-Za-z0-9_-]{43}$)");
    if (version != 2 && version != 3) return std::nullopt;
    const std::string text(token);
    if (!std::regex_match(text, version == 2 ? kV2 : kV3)) return std::nullopt;
    const auto macStart = text.rfind('.');
    const auto coreStart = text.rfind('.', macStart - 1);
    const auto core = text.substr(coreStart + 1, macStart - coreStart - 1);
    const auto mac = text.substr(macStart + 1);
    if (!canonical32(core) || !canonical32(mac)) return std::nullopt;
    return core;
}

bool validCatalogValidator(std::string_view token) { return catalogProtocolCoreHash(token, 2).has_value(); }

std::optional<std::string> catalogValidatorCoreHash(std::string_view token) {
    return catalogProtocolCoreHash(token, 2);
}

}  // namespace norvek::catalog
