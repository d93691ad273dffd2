#pragma once

#include "core/offline/database/offline_database.h"
#include "core/offline/domain/offline_projection_write.h"
#include "core/offline/security/offline_cipher.h"

#include <qcoro/qcorotask.h>

#include <string>

namespace norvek::offline {

// Keeps data fetched online in the replica for offline use. The write is applied as if the back
// office had sent it as a change, so it never overwrites a row a pending change pins (a
// conflict is recorded instead) and never replaces a newer version.
class OfflineProjectionCache {
public:
    OfflineProjectionCache(OfflineDatabase& database, const OfflineCipher& cipher, std::string deviceId,
                           std::string branchId);

    // "local-cache:" + partition, entity type, entity id and version joined by ":".
    static std::string changeIdOf(const OfflinePlainProjectionWrite& write);

    // Joins `transaction` when it is one of this database's.
    QCoro::Task<void> cacheProjection(OfflinePlainProjectionWrite write, OfflineTransaction transaction = {});

private:
    OfflineDatabase* database_;
    const OfflineCipher* cipher_;
    std::string deviceId_;
    std::string branchId_;
};

}  // namespace norvek::offline
