#include "core/observability/pos_client_error_store.h"

#include "core/common/bytes.h"
#include "core/storage/local_encryption.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <unistd.h>

namespace norvek::core {
namespace {

std::string trimmedOrEmpty(const std::optional<std::string>& text) {
    if (!text) return {};
    const auto first = text->find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return {};
    const auto last = text->find_last_not_of(" \t\n\r\f\v");
    return text->substr(first, last - first + 1);
}

nlohmann::json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

bool removeIfExists(const QString& path) { return !QFile::exists(path) || QFile::remove(path); }

void removeOrThrow(const QString& path) {
    if (!removeIfExists(path)) throw std::runtime_error("Client error queue file could not be removed.");
}

// Writes the whole text and forces it to disk before the caller renames it into place.
void writeDurably(const QString& path, const std::string& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("Client error queue file could not be written.");
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush() || ::fsync(file.handle()) != 0) {
        throw std::runtime_error("Client error queue file could not be written.");
    }
}

void renameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    if (error) throw std::runtime_error("Client error queue file could not be replaced.");
}

}  // namespace

FilePosClientErrorQueueStore::FilePosClientErrorQueueStore(DeviceConnection connection,
                                                           std::shared_ptr<offline::OfflineDeviceKeySource> keyStore,
                                                           std::optional<QString> directoryOverride)
    : connection_(std::move(connection)),
      keyStore_(std::move(keyStore)),
      directoryOverride_(std::move(directoryOverride)) {}

QString FilePosClientErrorQueueStore::baseDirectory() const {
    if (directoryOverride_) return *directoryOverride_;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/norvek_pos";
}

QString FilePosClientErrorQueueStore::queueFilePath() const {
    const std::string deviceFileId = hexLower(sha256(bytesOf(trimmedOrEmpty(connection_.deviceId))));
    return baseDirectory() + "/observability/client_error_queue_" + QString::fromStdString(deviceFileId.substr(0, 16)) +
           ".json";
}

QString FilePosClientErrorQueueStore::temporaryFilePath() const { return queueFilePath() + ".tmp"; }

std::string FilePosClientErrorQueueStore::storageId() const {
    const nlohmann::json parts = {trimmedOrEmpty(connection_.deviceId), trimmedOrEmpty(connection_.businessId),
                                  normalisedDeviceApiBaseUrl(connection_.apiBaseUrl), connection_.deviceType};
    return hexLower(sha256(bytesOf(parts.dump())));
}

nlohmann::ordered_json FilePosClientErrorQueueStore::scope() const {
    nlohmann::ordered_json scope;
    scope["deviceId"] = optionalText(connection_.deviceId);
    scope["businessId"] = optionalText(connection_.businessId);
    scope["branchId"] = optionalText(connection_.branchId);
    scope["apiBaseUrl"] = normalisedDeviceApiBaseUrl(connection_.apiBaseUrl);
    scope["deviceType"] = connection_.deviceType;
    return scope;
}

bool FilePosClientErrorQueueStore::sameScope(const nlohmann::json& stored) const {
    if (!stored.is_object() || stored.size() != 5) return false;
    const auto expected = scope();
    for (const auto& [name, value] : expected.items()) {
        const auto member = stored.find(name);
        if (member == stored.end() || *member != nlohmann::json(value)) return false;
    }
    return true;
}

QCoro::Task<std::optional<std::vector<PosClientErrorEvent>>> FilePosClientErrorQueueStore::readFile(QString path) {
    try {
        QFile file(path);
        if (!file.exists() || !file.open(QIODevice::ReadOnly)) co_return std::nullopt;
        const auto document = nlohmann::ordered_json::parse(file.readAll().toStdString(), nullptr, false);
        if (document.is_discarded() || !document.is_object()) co_return std::nullopt;
        const auto version = document.find("schemaVersion");
        if (version == document.end() || !version->is_number_integer() || version->get<std::int64_t>() != 1) {
            co_return std::nullopt;
        }
        const auto scopeMember = document.find("scope");
        if (scopeMember == document.end() || !sameScope(nlohmann::json(*scopeMember))) co_return std::nullopt;
        const auto encrypted = document.find("encrypted");
        if (encrypted == document.end() || !encrypted->is_object()) co_return std::nullopt;
        const auto keys = co_await keyStore_->loadOrCreate(trimmedOrEmpty(connection_.deviceId));
        const auto opened = co_await decryptLocalJson(connection_, *encrypted, keys, kPurpose, storageId());
        if (opened.size() != 1 || !opened.contains("events") || !opened.at("events").is_array() ||
            opened.at("events").size() > kMaximumEvents) {
            co_return std::nullopt;
        }
        std::vector<PosClientErrorEvent> events;
        for (const auto& element : opened.at("events")) {
            if (!element.is_object()) co_return std::nullopt;
            events.push_back(PosClientErrorEvent::fromJson(element));
        }
        co_return events;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::vector<PosClientErrorEvent>> FilePosClientErrorQueueStore::load() {
    const QString queuePath = queueFilePath();
    const QString temporaryPath = temporaryFilePath();
    if (auto events = co_await readFile(temporaryPath)) {
        // A save was interrupted after writing its new queue: that queue wins.
        QDir().mkpath(QFileInfo(queuePath).absolutePath());
        renameOver(temporaryPath, queuePath);
        co_return std::move(*events);
    }
    if (auto events = co_await readFile(queuePath)) {
        removeOrThrow(temporaryPath);
        co_return std::move(*events);
    }
    if (!QFile::exists(queuePath) && !QFile::exists(temporaryPath)) co_return std::vector<PosClientErrorEvent>{};
    throw PosClientErrorQueueIntegrityException();
}

QCoro::Task<void> FilePosClientErrorQueueStore::save(std::vector<PosClientErrorEvent> events) {
    if (events.size() > kMaximumEvents) throw PosClientErrorQueueIntegrityException();
    const QString queuePath = queueFilePath();
    const QString temporaryPath = temporaryFilePath();
    if (events.empty()) {
        removeOrThrow(queuePath);
        removeOrThrow(temporaryPath);
        co_return;
    }
    if (!QDir().mkpath(QFileInfo(queuePath).absolutePath())) {
        throw std::runtime_error("Client error queue folder could not be created.");
    }
    const auto keys = co_await keyStore_->loadOrCreate(trimmedOrEmpty(connection_.deviceId));
    const std::string recordId = storageId();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& event : events) list.push_back(PosClientErrorEvent::fromJson(event.toJson()).toJson());
    nlohmann::ordered_json content;
    content["events"] = std::move(list);
    const auto sealed = co_await encryptLocalJson(connection_, keys, std::move(content), kPurpose, recordId);
    nlohmann::ordered_json document;
    document["schemaVersion"] = 1;
    document["scope"] = scope();
    document["encrypted"] = sealed;
    removeOrThrow(temporaryPath);
    writeDurably(temporaryPath, document.dump());
    // Replacing in one step: the old queue stays whole until the new one is in place.
    renameOver(temporaryPath, queuePath);
}

QCoro::Task<void> FilePosClientErrorQueueStore::clear() {
    removeOrThrow(queueFilePath());
    removeOrThrow(temporaryFilePath());
    co_return;
}

}  // namespace norvek::core
