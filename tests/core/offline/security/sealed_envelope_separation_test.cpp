#include "core/offline/security/offline_cipher.h"
#include "core/storage/local_encryption.h"

#include "support/wait_for_result.h"

#include <gtest/gtest.h>

using namespace norvek;
using namespace norvek::offline;

namespace {

// The four context texts are the same on both sides; only the associated-data member order differs.
core::DeviceConnection connection() {
    core::DeviceConnection c;
    c.apiKey = "key";
    c.apiBaseUrl = "https://api.example.test";
    c.deviceType = "MAIN_POS";
    c.deviceId = "device-1";
    c.branchId = "branch-1";
    return c;
}

OfflineDeviceKeys keys() {
    OfflineDeviceKeys k;
    k.version = 1;
    k.masterKey = core::Bytes(32, 0x42);
    return k;
}

const OfflineEncryptionContext kContext{"device-1", "branch-1", "offline-outbox", "record-1"};

}  // namespace

TEST(SealedEnvelopeSeparation, LocalEnvelopeDoesNotOpenAsOfflineValueAndTheReverse) {
    const OfflineCipher cipher(keys().masterKey, keys().version);
    const nlohmann::ordered_json document = {{"events", nlohmann::ordered_json::array()}};
    const auto text = document.dump();

    const auto local = norvek::testing::waitForResult(
        core::encryptLocalJson(connection(), keys(), document, kContext.purpose, kContext.recordId));
    EXPECT_THROW(norvek::testing::waitForResult(cipher.decryptJson(local, [] { return kContext; })),
                 core::AesGcmAuthenticationException);

    const auto offline = norvek::testing::waitForResult(cipher.encryptString(text, kContext));
    EXPECT_THROW(norvek::testing::waitForResult(core::decryptLocalJson(connection(), offline.toJson(), keys(),
                                                                       kContext.purpose, kContext.recordId)),
                 core::AesGcmAuthenticationException);

    // Each opens on its own side.
    EXPECT_EQ(norvek::testing::waitForResult(cipher.decryptJson(offline.toJson(), [] { return kContext; })), text);
    EXPECT_EQ(norvek::testing::waitForResult(
                  core::decryptLocalJson(connection(), local, keys(), kContext.purpose, kContext.recordId)),
              document);
}
