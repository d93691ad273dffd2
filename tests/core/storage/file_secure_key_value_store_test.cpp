#include "core/storage/aes_gcm_key_file_protector.h"
#include "core/storage/file_secure_key_value_store.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

using norvek::core::AesGcmKeyFileProtector;
using norvek::core::FileSecureKeyValueStore;
using norvek::core::SecureKeyValueStore;
using norvek::core::SecureStorageException;
using norvek::testing::waitForResult;

namespace {

struct FileSecureStore : ::testing::Test {
    norvek::testing::TempAppSupport appSupport;
    QString folder() const { return appSupport.appDataPath(); }
    QString dataPath() const { return QDir(folder()).filePath(FileSecureKeyValueStore::kFileName); }
    QString keyPath() const { return QDir(folder()).filePath(FileSecureKeyValueStore::kKeyFileName); }

    QByteArray contents(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    void overwrite(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

unsigned modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 0777;
}

}  // namespace

TEST_F(FileSecureStore, KeepsValuesAcrossInstancesInTheApplicationSupportFolder) {
    {
        auto store = FileSecureKeyValueStore::inApplicationSupport();
        EXPECT_EQ(store->filePath(), dataPath().toStdString());
        waitForResult(store->write("norvek_pos_device_api_key", "key-1"));
        waitForResult(store->write("norvek_pos_other", "é ünïcode"));
        waitForResult(store->write("norvek_pos_gone", "x"));
        waitForResult(store->remove("norvek_pos_gone"));
        waitForResult(store->write("norvek_pos_other", std::nullopt));
        waitForResult(store->write("norvek_pos_other", "é ünïcode"));
    }
    auto reopened = FileSecureKeyValueStore::inApplicationSupport();
    EXPECT_EQ(waitForResult(reopened->read("norvek_pos_device_api_key")), std::optional<std::string>("key-1"));
    EXPECT_EQ(waitForResult(reopened->read("norvek_pos_gone")), std::nullopt);
    EXPECT_EQ(waitForResult(reopened->readAll()),
              (std::map<std::string, std::string>{{"norvek_pos_device_api_key", "key-1"},
                                                  {"norvek_pos_other", "é ünïcode"}}));
}

TEST_F(FileSecureStore, StoresNoValueInTheClearAndKeepsBothFilesOwnerOnly) {
    auto store = FileSecureKeyValueStore::inApplicationSupport();
    waitForResult(store->write("norvek_pos_device_api_key", "plain-secret-value"));
    EXPECT_FALSE(contents(dataPath()).contains("plain-secret-value"));
    EXPECT_EQ(contents(keyPath()).size(), 32);
    EXPECT_EQ(modeOf(dataPath()), 0600u);
    EXPECT_EQ(modeOf(keyPath()), 0600u);
    // No temporary file is left beside them.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 2);
}

TEST_F(FileSecureStore, ReadOfAKeyNeverWrittenIsNoneEvenBeforeTheFileExists) {
    struct Case {
        const char* name;
        bool writeSomethingFirst;
    } cases[] = {{"no file yet", false}, {"file with other keys", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = FileSecureKeyValueStore::inApplicationSupport();
        if (c.writeSomethingFirst) waitForResult(store->write("norvek_pos_present", "1"));
        EXPECT_EQ(waitForResult(store->read("norvek_pos_absent")), std::nullopt);
        waitForResult(store->remove("norvek_pos_absent"));  // removing nothing is no error
    }
}

TEST_F(FileSecureStore, EntriesThatNoLongerProveThemselvesFailTheirOperation) {
    struct Case {
        const char* name;
        std::function<void(FileSecureStore&)> damage;
    } cases[] = {
        {"entry moved under another key",
         [](FileSecureStore& t) {
             auto document = nlohmann::json::parse(t.contents(t.dataPath()).toStdString());
             document["entries"]["norvek_pos_b"] = document["entries"]["norvek_pos_a"];
             t.overwrite(t.dataPath(), QByteArray::fromStdString(document.dump()));
         }},
        {"one byte of an entry changed",
         [](FileSecureStore& t) {
             auto document = nlohmann::json::parse(t.contents(t.dataPath()).toStdString());
             auto text = document["entries"]["norvek_pos_b"].get<std::string>();
             text[2] = text[2] == 'A' ? 'B' : 'A';
             document["entries"]["norvek_pos_b"] = text;
             t.overwrite(t.dataPath(), QByteArray::fromStdString(document.dump()));
         }},
        {"another key file", [](FileSecureStore& t) { t.overwrite(t.keyPath(), QByteArray(32, 'k')); }},
        {"key file lost", [](FileSecureStore& t) { QFile::remove(t.keyPath()); }},
        {"file not json", [](FileSecureStore& t) { t.overwrite(t.dataPath(), "{not json"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dataPath());
        QFile::remove(keyPath());
        {
            auto store = FileSecureKeyValueStore::inApplicationSupport();
            waitForResult(store->write("norvek_pos_a", "value-a"));
            waitForResult(store->write("norvek_pos_b", "value-b"));
        }
        c.damage(*this);
        auto store = FileSecureKeyValueStore::inApplicationSupport();
        EXPECT_THROW(waitForResult(store->read("norvek_pos_b")), SecureStorageException);
        EXPECT_THROW(waitForResult(store->readAll()), SecureStorageException);
    }
}

TEST_F(FileSecureStore, TheMemoryStoreAnswersLikeTheFileStore) {
    norvek::core::MemorySecureKeyValueStore memory;
    auto file = FileSecureKeyValueStore::inApplicationSupport();
    for (SecureKeyValueStore* store :
         {static_cast<SecureKeyValueStore*>(&memory), static_cast<SecureKeyValueStore*>(file.get())}) {
        waitForResult(store->write("k1", "v1"));
        waitForResult(store->write("k2", "v2"));
        waitForResult(store->write("k1", std::nullopt));
        EXPECT_EQ(waitForResult(store->read("k1")), std::nullopt);
        EXPECT_EQ(waitForResult(store->readAll()), (std::map<std::string, std::string>{{"k2", "v2"}}));
    }
}
