#include "core/observability/pos_client_error_store.h"

#include "core/observability/fixed_device_keys.h"
#include "core/observability/pos_client_error_reporting.h"
#include "core/storage/local_encryption.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace norvek;
using namespace norvek::core;

namespace {

DeviceConnection connection(std::string branchId = "branch-1", std::string baseUrl = "https://api.example.test/") {
    DeviceConnection c;
    c.apiKey = "device-key";
    c.apiBaseUrl = std::move(baseUrl);
    c.deviceType = "MAIN_POS";
    c.deviceId = "device-1";
    c.businessId = "business-1";
    c.branchId = std::move(branchId);
    return c;
}

std::vector<PosClientErrorEvent> events(int count) {
    std::vector<PosClientErrorEvent> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(classifyPosClientError("platform_error", "E" + std::to_string(i), "1.3.0", "production",
                                              IsoInstant{std::chrono::seconds{1'767'225'600 + i}}));
    }
    return list;
}

nlohmann::ordered_json readJson(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return nlohmann::ordered_json::parse(file.readAll().toStdString());
}

void writeJson(const QString& path, const nlohmann::ordered_json& json) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(json.dump()));
}

struct StoreTest : ::testing::Test {
    norvek::testing::TempAppSupport appSupport;
    std::shared_ptr<norvek::testing::FixedDeviceKeys> keys = std::make_shared<norvek::testing::FixedDeviceKeys>();

    FilePosClientErrorQueueStore store(DeviceConnection c = connection()) {
        return FilePosClientErrorQueueStore(std::move(c), keys, appSupport.path());
    }
    template <typename T>
    T wait(QCoro::Task<T> task) {
        return norvek::testing::waitForResult(std::move(task));
    }
};

}  // namespace

TEST_F(StoreTest, SavesAnEncryptedQueueOfItsScopeAndLoadsItBack) {
    auto s = store();
    const auto saved = events(3);
    wait(s.save(saved));
    EXPECT_EQ(wait(s.load()), saved);

    EXPECT_TRUE(s.queueFilePath().startsWith(appSupport.path() + "/observability/client_error_queue_"));
    EXPECT_EQ(QFileInfo(s.queueFilePath()).fileName().size(), QString("client_error_queue_.json").size() + 16);
    const auto document = readJson(s.queueFilePath());
    std::vector<std::string> members;
    for (const auto& [name, value] : document.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"schemaVersion", "scope", "encrypted"}));
    EXPECT_EQ(
        document["scope"].dump(),
        R"({"deviceId":"device-1","businessId":"business-1","branchId":"branch-1","apiBaseUrl":"https://api.example.test","deviceType":"MAIN_POS"})");
    EXPECT_EQ(document.dump().find(saved[0].eventId), std::string::npos);
    EXPECT_FALSE(QFile::exists(s.temporaryFilePath()));
}

TEST_F(StoreTest, EmptySaveRemovesBothFiles) {
    auto s = store();
    wait(s.save(events(2)));
    writeJson(s.temporaryFilePath(), {{"left", "over"}});
    wait(s.save({}));
    EXPECT_FALSE(QFile::exists(s.queueFilePath()));
    EXPECT_FALSE(QFile::exists(s.temporaryFilePath()));
    EXPECT_TRUE(wait(s.load()).empty());
}

TEST_F(StoreTest, RefusesMoreThanTwentyEvents) {
    auto s = store();
    EXPECT_THROW(wait(s.save(events(21))), PosClientErrorQueueIntegrityException);
    EXPECT_NO_THROW(wait(s.save(events(20))));
    EXPECT_EQ(wait(s.load()).size(), 20u);
}

TEST_F(StoreTest, InterruptedSaveIsFinishedByTheNextLoad) {
    auto s = store();
    wait(s.save(events(1)));
    const auto older = readJson(s.queueFilePath());
    const auto newer = events(4);
    wait(s.save(newer));
    // As if the last save stopped after writing its temporary file.
    QFile::rename(s.queueFilePath(), s.temporaryFilePath());
    writeJson(s.queueFilePath(), older);
    EXPECT_EQ(wait(s.load()), newer);
    EXPECT_FALSE(QFile::exists(s.temporaryFilePath()));
    EXPECT_EQ(wait(s.load()), newer);
}

TEST_F(StoreTest, DamagedTemporaryFileBesideAGoodQueueIsDropped) {
    auto s = store();
    const auto saved = events(2);
    wait(s.save(saved));
    writeJson(s.temporaryFilePath(), {{"schemaVersion", 1}});
    EXPECT_EQ(wait(s.load()), saved);
    EXPECT_FALSE(QFile::exists(s.temporaryFilePath()));
}

TEST_F(StoreTest, RefusesDamagedOrForeignFilesAndLeavesThemInPlace) {
    auto s = store();
    wait(s.save(events(2)));
    const auto good = readJson(s.queueFilePath());
    auto sixthScopeKey = good;
    sixthScopeKey["scope"]["extra"] = 1;
    auto schema2 = good;
    schema2["schemaVersion"] = 2;
    auto otherScope = good;
    otherScope["scope"]["apiBaseUrl"] = "https://other.example.test";
    auto flippedMac = good;
    auto mac = *base64Decode(good["encrypted"]["mac"].get<std::string>());
    mac[0] ^= 1;
    flippedMac["encrypted"]["mac"] = base64Encode(mac);
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"sixth scope key", sixthScopeKey.dump()},
        {"schema 2", schema2.dump()},
        {"other scope", otherScope.dump()},
        {"flipped tag", flippedMac.dump()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(s.queueFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(c.text));
        file.close();
        try {
            wait(s.load());
            ADD_FAILURE() << "loaded";
        } catch (const PosClientErrorQueueIntegrityException& e) {
            EXPECT_STREQ(e.what(), "Stored POS client error evidence is invalid.");
        }
        QFile again(s.queueFilePath());
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll().toStdString(), c.text);
    }
}

TEST_F(StoreTest, SameDeviceOtherBranchSharesTheFileNameButCannotReadIt) {
    auto mine = store(connection("branch-1"));
    auto other = store(connection("branch-2"));
    EXPECT_EQ(mine.queueFilePath(), other.queueFilePath());
    wait(mine.save(events(2)));
    EXPECT_THROW(wait(other.load()), PosClientErrorQueueIntegrityException);
    wait(other.clear());
    EXPECT_TRUE(wait(other.load()).empty());
    const auto theirs = events(1);
    wait(other.save(theirs));
    EXPECT_EQ(wait(other.load()), theirs);
}

TEST_F(StoreTest, AnEventThatBreaksTheContractFailsTheSave) {
    auto s = store();
    auto list = events(2);
    list[1].errorType = "1bad";
    EXPECT_THROW(wait(s.save(list)), FormatError);
    EXPECT_FALSE(QFile::exists(s.queueFilePath()));
}

TEST_F(StoreTest, WithoutBranchTheQueueCannotBeSealed) {
    auto c = connection();
    c.branchId.reset();
    auto s = store(c);
    EXPECT_THROW(wait(s.save(events(1))), LocalEncryptionException);
}
