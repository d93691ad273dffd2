#include "core/storage/file_secure_key_value_store.h"

#include "core/storage/aes_gcm_key_file_protector.h"
#include "core/storage/private_file.h"
#include "core/storage/windows_data_protection_protector.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <nlohmann/json.hpp>

namespace norvek::core {
namespace {

constexpr int kFormatVersion = 1;
// How long an operation waits for another process's operation on the same file.
constexpr int kCrossProcessWaitMs = 10'000;

using Entries = std::map<std::string, Bytes>;

SecureStorageException damaged() { return SecureStorageException("The secure storage file is damaged."); }

Entries loadEntries(const std::string& path) {
    Entries entries;
    auto contents = readFileIfExists(QString::fromStdString(path));
    if (!contents) return entries;
    const auto document = nlohmann::json::parse(contents->begin(), contents->end(), nullptr, false);
    if (!document.is_object() || document.value("format", 0) != kFormatVersion) throw damaged();
    const auto found = document.find("entries");
    if (found == document.end() || !found->is_object()) throw damaged();
    for (const auto& [key, value] : found->items()) {
        if (!value.is_string()) throw damaged();
        auto sealed = base64Decode(value.get<std::string>());
        if (!sealed) throw damaged();
        entries.emplace(key, std::move(*sealed));
    }
    return entries;
}

void saveEntries(const std::string& path, const Entries& entries) {
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    for (const auto& [key, sealed] : entries) stored[key] = base64Encode(sealed);
    const std::string text = nlohmann::ordered_json{{"format", kFormatVersion}, {"entries", stored}}.dump();
    writePrivateFileAtomically(QString::fromStdString(path), QByteArray::fromStdString(text));
}

// Another process on the same folder (a second terminal started by mistake, a tool) changes
// the same file: every operation holds this lock file beside it, so a read-modify-write never
// loses another process's change and only one process ever makes the key. A lock left by a
// process that died is taken over.
class CrossProcessLock {
public:
    explicit CrossProcessLock(const std::string& filePath) : lock_(QString::fromStdString(filePath) + ".lock") {
        if (!QDir().mkpath(QFileInfo(QString::fromStdString(filePath)).absolutePath())) {
            throw SecureStorageException("Secure storage could not create its folder.");
        }
        if (!lock_.tryLock(kCrossProcessWaitMs)) {
            throw SecureStorageException("Secure storage is in use by another process.");
        }
    }

private:
    QLockFile lock_;
};

// Sealing with a new key would leave the entries sealed under the lost one unreadable for
// ever; that needs a repair by hand, not a quiet re-key.
void requireKeyForEntries(SecureEntryProtector& protector, const Entries& entries, const std::string& replaced) {
    if (entries.size() > entries.count(replaced) && protector.needsNewKey()) {
        throw SecureStorageException("The secure storage key is missing; its entries can no longer be opened.");
    }
}

template <typename T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};

// Runs `work` on a worker thread, catching its error there: a QFuture would wrap it.
template <typename Work>
QFuture<Outcome<std::invoke_result_t<Work>>> onWorker(Work work) {
    return QtConcurrent::run([work = std::move(work)]() mutable {
        Outcome<std::invoke_result_t<Work>> outcome;
        try {
            outcome.value.emplace(work());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
}

// The worker's value, or its error rethrown here unchanged.
template <typename T>
T unwrap(Outcome<T> outcome) {
    if (outcome.error) std::rethrow_exception(outcome.error);
    return std::move(*outcome.value);
}

}  // namespace

std::unique_ptr<SecureEntryProtector> SecureEntryProtector::platformDefault(const std::string& folder) {
#ifdef _WIN32
    (void)folder;
    return std::make_unique<WindowsDataProtectionProtector>();
#else
    return std::make_unique<AesGcmKeyFileProtector>(
        QDir(QString::fromStdString(folder)).filePath(FileSecureKeyValueStore::kKeyFileName).toStdString());
#endif
}

FileSecureKeyValueStore::FileSecureKeyValueStore(std::string filePath, std::unique_ptr<SecureEntryProtector> protector)
    : shared_(std::make_shared<Shared>()) {
    shared_->filePath = std::move(filePath);
    shared_->protector = std::move(protector);
}

std::unique_ptr<FileSecureKeyValueStore> FileSecureKeyValueStore::inApplicationSupport() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return std::make_unique<FileSecureKeyValueStore>(QDir(folder).filePath(kFileName).toStdString(),
                                                     SecureEntryProtector::platformDefault(folder.toStdString()));
}

SecureKeyValueStore& SecureKeyValueStore::platformDefault() {
    static const std::unique_ptr<FileSecureKeyValueStore> store = FileSecureKeyValueStore::inApplicationSupport();
    return *store;
}

// Each worker call is started in its own statement: GCC 12 mishandles lambda temporaries
// inside a co_await expression.
QCoro::Task<std::optional<std::string>> FileSecureKeyValueStore::read(std::string key) {
    auto future = onWorker([shared = shared_, key]() -> std::optional<std::string> {
        std::scoped_lock guard(shared->lock);
        if (!QFileInfo::exists(QString::fromStdString(shared->filePath))) return std::nullopt;
        CrossProcessLock crossProcess(shared->filePath);
        const Entries entries = loadEntries(shared->filePath);
        const auto found = entries.find(key);
        if (found == entries.end()) return std::nullopt;
        return shared->protector->open(key, found->second);
    });
    co_return unwrap(co_await future);
}

QCoro::Task<void> FileSecureKeyValueStore::write(std::string key, std::optional<std::string> value) {
    auto future = onWorker([shared = shared_, key, value] {
        std::scoped_lock guard(shared->lock);
        CrossProcessLock crossProcess(shared->filePath);
        Entries entries = loadEntries(shared->filePath);
        if (value) {
            requireKeyForEntries(*shared->protector, entries, key);
            entries[key] = shared->protector->seal(key, *value);
        } else if (entries.erase(key) == 0) {
            return true;
        }
        saveEntries(shared->filePath, entries);
        return true;
    });
    unwrap(co_await future);
}

QCoro::Task<void> FileSecureKeyValueStore::remove(std::string key) { co_await write(std::move(key), std::nullopt); }

QCoro::Task<std::map<std::string, std::string>> FileSecureKeyValueStore::readAll() {
    auto future = onWorker([shared = shared_] {
        std::scoped_lock guard(shared->lock);
        std::map<std::string, std::string> values;
        if (!QFileInfo::exists(QString::fromStdString(shared->filePath))) return values;
        CrossProcessLock crossProcess(shared->filePath);
        for (const auto& [key, sealed] : loadEntries(shared->filePath)) {
            values.emplace(key, shared->protector->open(key, sealed));
        }
        return values;
    });
    co_return unwrap(co_await future);
}

}  // namespace norvek::core
