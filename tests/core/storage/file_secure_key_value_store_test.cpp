#include "core/storage/aes_gcm_key_file_protector.h"
#include "core/storage/file_secure_key_value_store.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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

TEST_F(FileSecureStore, TwoProcessesWritingAtOnceKeepEveryEntry) {
    struct Case {
        const char* name;
        bool storeExists;  // false: both processes find no key file and race to make it
    } cases[] = {{"fresh folder", false}, {"existing store", true}};
    constexpr int kPerProcess = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dataPath());
        QFile::remove(keyPath());
        if (c.storeExists) waitForResult(FileSecureKeyValueStore::inApplicationSupport()->write("norvek_pos_a", "a"));
        const QString go = QDir(appSupport.path()).filePath(QString("go-%1").arg(c.name));

        std::vector<std::unique_ptr<QProcess>> writers;
        for (const char* prefix : {"first", "second"}) {
            auto& writer = writers.emplace_back(std::make_unique<QProcess>());
            writer->start(NORVEK_SECURE_STORE_WRITER, {folder(), prefix, QString::number(kPerProcess), go});
            ASSERT_TRUE(writer->waitForReadyRead(10'000));  // "ready": it waits for the go file
        }
        QFile(go).open(QIODevice::WriteOnly);
        for (auto& writer : writers) {
            ASSERT_TRUE(writer->waitForFinished(60'000));
            EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
        }

        const auto values = waitForResult(FileSecureKeyValueStore::inApplicationSupport()->readAll());
        EXPECT_EQ(values.size(), 2u * kPerProcess + (c.storeExists ? 1 : 0));
        for (const char* prefix : {"first", "second"}) {
            for (int i = 0; i < kPerProcess; ++i) {
                const std::string key = std::string(prefix) + "_" + std::to_string(i);
                ASSERT_EQ(values.count(key), 1u) << key;
                EXPECT_EQ(values.at(key), "value of " + key);
            }
        }
    }
}

TEST_F(FileSecureStore, AMissingKeyWithEntriesLeftIsAnErrorNeverANewKey) {
    {
        auto store = FileSecureKeyValueStore::inApplicationSupport();
        waitForResult(store->write("norvek_pos_a", "value-a"));
        waitForResult(store->write("norvek_pos_b", "value-b"));
    }
    const QByteArray before = contents(dataPath());
    QFile::remove(keyPath());

    auto store = FileSecureKeyValueStore::inApplicationSupport();
    EXPECT_THROW(waitForResult(store->write("norvek_pos_c", "value-c")), SecureStorageException);
    EXPECT_THROW(waitForResult(store->write("norvek_pos_a", "again")), SecureStorageException);
    EXPECT_FALSE(QFileInfo::exists(keyPath()));
    EXPECT_EQ(contents(dataPath()), before);

    // Removing the sealed entries is what lets a new key be made.
    waitForResult(store->remove("norvek_pos_a"));
    waitForResult(store->remove("norvek_pos_b"));
    waitForResult(store->write("norvek_pos_c", "value-c"));
    EXPECT_EQ(waitForResult(store->read("norvek_pos_c")), "value-c");
}
