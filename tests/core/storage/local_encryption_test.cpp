#include "core/storage/local_encryption.h"

#include "support/failure_message.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

using namespace norvek;
using namespace norvek::core;
using norvek::testing::failureMessage;

namespace {

constexpr char kPurpose[] = "pos-client-error-queue:v1";

DeviceConnection connection(std::optional<std::string> deviceId = "device-1",
                            std::optional<std::string> branchId = "branch-1") {
    DeviceConnection c;
    c.apiKey = "key";
    c.apiBaseUrl = "https://api.example.test";
    c.deviceType = "MAIN_POS";
    c.deviceId = std::move(deviceId);
    c.businessId = "business-1";
    c.branchId = std::move(branchId);
    return c;
}

offline::OfflineDeviceKeys keys(std::int64_t version = 1, std::uint8_t fill = 5) {
    offline::OfflineDeviceKeys k;
    k.version = version;
    k.masterKey = Bytes(32, fill);
    return k;
}

nlohmann::ordered_json document() { return nlohmann::ordered_json::parse(R"({"zeta":1,"alpha":[true,null,"é"]})"); }

nlohmann::ordered_json seal(const DeviceConnection& c = connection(), std::string recordId = "record-1") {
    return norvek::testing::waitForResult(encryptLocalJson(c, keys(), document(), kPurpose, std::move(recordId)));
}

nlohmann::ordered_json open(const nlohmann::ordered_json& envelope, const DeviceConnection& c = connection(),
                            std::string purpose = kPurpose, std::string recordId = "record-1",
                            offline::OfflineDeviceKeys k = keys()) {
    return norvek::testing::waitForResult(
        decryptLocalJson(c, envelope, std::move(k), std::move(purpose), std::move(recordId)));
}

}  // namespace

TEST(LocalEncryption, SealsAndOpensKeepingMemberOrder) {
    const auto envelope = seal();
    std::vector<std::string> members;
    for (const auto& [name, value] : envelope.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"keyVersion", "nonce", "cipherText", "mac"}));
    EXPECT_EQ(envelope["keyVersion"], 1);
    EXPECT_EQ(open(envelope).dump(), document().dump());
    EXPECT_NE(seal()["nonce"], envelope["nonce"]);
}

TEST(LocalEncryption, OpensOnlyUnderTheSameContext) {
    const auto envelope = seal();
    struct Case {
        const char* name;
        DeviceConnection connection;
        std::string purpose, recordId;
    } cases[] = {
        {"other purpose", connection(), "print-queue:v1", "record-1"},
        {"other record", connection(), kPurpose, "record-2"},
        {"other branch", connection("device-1", "branch-2"), kPurpose, "record-1"},
        {"other device", connection("device-2", "branch-1"), kPurpose, "record-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(open(envelope, c.connection, c.purpose, c.recordId), AesGcmAuthenticationException);
    }
    EXPECT_THROW(open(envelope, connection(), kPurpose, "record-1", keys(1, 6)), AesGcmAuthenticationException);
}

TEST(LocalEncryption, TrimsDeviceAndBranchIds) {
    const auto padded = seal(connection("  device-1\t", " branch-1 "));
    EXPECT_EQ(open(padded, connection()).dump(), document().dump());
    EXPECT_EQ(open(seal(), connection(" device-1", "branch-1\n")).dump(), document().dump());
}

TEST(LocalEncryption, NamesEveryMissingIdentity) {
    struct Case {
        const char* name;
        DeviceConnection connection;
        const char* message;
    } cases[] = {
        {"both", connection(std::nullopt, "  "), "Encrypted local data requires a non-empty deviceId and branchId."},
        {"device", connection(" ", "branch-1"), "Encrypted local data requires a non-empty deviceId."},
        {"branch", connection("device-1", std::nullopt), "Encrypted local data requires a non-empty branchId."},
    };
    const auto envelope = seal();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<LocalEncryptionException>([&] { seal(c.connection); }), c.message);
        EXPECT_EQ(failureMessage<LocalEncryptionException>([&] { open(envelope, c.connection); }), c.message);
    }
}

TEST(LocalEncryption, ChecksTheVersionBeforeAnyMember) {
    auto envelope = seal();
    envelope["keyVersion"] = 2;
    envelope["nonce"] = "not base64!";
    EXPECT_EQ(failureMessage<FormatError>([&] { open(envelope); }), "Local encryption key version is invalid.");
    auto real = seal();
    real["keyVersion"] = 1.0;
    EXPECT_EQ(open(real).dump(), document().dump());
}

TEST(LocalEncryption, RefusesMalformedMembers) {
    const auto good = seal();
    auto with = [&](const char* name, nlohmann::ordered_json value) {
        auto e = good;
        if (value.is_discarded())
            e.erase(name);
        else
            e[name] = std::move(value);
        return e;
    };
    const auto discarded = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    struct Case {
        const char* name;
        nlohmann::ordered_json envelope;
        const char* message;
    } cases[] = {
        {"nonce missing", with("nonce", discarded), "Encrypted local value is invalid."},
        {"nonce empty", with("nonce", ""), "Encrypted local value is invalid."},
        {"nonce of 16 bytes", with("nonce", base64Encode(Bytes(16, 1))), "Encrypted local value is invalid."},
        {"cipher text not text", with("cipherText", 7), "Encrypted local value is invalid."},
        {"cipher text empty", with("cipherText", ""), "Encrypted local value is invalid."},
        {"mac of 12 bytes", with("mac", base64Encode(Bytes(12, 1))), "Encrypted local value is invalid."},
        {"mac not base64", with("mac", "@@@@"), "Invalid base64 text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<FormatError>([&] { open(c.envelope); }), c.message);
    }
}

TEST(LocalEncryption, SealedDocumentMustBeAnObject) {
    // Sealed by hand the way the store does, with an array as the document.
    const auto c = connection();
    const Bytes aad = bytesOf(
        R"({"deviceId":"device-1","branchId":"branch-1","purpose":"pos-client-error-queue:v1","recordId":"record-1"})");
    const auto sealed = AesGcm().encrypt(keys().masterKey, bytesOf("[1,2]"), aad);
    nlohmann::ordered_json envelope = {{"keyVersion", 1},
                                       {"nonce", base64Encode(sealed.nonce)},
                                       {"cipherText", base64Encode(sealed.cipherText)},
                                       {"mac", base64Encode(sealed.tag)}};
    EXPECT_EQ(failureMessage<FormatError>([&] { open(envelope); }), "Encrypted local payload is invalid.");
    // The same associated data with an object opens: the context text is exactly that one.
    const auto object = AesGcm().encrypt(keys().masterKey, bytesOf(R"({"a":1})"), aad);
    envelope["nonce"] = base64Encode(object.nonce);
    envelope["cipherText"] = base64Encode(object.cipherText);
    envelope["mac"] = base64Encode(object.tag);
    EXPECT_EQ(open(envelope).dump(), R"({"a":1})");
}
