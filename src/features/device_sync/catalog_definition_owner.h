#pragma once

#include <string>

#include "core/device/device_connection.h"

namespace norvek::device_sync {

inline constexpr const char* kCatalogProjection = "norvek-catalog-core/v3/two-role-ten-fields-static-stock-v1";
inline constexpr int kCatalogLocalFormatVersion = 3;

// The owner identity of this terminal's catalogue definitions: a local integrity tag (64 lower-case
// hex digits) over the connection's address, business, branch, device, type and credential version.
std::string catalogDefinitionOwner(const core::DeviceConnection& connection);

// Whether the connection names everything a definition owner is made of.
bool catalogOwnerDataComplete(const core::DeviceConnection& connection);

}  // namespace norvek::device_sync
