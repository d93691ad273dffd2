#pragma once

#include "core/offline/database/offline_database.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace norvek::offline {

// A storage id that is not 16 to 128 lower-case hexadecimal digits.
class OfflineStorageIdException : public std::invalid_argument {
public:
    OfflineStorageIdException(std::string value)
        : std::invalid_argument("Offline storage id must be a lowercase hexadecimal digest."),
          value_(std::move(value)) {}
    const char* argumentName() const { return "storageId"; }
    const std::string& invalidValue() const { return value_; }

private:
    std::string value_;
};

// The only code that knows where replica files lie: "offline/offline_replica_v2_<id>.sqlite"
// in the application-support folder. Stateless; whoever opens a database owns and closes it.
class OfflineDatabaseFactory {
public:
    static const OfflineDatabaseFactory& instance();

    explicit OfflineDatabaseFactory(core::Clock& clock = core::Clock::system()) : clock_(&clock) {}

    // The database over the file, created with its folder when missing; the first statement
    // opens it and receives any failure of opening or migration.
    QCoro::Task<std::shared_ptr<OfflineDatabase>> open(std::string storageId) const;
    QCoro::Task<bool> exists(std::string storageId) const;
    // Removes the file and its "-wal", "-shm" and "-journal" companions; the first failure ends it.
    QCoro::Task<void> remove(std::string storageId) const;
    // Deletes replica files of other ids that hold nothing still needing the back office. A file
    // that cannot be opened or read stays; only a failure to list the folder is reported.
    QCoro::Task<void> removeOrphaned(std::optional<std::string> currentStorageId) const;

    // The checked path of a storage id's replica file; creates nothing.
    static QString file(const std::string& storageId);
    static QString folder();

private:
    core::Clock* clock_;
};

}  // namespace norvek::offline
