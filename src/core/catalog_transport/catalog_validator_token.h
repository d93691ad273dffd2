#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvek::catalog {

// The core part of a valid "cc<version>.<id>.<core>.<mac>" token of that version (2 or 3), or
// nothing for any other input. Core and mac must be canonical unpadded base64url of 32 bytes.
std::optional<std::string> catalogProtocolCoreHash(std::string_view token, int version);

// Protocol-2 shorthands.
bool validCatalogValidator(std::string_view token);
std::optional<std::string> catalogValidatorCoreHash(std::string_view token);

}  // namespace norvek::catalog
