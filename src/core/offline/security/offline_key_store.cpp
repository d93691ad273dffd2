#include "core/offline/security/offline_key_store.h"

#include "core/observability/iso_instant.h"
#include "core/storage/norvek_secure_storage.h"

#include <QFuture>
#include <QPromise>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <qcoro/qcorofuture.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace norvek::offline {
namespace {

constexpr char kInvalidStored[] = "Stored offline key material is invalid. Recovery is required.";

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\n\r\f\v");
    return std::string(text.substr(first, last - first + 1));
}

struct PendingLoad {
    QPromise<OfflineDeviceKeys> promise;
    QFuture<OfflineDeviceKeys> future;
};

using PendingKey = std::pair<const OfflineKeyMaterialStorage*, std::string>;

// Shared by every key store: the load under way for each (storage, device id).
std::map<PendingKey, std::shared_ptr<PendingLoad>>& pendingLoads() {
    static std::map<PendingKey, std::shared_ptr<PendingLoad>> table;
    return table;
}

void removeIfSame(const PendingKey& key, const std::shared_ptr<PendingLoad>& load) {
    auto& table = pendingLoads();
    const auto it = table.find(key);
    if (it != table.end() && it->second == load) table.erase(it);
}

core::Bytes decodedKey(const nlohmann::json& stored, const char* name) {
    const auto bytes = core::base64Decode(stored.at(name).get_ref<const std::string&>());
    if (!bytes || bytes->size() != 32) throw OfflineKeyMaterialException(kInvalidStored);
    return *bytes;
}

OfflineDeviceKeys decodeStored(const std::string& text) {
    const auto stored = nlohmann::json::parse(text, nullptr, false);
    if (stored.is_discarded() || !stored.is_object()) throw OfflineKeyMaterialException(kInvalidStored);
    const auto version = stored.find("version");
    if (version == stored.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
        throw OfflineKeyMaterialException(kInvalidStored);
    }
    for (const char* name : {"masterKey", "signingPrivateKey", "signingPublicKey", "createdAt"}) {
        const auto member = stored.find(name);
        if (member == stored.end() || !member->is_string()) throw OfflineKeyMaterialException(kInvalidStored);
    }
    const auto createdAt = core::parseIsoInstant(stored.at("createdAt").get_ref<const std::string&>());
    if (!createdAt) throw OfflineKeyMaterialException(kInvalidStored);
    OfflineDeviceKeys keys;
    keys.version = version->get<std::int64_t>();
    keys.masterKey = decodedKey(stored, "masterKey");
    keys.signingPrivateKey = decodedKey(stored, "signingPrivateKey");
    keys.signingPublicKey = decodedKey(stored, "signingPublicKey");
    keys.createdAt = *createdAt;
    return keys;
}

std::pair<core::Bytes, core::Bytes> generateEd25519() {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* key = nullptr;
    const bool made = ctx != nullptr && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key) == 1;
    EVP_PKEY_CTX_free(ctx);
    if (!made) throw std::runtime_error("Ed25519 key generation failed.");
    core::Bytes privateKey(32), publicKey(32);
    std::size_t privateLength = 32, publicLength = 32;
    const bool read = EVP_PKEY_get_raw_private_key(key, privateKey.data(), &privateLength) == 1 &&
                      EVP_PKEY_get_raw_public_key(key, publicKey.data(), &publicLength) == 1 && privateLength == 32 &&
                      publicLength == 32;
    EVP_PKEY_free(key);
    if (!read) throw std::runtime_error("Ed25519 key generation failed.");
    return {std::move(privateKey), std::move(publicKey)};
}

std::string storedText(const OfflineDeviceKeys& keys) {
    nlohmann::ordered_json stored;
    stored["version"] = keys.version;
    stored["masterKey"] = core::base64Encode(keys.masterKey);
    stored["signingPrivateKey"] = core::base64Encode(keys.signingPrivateKey);
    stored["signingPublicKey"] = core::base64Encode(keys.signingPublicKey);
    stored["createdAt"] = core::isoUtcInstantText(core::isoInstantOf(keys.createdAt));
    return stored.dump();
}

}  // namespace

std::string offlineKeyMaterialStorageKey(std::string_view deviceId) {
    return "norvek_pos_offline_keys_" + trimmed(deviceId);
}

const SecureOfflineKeyMaterialStorage& SecureOfflineKeyMaterialStorage::instance() {
    static const SecureOfflineKeyMaterialStorage storage;
    return storage;
}

QCoro::Task<std::optional<std::string>> SecureOfflineKeyMaterialStorage::read(std::string deviceId) const {
    co_return co_await core::NorvekSecureStorage::instance().read(offlineKeyMaterialStorageKey(deviceId));
}

QCoro::Task<void> SecureOfflineKeyMaterialStorage::write(std::string deviceId, std::string text) const {
    co_await core::NorvekSecureStorage::instance().write(offlineKeyMaterialStorageKey(deviceId), std::move(text));
}

OfflineKeyStore::OfflineKeyStore(const OfflineKeyMaterialStorage& storage, core::Clock& clock)
    : storage_(storage), clock_(clock) {}

QCoro::Task<OfflineDeviceKeys> OfflineKeyStore::load(std::string deviceId) const {
    if (const auto stored = co_await storage_.read(deviceId)) co_return decodeStored(*stored);
    OfflineDeviceKeys keys;
    keys.version = 1;
    keys.masterKey = core::secureRandomBytes(32);
    std::tie(keys.signingPrivateKey, keys.signingPublicKey) = generateEd25519();
    keys.createdAt = core::isoInstantOf(clock_.now());
    co_await storage_.write(deviceId, storedText(keys));
    co_return keys;
}

QCoro::Task<OfflineDeviceKeys> OfflineKeyStore::loadOrCreate(std::string deviceId) {
    const std::string id = trimmed(deviceId);
    if (id.empty()) throw OfflineKeyMaterialException("A linked device identity is required for offline keys.");
    const PendingKey key{&storage_, id};
    if (const auto it = pendingLoads().find(key); it != pendingLoads().end()) {
        QFuture<OfflineDeviceKeys> shared = it->second->future;
        co_return co_await shared;
    }
    auto pending = std::make_shared<PendingLoad>();
    pending->future = pending->promise.future();
    pending->promise.start();
    pendingLoads()[key] = pending;
    std::exception_ptr failure;
    OfflineDeviceKeys keys;
    try {
        keys = co_await load(id);
    } catch (...) {
        failure = std::current_exception();
    }
    removeIfSame(key, pending);
    if (failure) {
        pending->promise.setException(failure);
        pending->promise.finish();
        std::rethrow_exception(failure);
    }
    pending->promise.addResult(keys);
    pending->promise.finish();
    co_return keys;
}

}  // namespace norvek::offline
