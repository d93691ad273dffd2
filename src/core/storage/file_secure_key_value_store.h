#pragma once

#include "core/storage/secure_entry_protector.h"
#include "core/storage/secure_key_value_store.h"

#include <memory>
#include <mutex>

namespace norvek::core {

// The secure store kept in one file: a JSON map from each key to its sealed entry (base64).
// Every change rewrites the file through a temporary file and a rename, owner-only. File work
// runs on a worker thread; a lock keeps overlapping calls of this process from interleaving and
// a lock file beside the store those of other processes.
class FileSecureKeyValueStore final : public SecureKeyValueStore {
public:
    static constexpr const char* kFileName = "norvek_secure_storage.json";
    static constexpr const char* kKeyFileName = "norvek_secure_storage.key";

    FileSecureKeyValueStore(std::string filePath, std::unique_ptr<SecureEntryProtector> protector);

    // The store in QStandardPaths' AppDataLocation with this platform's protector.
    static std::unique_ptr<FileSecureKeyValueStore> inApplicationSupport();

    QCoro::Task<std::optional<std::string>> read(std::string key) override;
    QCoro::Task<void> write(std::string key, std::optional<std::string> value) override;
    QCoro::Task<void> remove(std::string key) override;
    QCoro::Task<std::map<std::string, std::string>> readAll() override;

    const std::string& filePath() const { return shared_->filePath; }

private:
    struct Shared {
        std::string filePath;
        std::unique_ptr<SecureEntryProtector> protector;
        std::mutex lock;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace norvek::core
