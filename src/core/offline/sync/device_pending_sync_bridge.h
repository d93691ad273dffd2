#pragma once

#include "core/device/device_connection.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::offline {

enum class DevicePendingReviewKind { conflict, reviewRequired, rejected, failed };

// "DevicePendingReviewKind.conflict" and the like.
std::string devicePendingReviewKindText(DevicePendingReviewKind kind);

// One offline change that needs a person.
struct DevicePendingReviewItem {
    std::string id;  // mutation id, or the upload id of a queued offline sale
    bool isOfflineSale = false;
    std::string domain;
    std::string action;
    DevicePendingReviewKind kind = DevicePendingReviewKind::conflict;
    std::chrono::system_clock::time_point happenedAt;
    std::optional<std::string> reasonCode = std::nullopt;
    bool operator==(const DevicePendingReviewItem&) const = default;
};

struct DevicePendingSyncSummary {
    int waitingCount = 0;
    int needsReviewCount = 0;
    bool printQueueNeedsRecovery = false;
    std::vector<DevicePendingReviewItem> reviewItems = {};  // by happenedAt ascending
    bool operator==(const DevicePendingSyncSummary&) const = default;
};

using DevicePendingSyncRunnerFn = std::function<QCoro::Task<DevicePendingSyncSummary>()>;
using DevicePendingReviewSenderFn =
    std::function<QCoro::Task<DevicePendingSyncSummary>(DevicePendingReviewItem, std::optional<std::string>)>;
// Registered by identity: `clear` removes an entry only for the very runner object stored.
using DevicePendingSyncRunner = std::shared_ptr<const DevicePendingSyncRunnerFn>;
using DevicePendingReviewSender = std::shared_ptr<const DevicePendingReviewSenderFn>;

// Process-wide registry joining the offline-sale sync scope of a connection with the device
// sync run and the sync dialog, which hold no reference to it. Event loop only.
class DevicePendingSyncBridge {
public:
    static void registerFor(const core::DeviceConnection& connection, DevicePendingSyncRunner runner,
                            DevicePendingReviewSender sender);
    static void clear(const core::DeviceConnection& connection, const DevicePendingSyncRunner& runner);
    static QCoro::Task<std::optional<DevicePendingSyncSummary>> synchronize(core::DeviceConnection connection);
    static bool canSendForReview(const core::DeviceConnection& connection);
    // Throws DevicePendingReviewException when no sender is registered yet.
    static QCoro::Task<DevicePendingSyncSummary> sendForReview(core::DeviceConnection connection,
                                                               DevicePendingReviewItem item,
                                                               std::optional<std::string> employeeId);

    // A title from the action (without its version suffix) or the domain; never empty.
    static std::string offlineChangeTitle(std::string_view domain, std::string_view action);
    // The sentence for an error code; none for no code or a bare code without a sentence.
    static std::optional<std::string> offlineChangeReason(std::optional<std::string_view> code);
};

}  // namespace norvek::offline
