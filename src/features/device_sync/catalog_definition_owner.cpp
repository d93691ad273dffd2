#include "features/device_sync/catalog_definition_owner.h"

#include <nlohmann/json.hpp>

#include "core/storage/local_integrity.h"

namespace norvek::device_sync {

namespace {

std::string trimmed(const std::optional<std::string>& text) {
    if (!text) return {};
    const auto begin = text->find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    const auto end = text->find_last_not_of(" \t\r\n");
    return text->substr(begin, end - begin + 1);
}

}  // namespace

std::string catalogDefinitionOwner(const core::DeviceConnection& connection) {
    nlohmann::ordered_json owner = {
        {"api", core::normalisedDeviceApiBaseUrl(connection.apiBaseUrl)},
        {"business", trimmed(connection.businessId)},
        {"branch", trimmed(connection.branchId)},
        {"device", trimmed(connection.deviceId)},
        {"type", connection.deviceType},
        {"credentialVersion", connection.credentialVersion},
        {"projection", kCatalogProjection},
        {"localFormatVersion", kCatalogLocalFormatVersion},
    };
    return core::localDataMac(connection, owner, "catalog-definition-owner:v3");
}

bool catalogOwnerDataComplete(const core::DeviceConnection& connection) {
    return !connection.apiKey.empty() && !core::normalisedDeviceApiBaseUrl(connection.apiBaseUrl).empty() &&
           !connection.deviceType.empty() && !trimmed(connection.businessId).empty() &&
           !trimmed(connection.branchId).empty() && !trimmed(connection.deviceId).empty();
}

}  // namespace norvek::device_sync
