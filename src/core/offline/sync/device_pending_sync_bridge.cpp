#include "core/offline/sync/device_pending_sync_bridge.h"

#include "core/offline/sync/device_pending_review_exception.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace norvek::offline {
namespace {

using Key = std::tuple<std::string, std::string, std::optional<std::string>, std::optional<std::string>,
                       std::optional<std::string>, std::string, int>;

// The seven values of a connection, compared by value.
Key keyOf(const core::DeviceConnection& c) {
    return {c.apiBaseUrl, c.apiKey, c.businessId, c.branchId, c.deviceId, c.deviceType, c.credentialVersion};
}

struct Entry {
    DevicePendingSyncRunner runner;
    DevicePendingReviewSender sender;
};

std::map<Key, Entry>& entries() {
    static std::map<Key, Entry> map;
    return map;
}

std::map<Key, Entry>::iterator find(const core::DeviceConnection& c) { return entries().find(keyOf(c)); }

std::string words(std::string_view text) {
    std::string spaced;
    bool inRun = false;
    for (char ch : text) {
        if (ch == '.' || ch == '_' || ch == '-') {
            if (!inRun) spaced += ' ';
            inRun = true;
            continue;
        }
        inRun = false;
        if (ch >= 'A' && ch <= 'Z' && !spaced.empty() && spaced.back() >= 'a' && spaced.back() <= 'z') spaced += ' ';
        spaced += ch;
    }
    const auto begin = spaced.find_first_not_of(" \t\r\n\f\v");
    if (begin == std::string::npos) return {};
    const auto end = spaced.find_last_not_of(" \t\r\n\f\v");
    std::string trimmed = spaced.substr(begin, end - begin + 1);
    for (auto& ch : trimmed) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return trimmed;
}

std::string sentence(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n\f\v");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(begin, end - begin + 1));
}

const std::unordered_map<std::string, std::string>& titles() {
    static const std::unordered_map<std::string, std::string> table = {
        {"cash.complete", "Cash sale"},
        {"sale.complete", "Sale"},
        {"sales.complete", "Sale"},
        {"offline_sale", "Offline sale"},
        {"refund.batch", "Refund"},
        {"order.hold", "Held order"},
        {"order.status", "Order status change"},
        {"register.open", "Register opened"},
        {"cashup.submit_variance", "Cash-up difference"},
        {"cashup.open_variance", "Cash-up difference"},
        {"cash.payout", "Cash payout"},
        {"cash.advance", "Cash advance"},
        {"petty_cash.issue", "Petty cash issued"},
        {"petty_cash.top_up", "Petty cash top-up"},
        {"petty_cash.reconcile", "Petty cash count"},
        {"petty_cash.settle", "Petty cash settled"},
        {"petty_cash.reverse", "Petty cash reversed"},
        {"petty_cash.resolve_variance", "Petty cash difference"},
        {"gift_card.redeem", "Gift card redemption"},
        {"reward.reserve", "Loyalty reward"},
        {"loyalty.adjust_points", "Loyalty points change"},
        {"timeclock.correct", "Time clock correction"},
        {"timeclock.reopen", "Shift reopened"},
        {"timeclock.force_clock_out", "Forced clock-out"},
        {"leave.request", "Leave request"},
        {"leave.cancel", "Leave cancelled"},
        {"stocktake.create", "Stocktake started"},
        {"stocktake.lines", "Stocktake counts"},
        {"stocktake.status", "Stocktake status change"},
        {"purchase_order.create", "Purchase order created"},
        {"purchase_order.update", "Purchase order changed"},
        {"purchase_order.status", "Purchase order status change"},
        {"purchase_order.receive", "Purchase order received"},
        {"consignment.receive", "Consignment stock received"},
        {"consignment.movement", "Consignment stock movement"},
        {"inventory_batch.waste", "Stock written off"},
        {"manufacturing.create", "Production run created"},
        {"manufacturing.update", "Production run changed"},
        {"manufacturing.status", "Production run status change"},
        {"manufacturing.complete", "Production run completed"},
        {"manufacturing.delete", "Production run deleted"},
        {"catalog.record", "Product or catalogue change"},
        {"employee_tip_payout.complete", "Tip payout"},
        {"employee_cash_advance.issue", "Staff cash advance"},
        {"employee_cash_advance.repay", "Staff cash advance repayment"},
        {"business_payout.receipt", "Business payout receipt"},
        {"notification.action", "Notification response"},
        {"session.snapshot", "Staff session"},
    };
    return table;
}

const std::unordered_map<std::string, std::string>& reasons() {
    static const std::string tooOld = "It was offline for more than 14 days, so it could not sync automatically.";
    static const std::string altered = "The terminal could not prove that this change was not altered.";
    static const std::string clashed = "It clashed with another change from this terminal.";
    static const std::unordered_map<std::string, std::string> table = {
        {"OFFLINE_TIMESTAMP_TOO_OLD", tooOld},
        {"OFFLINE_TIMESTAMP_TOO_OLD_LOCAL_RECOVERY_REQUIRED", tooOld},
        {"OFFLINE_TIMESTAMP_IN_FUTURE", "The terminal's clock was set ahead of the real time."},
        {"OFFLINE_SIGNATURE_INVALID", altered},
        {"OFFLINE_PERSISTED_ENVELOPE_INTEGRITY_FAILED", altered},
        {"OFFLINE_EMPLOYEE_AUTHORITY_INVALID", "The staff member's permission for this could not be confirmed."},
        {"LAN_AUTHORITY_INVALID", "The approval from the main till could not be confirmed."},
        {"LEGAL_FEATURE_BLOCKED", "This feature is not available for the business right now."},
        {"OFFLINE_HANDLER_UNAVAILABLE", "Backoffice cannot accept this kind of offline change yet."},
        {"OFFLINE_SEQUENCE_ROLLBACK", clashed},
        {"MUTATION_FINGERPRINT_MISMATCH", clashed},
        {"OFFLINE_DEPENDENCY_BLOCKED", "It depends on another change that could not sync."},
        {"OFFLINE_FINANCIAL_REJECTED", "Backoffice could not accept this payment as it was recorded."},
        {"OFFLINE_FINANCIAL_REVIEW_REQUIRED", "This payment needs a manager to check it."},
        {"OFFLINE_OUTBOX_RECORD_MISSING", "Part of the terminal's local record is missing."},
        {"CASHUP_VARIANCE_NOTES_REQUIRED", "A note explaining the cash difference is required."},
    };
    return table;
}

// The action without a trailing version such as "_v2" or ".V10". A plain scan: the action comes
// from queued records and replies, and a regex match recurses once per character.
std::string withoutVersionSuffix(std::string_view action) {
    std::size_t start = action.size();
    while (start > 0 && action[start - 1] >= '0' && action[start - 1] <= '9') --start;
    if (start == action.size() || start < 2) return std::string(action);
    const char v = action[start - 1];
    const char separator = action[start - 2];
    if ((v != 'v' && v != 'V') || (separator != '_' && separator != '.')) return std::string(action);
    return std::string(action.substr(0, start - 2));
}

}  // namespace

