#pragma once

#include "core/offline/application/offline_runtime.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <cstddef>
#include <cstdint>
#include <string>

// One way to build an offline cash sale for the commit tests, the durability writer and the
// commit benchmark, so all three measure and check the same kind of change.
namespace norvek::offline::testing {

// 2026-01-01T00:00:00.123456Z: microseconds beyond the millisecond show in the envelope.
inline constexpr std::int64_t kSaleInstantMicros = 1'767'225'600'123'456;

// A sale of aggregate "sale-<id>" with the given payload.
OfflineMutationIntent offlineSaleIntent(const std::string& mutationId,
                                        nlohmann::json payload = nlohmann::json::object());
// The sale's own projection, version 1, no precondition.
OfflinePlainProjectionWrite offlineSaleWrite(const std::string& mutationId, nlohmann::json data = {{"total", 1200}});

// A numbered till sale: mutation "m-<number>", a payload padded to about `payloadBytes` of
// canonical text, the till's summary moved to the sale's number (version = number) under the
// causal key "till:<tillId>", and, when it moves stock, product "p-1" at branch "branch-1"
// lowered by one unit (version = number), which adds the stock journal.
struct OfflineTillSale {
    std::int64_t number = 1;
    std::size_t payloadBytes = 1024;
    bool movesStock = false;
    std::string tillId = "till-1";
};

// Reads the rows the sale replaces and commits it, in one transaction of the runtime.
QCoro::Task<void> commitOfflineTillSale(OfflineRuntime& runtime, OfflineTillSale sale);

}  // namespace norvek::offline::testing
