#include "core/offline/sync/offline_projection_cache.h"

#include "core/offline/application/offline_projection_data.h"
#include "core/offline/sync/offline_exchange_store.h"

namespace norvek::offline {

OfflineProjectionCache::OfflineProjectionCache(OfflineDatabase& database, const OfflineCipher& cipher,
                                               std::string deviceId, std::string branchId)
    : database_(&database), cipher_(&cipher), deviceId_(std::move(deviceId)), branchId_(std::move(branchId)) {}

std::string OfflineProjectionCache::changeIdOf(const OfflinePlainProjectionWrite& write) {
    return "local-cache:" + write.partition + ":" + write.entityType + ":" + write.entityId + ":" +
           std::to_string(write.version);
}

QCoro::Task<void> OfflineProjectionCache::cacheProjection(OfflinePlainProjectionWrite write,
                                                          OfflineTransaction transaction) {
    const auto text = encodeOfflineProjectionData(nlohmann::ordered_json::parse(write.data.dump()));
    auto sealing = cipher_->encryptString(text, {deviceId_, branchId_, "offline-projection", write.key()});
    const auto sealed = co_await std::move(sealing);
    OfflineRemoteProjectionWrite change{.changeId = changeIdOf(write),
                                        .partition = write.partition,
                                        .entityType = write.entityType,
                                        .entityId = write.entityId,
                                        .version = write.version,
                                        .tombstone = write.tombstone,
                                        .encryptedData = sealed.toJson().dump(),
                                        .originMutationId = std::nullopt};
    OfflineExchangeStore store(*database_);
    auto applying = store.applyExchange({std::move(change)}, {}, {}, {}, std::move(transaction));
    co_await std::move(applying);
}

}  // namespace norvek::offline
