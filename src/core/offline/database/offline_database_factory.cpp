#include "core/offline/database/offline_database_factory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <regex>
#include <system_error>

namespace norvek::offline {
namespace {

bool isStorageId(const std::string& id) {
    if (id.size() < 16 || id.size() > 128) return false;
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

void removeIfPresent(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return;
    QFile file(path);
    if (!file.remove()) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "Could not delete " + path.toStdString() + ": " + file.errorString().toStdString());
    }
}

}  // namespace

const OfflineDatabaseFactory& OfflineDatabaseFactory::instance() {
    static const OfflineDatabaseFactory factory;
    return factory;
}

QString OfflineDatabaseFactory::folder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("offline"));
}

QString OfflineDatabaseFactory::file(const std::string& storageId) {
    if (!isStorageId(storageId)) throw OfflineStorageIdException(storageId);
    return QDir(folder()).filePath(QStringLiteral("offline_replica_v2_") + QString::fromStdString(storageId) +
                                   QStringLiteral(".sqlite"));
}

QCoro::Task<std::shared_ptr<OfflineDatabase>> OfflineDatabaseFactory::open(std::string storageId) const {
    const QString path = file(storageId);
    if (!QDir().mkpath(folder())) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "Could not create the folder " + folder().toStdString());
    }
    co_return std::make_shared<OfflineDatabase>(path.toStdString(), *clock_);
}

QCoro::Task<bool> OfflineDatabaseFactory::exists(std::string storageId) const {
    co_return QFileInfo::exists(file(storageId));
}

QCoro::Task<void> OfflineDatabaseFactory::remove(std::string storageId) const {
    const QString path = file(storageId);
    for (const auto* suffix : {"", "-wal", "-shm", "-journal"}) removeIfPresent(path + QLatin1String(suffix));
    co_return;
}

QCoro::Task<void> OfflineDatabaseFactory::removeOrphaned(std::optional<std::string> currentStorageId) const {
    const QDir dir(folder());
    if (!dir.exists()) co_return;
    static const std::regex pattern("^offline_replica_v2_([a-f0-9]{16,128})\\.sqlite$");
    std::vector<std::string> ids;
    for (const auto& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        std::smatch match;
        const std::string name = entry.fileName().toStdString();
        if (std::regex_match(name, match, pattern)) ids.push_back(match[1].str());
    }
    for (const auto& id : ids) {
        if (currentStorageId && *currentStorageId == id) continue;
        bool deletable = false;
        std::shared_ptr<OfflineDatabase> database;
        try {
            database = co_await open(id);
            const auto records = co_await database->recoveryMutationRecords();
            if (records.empty()) {
                const auto conflicts = co_await database->unresolvedConflicts();
                deletable = conflicts.empty();
            }
        } catch (...) {
            deletable = false;
        }
        try {
            if (database) co_await database->close();
            database.reset();
            if (deletable) co_await remove(id);
        } catch (...) {
            // One file that cannot go must not stop the sweep.
        }
    }
}

}  // namespace norvek::offline
