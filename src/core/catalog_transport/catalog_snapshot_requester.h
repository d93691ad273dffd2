#pragma once

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/catalog_transport/catalog_definition.h"
#include "core/catalog_transport/conditional_catalog_data.h"
#include "core/catalog_transport/json_data.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

inline constexpr std::string_view kCatalogDefinitionHeader = "X-Norvek-Catalog-Definition";
inline constexpr std::string_view kCatalogDefinitionHeaderValue = "issued-core-v3";
inline constexpr std::string_view kKnownCatalogCoreHeader = "X-Norvek-Known-Catalog-Core";

// The catalogue owner changed while a request ran; not a format error, so it ends the request.
class CatalogOwnerChangedException : public core::PosException {
public:
    using core::PosException::PosException;
};

// Who asks: the two requesters differ in a few answers and texts.
enum class CatalogRequester { deviceSync, catalogClient };

struct CatalogSnapshotRequest {
    bool conditional = false;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct CatalogSnapshotReply {
    int status = 0;
    std::optional<std::string> transport;  // the lower-cased "x-norvek-settings-transport" header
    std::string body;
};

// What the requesting side supplies: its owner check, held definition, stored snapshot revision
// and the HTTP exchange itself.
class CatalogSnapshotSource {
public:
    virtual ~CatalogSnapshotSource() = default;
    virtual bool ownerIsCurrent() = 0;
    virtual std::string owner() = 0;
    virtual std::string branchId() = 0;
    virtual SnapshotRevision currentRevision() = 0;
    virtual QCoro::Task<std::optional<CatalogDefinition>> loadHeldDefinition() = 0;
    virtual std::optional<std::string> entityTag() = 0;
    virtual QCoro::Task<CatalogSnapshotReply> send(CatalogSnapshotRequest request) = 0;
};

struct CatalogSnapshotOutcome {
    // Empty when a complete request with an entity tag was answered "not modified".
    std::optional<JsonData> data;
    // The status of the last reply, for the requester's own failure texts.
    int lastStatus = 0;
};

// Raised by a conditional attempt whose answer calls for a complete request without being a
// failure (the stored snapshot moved before sending, or "not modified").
struct CatalogCompleteRequestNeeded {};

// One conditional attempt with its checks; throws core::FormatError (CatalogDefinitionBaseChanged
// when the stored snapshot or held definition moved), CatalogCompleteRequestNeeded or
// CatalogOwnerChangedException. Returns the resolved data bound to its base.
QCoro::Task<JsonData> requestConditionalCatalog(std::shared_ptr<CatalogSnapshotSource> source,
                                                CatalogRequester requester, std::shared_ptr<int> lastStatus);

// Runs the requesting side's rules: a conditional request when allowed (repeated once as a
// complete request after any format error, including CatalogDefinitionBaseChanged, or a
// "not modified" answer), otherwise a complete request. A format error after a complete request
// is raised as it is, with the last status in `lastStatus`; an owner change raises
// CatalogOwnerChangedException.
QCoro::Task<CatalogSnapshotOutcome> requestCatalogSnapshot(std::shared_ptr<CatalogSnapshotSource> source,
                                                           CatalogRequester requester, bool allowConditional,
                                                           std::shared_ptr<int> lastStatus = {});

}  // namespace norvek::catalog
