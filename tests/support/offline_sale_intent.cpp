#include "support/offline_sale_intent.h"

#include <functional>
#include <optional>
#include <vector>

namespace norvek::offline::testing {
namespace {

using Rows = std::vector<std::optional<OfflineProjectionRecord>>;

// The rows the sale replaces, in one trip: the till summary, then the product when asked.
QCoro::Task<Rows> readFollowUps(OfflineDatabase& db, std::string tillId, bool movesStock,
                                OfflineTransaction transaction) {
    OfflineWhere where;
    where.sql = R"(("partition" = 'till' AND "entity_type" = 'summary' AND "entity_id" = ?))";
    where.params.emplace_back(tillId);
    if (movesStock)
        where.sql += R"( OR ("partition" = 'catalog' AND "entity_type" = 'product' AND "entity_id" = 'p-1'))";
    const auto found = co_await db.offlineProjections().select(std::move(where), std::move(transaction));
    Rows rows(movesStock ? 2 : 1);
    for (const auto& row : found) {
        OfflineProjectionRecord record{row.partition,     row.entityType, row.entityId,         row.version,
                                       row.encryptedData, row.tombstone,  row.pendingMutationId};
        rows[row.partition == "till" ? 0 : 1] = std::move(record);
    }
    co_return rows;
}

OfflinePlainProjectionWrite followUp(std::string partition, std::string entityType, std::string entityId,
                                     std::int64_t version, nlohmann::json data,
                                     std::optional<OfflineProjectionRecord> read) {
    return {std::move(partition),
            std::move(entityType),
            std::move(entityId),
            version,
            std::move(data),
            false,
            OfflineProjectionPrecondition{std::move(read)}};
}

QCoro::Task<void> commitInside(OfflineRuntime& runtime, OfflineTillSale sale, OfflineTransaction transaction) {
    auto rows = co_await readFollowUps(runtime.database(), sale.tillId, sale.movesStock, transaction);
    const std::string id = "m-" + std::to_string(sale.number);
    nlohmann::json payload = {{"number", sale.number},
                              {"lines", nlohmann::json::array({{{"sku", "A"}, {"qty", 1}}})},
                              {"note", std::string(sale.payloadBytes > 60 ? sale.payloadBytes - 60 : 0, 'p')}};
    OfflineRuntime::CommitOptions options;
    options.additionalProjections.push_back(followUp("till", "summary", sale.tillId, sale.number,
                                                     {{"count", sale.number}, {"cashMinor", 4500 * sale.number}},
                                                     std::move(rows[0])));
    if (sale.movesStock) {
        const nlohmann::json levels =
            nlohmann::json::array({{{"branchId", "branch-1"}, {"onHand", 1e6 - static_cast<double>(sale.number)}}});
        options.additionalProjections.push_back(followUp("catalog", "product", "p-1", sale.number,
                                                         {{"id", "p-1"}, {"inventoryLevels", levels}},
                                                         std::move(rows[1])));
    }
    options.causalTailKey = "till:" + sale.tillId;
    options.transaction = transaction;
    // Named before the await: the compiler in use mishandles temporaries inside co_await.
    auto intent = offlineSaleIntent(id, std::move(payload));
    auto write = offlineSaleWrite(id, {{"number", sale.number}, {"totalMinor", 4500}});
    co_await runtime.commit(std::move(intent), std::move(write), std::move(options));
}

}  // namespace

OfflineMutationIntent offlineSaleIntent(const std::string& mutationId, nlohmann::json payload) {
    OfflineMutationIntent intent;
    intent.mutationId = mutationId;
    intent.domain = "sales";
    intent.action = "sale.create";
    intent.aggregateType = "sale";
    intent.aggregateId = "sale-" + mutationId;
    intent.happenedAt = offlineInstantFromMicros(kSaleInstantMicros);
    intent.payloadVersion = "sale.v1";
    intent.payload = std::move(payload);
    return intent;
}

OfflinePlainProjectionWrite offlineSaleWrite(const std::string& mutationId, nlohmann::json data) {
    OfflinePlainProjectionWrite write;
    write.partition = "sales";
    write.entityType = "sale";
    write.entityId = "sale-" + mutationId;
    write.version = 1;
    write.data = std::move(data);
    return write;
}

QCoro::Task<void> commitOfflineTillSale(OfflineRuntime& runtime, OfflineTillSale sale) {
    std::function<QCoro::Task<void>(OfflineTransaction)> action = [&runtime, sale](OfflineTransaction transaction) {
        return commitInside(runtime, sale, std::move(transaction));
    };
    co_await runtime.runTransaction<void>(std::move(action));
}

}  // namespace norvek::offline::testing
