#include "features/device_sync/device_sync_local_store.h"

#include <QDir>

#include <nlohmann/json.hpp>

#include "core/catalog_transport/background_worker.h"
#include "core/catalog_transport/json_writer.h"
#include "core/common/bytes.h"
#include "core/storage/local_integrity.h"
#include "core/storage/private_file.h"
#include "features/device_sync/catalog_definition_owner.h"

namespace norvek::device_sync {

namespace {

constexpr const char* kDefinitionPurpose = "catalog-definition:v3";

// Equality by value of the seven fields: the store's notion of one connection.
std::string connectionKey(const core::DeviceConnection& c) {
    nlohmann::json key = {c.apiKey,
                          c.apiBaseUrl,
                          c.deviceType,
                          c.deviceId.value_or("\x01"),
                          c.businessId.value_or("\x01"),
                          c.branchId.value_or("\x01"),
                          c.credentialVersion};
    return key.dump();
}

nlohmann::ordered_json recordOf(const catalog::CatalogDefinition& definition, const std::string& graphSha256) {
    nlohmann::ordered_json record = {
        {"owner", definition.owner()},
        {"validator", definition.validator()},
        {"protocolVersion", definition.protocolVersion()},
        {"stockBranchId", definition.stockBranchId() ? nlohmann::ordered_json(*definition.stockBranchId()) : nullptr},
        {"snapshotMac", definition.snapshotMac() ? nlohmann::ordered_json(*definition.snapshotMac()) : nullptr},
        {"graphSha256", graphSha256},
    };
    return record;
}

std::optional<std::string> optionalText(const nlohmann::ordered_json& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<std::string>();
}

struct LoadDefinition {
    core::DeviceConnection connection;
    QString recordPath;
    QString graphPath;

    std::optional<catalog::CatalogDefinition> operator()() const {
        try {
            const auto stored = core::readFileIfExists(recordPath);
            const auto graphBytes = core::readFileIfExists(graphPath);
            if (!stored || !graphBytes) return std::nullopt;
            const auto file = nlohmann::ordered_json::parse(stored->toStdString());
            const auto& record = file.at("record");
            if (!core::verifyLocalDataMac(connection, file.at("mac").get<std::string>(), record, kDefinitionPurpose))
                return std::nullopt;
            const std::string_view graphText(graphBytes->constData(), static_cast<std::size_t>(graphBytes->size()));
            if (core::hexLower(core::sha256(core::bytesOf(graphText))) != record.at("graphSha256").get<std::string>())
                return std::nullopt;
            const auto owner = record.at("owner").get<std::string>();
            if (owner != catalogDefinitionOwner(connection)) return std::nullopt;
            // The same constructor as for a received definition: every check runs again.
            return catalog::CatalogDefinition(catalog::validateGraphText(graphText), owner,
                                              record.at("validator").get<std::string>(),
                                              {.protocolVersion = record.at("protocolVersion").get<int>(),
                                               .snapshotMac = optionalText(record.at("snapshotMac")),
                                               .stockBranchId = optionalText(record.at("stockBranchId"))});
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

QCoro::Task<std::optional<catalog::CatalogDefinition>> noDefinition() { co_return std::nullopt; }

}  // namespace

DeviceSyncLocalStore::DeviceSyncLocalStore(QString directory) : directory_(std::move(directory)) {}

catalog::SnapshotRevision DeviceSyncLocalStore::revisionFor(const core::DeviceConnection& connection) {
    const auto key = connectionKey(connection);
    for (auto it = revisions_.begin(); it != revisions_.end(); ++it) {
        if (it->first == key) {
            revisions_.splice(revisions_.end(), revisions_, it);
            return revisions_.back().second;
        }
    }
    revisions_.emplace_back(key, std::make_shared<int>(0));
    if (revisions_.size() > kMaxRevisions) revisions_.pop_front();
    return revisions_.back().second;
}

catalog::SnapshotRevision DeviceSyncLocalStore::noteSnapshotChanged(const core::DeviceConnection& connection) {
    const auto key = connectionKey(connection);
    revisions_.remove_if([&](const auto& entry) { return entry.first == key; });
    revisions_.emplace_back(key, std::make_shared<int>(0));
    if (revisions_.size() > kMaxRevisions) revisions_.pop_front();
    return revisions_.back().second;
}

QString DeviceSyncLocalStore::recordPath(const core::DeviceConnection& connection) const {
    return QDir(directory_)
        .filePath(QString::fromStdString("catalog-definition-" + core::connectionKeyHash(connection).substr(0, 16) +
                                         ".json"));
}

QString DeviceSyncLocalStore::graphPath(const core::DeviceConnection& connection) const {
    return QDir(directory_)
        .filePath(QString::fromStdString("catalog-definition-" + core::connectionKeyHash(connection).substr(0, 16) +
                                         ".dag.json"));
}

void DeviceSyncLocalStore::storeCatalogDefinition(const core::DeviceConnection& connection,
                                                  const catalog::CatalogDefinition& definition) {
    const auto graphText = catalog::graphDocumentJson(definition.graph());
    const auto record = recordOf(definition, core::hexLower(core::sha256(core::bytesOf(graphText))));
    const nlohmann::ordered_json file = {{"record", record},
                                         {"mac", core::localDataMac(connection, record, kDefinitionPurpose)}};
    core::writePrivateFileAtomically(graphPath(connection), QByteArray::fromStdString(graphText));
    core::writePrivateFileAtomically(recordPath(connection), QByteArray::fromStdString(file.dump()));
}

QCoro::Task<std::optional<catalog::CatalogDefinition>> DeviceSyncLocalStore::loadCurrentCatalogDefinition(
    core::DeviceConnection connection) {
    if (!catalogOwnerDataComplete(connection)) return noDefinition();
    return catalog::runInWorker(LoadDefinition{connection, recordPath(connection), graphPath(connection)});
}

}  // namespace norvek::device_sync