std::string devicePendingReviewKindText(DevicePendingReviewKind kind) {
    switch (kind) {
    case DevicePendingReviewKind::conflict: return "DevicePendingReviewKind.conflict";
    case DevicePendingReviewKind::reviewRequired: return "DevicePendingReviewKind.reviewRequired";
    case DevicePendingReviewKind::rejected: return "DevicePendingReviewKind.rejected";
    case DevicePendingReviewKind::failed: return "DevicePendingReviewKind.failed";
    }
    return "DevicePendingReviewKind.conflict";
}

void DevicePendingSyncBridge::registerFor(const core::DeviceConnection& connection, DevicePendingSyncRunner runner,
                                          DevicePendingReviewSender sender) {
    entries()[keyOf(connection)] = Entry{std::move(runner), std::move(sender)};
}

void DevicePendingSyncBridge::clear(const core::DeviceConnection& connection, const DevicePendingSyncRunner& runner) {
    auto it = find(connection);
    if (it != entries().end() && it->second.runner == runner) entries().erase(it);
}

QCoro::Task<std::optional<DevicePendingSyncSummary>> DevicePendingSyncBridge::synchronize(
    core::DeviceConnection connection) {
    auto it = find(connection);
    if (it == entries().end() || !it->second.runner) co_return std::nullopt;
    // The running operation keeps what it captured even if the entry is cleared meanwhile.
    const DevicePendingSyncRunner runner = it->second.runner;
    auto task = (*runner)();
    co_return co_await std::move(task);
}

bool DevicePendingSyncBridge::canSendForReview(const core::DeviceConnection& connection) {
    auto it = find(connection);
    return it != entries().end() && it->second.sender != nullptr;
}

QCoro::Task<DevicePendingSyncSummary> DevicePendingSyncBridge::sendForReview(core::DeviceConnection connection,
                                                                             DevicePendingReviewItem item,
                                                                             std::optional<std::string> employeeId) {
    auto it = find(connection);
    if (it == entries().end() || !it->second.sender) {
        throw DevicePendingReviewException("Sync is starting. Try again in a moment.");
    }
    const DevicePendingReviewSender sender = it->second.sender;
    auto task = (*sender)(std::move(item), std::move(employeeId));
    co_return co_await std::move(task);
}

std::string DevicePendingSyncBridge::offlineChangeTitle(std::string_view domain, std::string_view action) {
    const std::string stripped = withoutVersionSuffix(action);
    if (auto it = titles().find(stripped); it != titles().end()) return it->second;
    if (auto fromAction = words(stripped); !fromAction.empty()) return sentence(std::move(fromAction));
    if (auto fromDomain = words(domain); !fromDomain.empty()) return sentence(std::move(fromDomain));
    return "Offline change";
}

std::optional<std::string> DevicePendingSyncBridge::offlineChangeReason(std::optional<std::string_view> code) {
    if (!code) return std::nullopt;
    const std::string text = trimmed(*code);
    if (text.empty()) return std::nullopt;
    if (auto it = reasons().find(text); it != reasons().end()) return it->second;
    const bool bare = std::all_of(text.begin(), text.end(),
                                  [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
    if (bare) return std::nullopt;
    return text;
}

}  // namespace norvek::offline
