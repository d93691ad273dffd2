#pragma once

#include "core/offline/database/offline_rows.h"
#include "core/offline/domain/offline_mutation_record.h"

#include <string>
#include <string_view>
#include <vector>

// How a mutation header becomes outbox columns and a stored outbox row becomes a record: every
// writer and reader of outbox rows goes through these.
namespace norvek::offline {

// The header's columns of an outbox insert: the happening time as whole seconds and as
// microseconds, the two lists as compact JSON text.
void giveOfflineMutationHeader(OfflineOutboxCompanion& outbox, const OfflineMutationHeader& header);
// FormatError for a JSON column that does not decode.
OfflineMutationHeader offlineMutationHeaderOf(const OfflineOutboxRow& row);

// Fails with the first failing step: the JSON columns (FormatError), then the status
// (OfflineStateError "No element").
OfflineMutationRecord offlineMutationRecordOf(const OfflineOutboxRow& row);
OfflineMutationRecoveryRecord offlineMutationRecoveryRecordOf(const OfflineOutboxRow& row);

// The microsecond instant when it lies in the stored second, else the stored whole seconds.
OfflineInstant offlinePreciseHappenedAt(const OfflineOutboxRow& row);
// False when the microsecond time is out of range or outside the stored second.
bool offlineTimestampConsistent(const OfflineOutboxRow& row);

// A JSON list of texts; FormatError "Stored offline string list is invalid." otherwise.
std::vector<std::string> decodeOfflineStringList(std::string_view json);
// A JSON list of {type, id, version (integer)}; FormatError otherwise.
std::vector<OfflinePolicyReference> decodeOfflinePolicyReferences(std::string_view json);

}  // namespace norvek::offline
