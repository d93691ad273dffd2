#include "core/catalog_transport/catalog_snapshot_requester.h"

#include "core/catalog_transport/catalog_definition_base_changed.h"
#include "core/catalog_transport/conditional_catalog_worker.h"
#include "core/catalog_transport/settings_transport.h"
#include "core/catalog_transport/settings_transport_worker.h"

namespace norvek::catalog {

namespace {

void requireOwner(CatalogSnapshotSource& source, CatalogRequester requester) {
    if (source.ownerIsCurrent()) return;
    throw CatalogOwnerChangedException(requester == CatalogRequester::deviceSync
                                           ? "The catalog sync owner changed."
                                           : "The sales catalog owner changed before processing.");
}

QCoro::Task<JsonData> decode(CatalogRequester requester, CatalogSnapshotReply reply) {
    SettingsTransportRecord record{std::move(reply.body), true, std::move(reply.transport)};
    if (requester == CatalogRequester::deviceSync) return decodeSettingsTransportInWorker(std::move(record));
    return decodeSettingsTransportForCatalogClient(std::move(record));
}

bool sameDefinition(const std::optional<CatalogDefinition>& a, const CatalogDefinition& b) {
    return a && a->owner() == b.owner() && a->validator() == b.validator() && a->snapshotMac() == b.snapshotMac();
}

}  // namespace

QCoro::Task<JsonData> requestConditionalCatalog(std::shared_ptr<CatalogSnapshotSource> source,
                                                CatalogRequester requester, std::shared_ptr<int> lastStatus) {
    requireOwner(*source, requester);
    const auto revision = source->currentRevision();
    const auto held = co_await source->loadHeldDefinition();
    if (source->currentRevision() != revision) throw CatalogCompleteRequestNeeded{};

    CatalogSnapshotRequest request{
        true,
        {{std::string(kSettingsTransportHeader), std::string(kSettingsTransportJsonDag)},
         {std::string(kCatalogDefinitionHeader), std::string(kCatalogDefinitionHeaderValue)}}};
    if (held && held->snapshotMac())
        request.headers.emplace_back(std::string(kKnownCatalogCoreHeader), held->validator());
    auto reply = co_await source->send(std::move(request));
    *lastStatus = reply.status;
    validateSettingsTransportMarker(reply.transport, true);
    if (reply.status == 304 || (reply.status == 204 && requester == CatalogRequester::catalogClient))
        throw CatalogCompleteRequestNeeded{};
    if (reply.status != 200) throw core::FormatError("Conditional catalog requires HTTP200.");

    auto envelope = co_await decode(requester, std::move(reply));
    if (source->currentRevision() != revision) throw CatalogDefinitionBaseChanged();
    if (held) {
        const auto again = co_await source->loadHeldDefinition();
        if (!again || !sameDefinition(held, *again)) throw CatalogDefinitionBaseChanged();
    }
    // Named first: g++ 12 mishandles a braced temporary inside a co_await operand.
    ConditionalCatalogRecord record{source->branchId(), envelope, held, true, source->owner()};
    auto resolved = co_await resolveConditionalCatalogV3InWorker(std::move(record));
    requireOwner(*source, requester);
    if (source->currentRevision() != revision) throw CatalogDefinitionBaseChanged();
    co_return bindCatalogDefinitionBase(resolved, revision, held ? std::optional(held->validator()) : std::nullopt,
                                        held ? held->snapshotMac() : std::nullopt);
}

namespace {

QCoro::Task<CatalogSnapshotOutcome> completeAttempt(std::shared_ptr<CatalogSnapshotSource> source,
                                                    CatalogRequester requester, bool repeat,
                                                    std::shared_ptr<int> lastStatus) {
    CatalogSnapshotRequest request{false,
                                   {{std::string(kSettingsTransportHeader), std::string(kSettingsTransportJsonDag)}}};
    const auto entityTag = repeat ? std::nullopt : source->entityTag();
    if (entityTag) request.headers.emplace_back("If-None-Match", *entityTag);
    auto reply = co_await source->send(std::move(request));
    *lastStatus = reply.status;
    validateSettingsTransportMarker(reply.transport, true);
    if (reply.status == 304 && entityTag) co_return CatalogSnapshotOutcome{std::nullopt, reply.status};
    if (reply.status == 204 && requester == CatalogRequester::catalogClient)
        throw core::FormatError("Full catalog retry returned HTTP204.");
    if (reply.status == 304 && requester == CatalogRequester::deviceSync)
        throw core::FormatError("Full catalog retry returned HTTP304.");
    if (reply.status != 200) throw core::FormatError("Full catalog retry requires HTTP200.");
    const auto status = reply.status;
    auto envelope = co_await decode(requester, std::move(reply));
    validateCompleteCatalogRecovery(envelope);
    co_return CatalogSnapshotOutcome{resolveConditionalCatalog(envelope, false, source->owner()), status};
}

}  // namespace

QCoro::Task<CatalogSnapshotOutcome> requestCatalogSnapshot(std::shared_ptr<CatalogSnapshotSource> source,
                                                           CatalogRequester requester, bool allowConditional,
                                                           std::shared_ptr<int> lastStatus) {
    if (!lastStatus) lastStatus = std::make_shared<int>(0);
    if (allowConditional) {
        bool repeat = false;
        try {
            auto data = co_await requestConditionalCatalog(source, requester, lastStatus);
            co_return CatalogSnapshotOutcome{std::move(data), *lastStatus};
        } catch (const CatalogCompleteRequestNeeded&) {
            repeat = true;
        } catch (const core::FormatError&) {
            repeat = true;
        }
        if (repeat) {
            requireOwner(*source, requester);
            co_return co_await completeAttempt(source, requester, true, lastStatus);
        }
    }
    co_return co_await completeAttempt(source, requester, false, lastStatus);
}

}  // namespace norvek::catalog
