#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/json_text.h"

namespace norvek::catalog {

inline constexpr std::string_view kSettingsTransportHeader = "X-Norvek-Settings-Transport";
inline constexpr std::string_view kSettingsTransportReplyHeader = "x-norvek-settings-transport";
inline constexpr std::string_view kSettingsTransportJsonDag = "json-dag-v1";
inline constexpr std::size_t kSettingsTransportWireLimit = 134'217'728;
// Bodies longer than this are decoded off the calling thread by the catalogue client.
inline constexpr std::size_t kSettingsTransportInPlaceLimit = 131'071;

// Throws core::FormatError("Unsupported settings transport.") unless the marker is absent, or is
// "json-dag-v1" on a request that negotiated it.
void validateSettingsTransportMarker(const std::optional<std::string>& marker, bool negotiated);

// Throws core::FormatError("Settings transport exceeds the wire limit.") above 128 MiB.
void checkSettingsTransportWireLimit(std::string_view body);

// The reply envelope: plain JSON as decoded, or for a marked body the lazily opened root map of the
// JSON-DAG document (nothing expanded). Throws core::FormatError.
JsonData decodeSettingsTransportResponse(JsonText body, bool negotiated, const std::optional<std::string>& marker);

}  // namespace norvek::catalog
