#include "core/config/pos_api_config.h"

namespace norvek::core {

namespace {

bool isUnreserved(unsigned char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' ||
           ch == '.' || ch == '!' || ch == '~' || ch == '*' || ch == '\'' || ch == '(' || ch == ')';
}

// One path segment holding the identifier.
std::string segment(std::string_view id) {
    if (id == "." || id == "..") throw DeviceApiPathException();
    return encodeUriComponent(id);
}

// Command words are inserted as written, so they may only be plain segments of letters, digits,
// "-" and "_" joined by single "/".
std::string_view commandWords(std::string_view words) {
    bool segmentStart = true;
    for (char ch : words) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '/') {
            if (segmentStart) throw DeviceApiPathException();
            segmentStart = true;
            continue;
        }
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            throw DeviceApiPathException();
        segmentStart = false;
    }
    if (segmentStart) throw DeviceApiPathException();
    return words;
}

std::string join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string path;
    path.reserve(a.size() + b.size() + c.size());
    path.append(a).append(b).append(c);
    return path;
}

}  // namespace

std::string encodeUriComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (isUnreserved(byte)) {
            encoded.push_back(ch);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0F]);
        }
    }
    return encoded;
}

std::string PosApiConfig::deviceBookingPath(std::string_view id) { return join("/devices/bookings/", segment(id)); }
std::string PosApiConfig::deviceBookingStatusPath(std::string_view id) {
    return join("/devices/bookings/", segment(id), "/status");
}
std::string PosApiConfig::deviceBusinessCashPayoutReceiptPath(std::string_view id) {
    return join("/devices/cash-operations/business-payouts/", segment(id), "/receipts");
}
std::string PosApiConfig::deviceBusinessCashPayoutReversePath(std::string_view id) {
    return join("/devices/cash-operations/business-payouts/", segment(id), "/reverse");
}
std::string PosApiConfig::deviceBusinessCashPayoutSettlePath(std::string_view id) {
    return join("/devices/cash-operations/business-payouts/", segment(id), "/settle");
}
std::string PosApiConfig::deviceCashupActionPath(std::string_view id, std::string_view action) {
    return join("/devices/cashup/", segment(id), join("/", commandWords(action)));
}
std::string PosApiConfig::deviceCashupRevealPath(std::string_view id) {
    return join("/devices/cashup/", segment(id), "/reveal");
}
std::string PosApiConfig::deviceDiscountRulePreviewPath(std::string_view ruleId) {
    return join("/devices/discount-rules/", segment(ruleId), "/preview");
}
std::string PosApiConfig::deviceEmployeeCashAdvanceRepayPath(std::string_view id) {
    return join("/devices/cash-operations/employee-advances/", segment(id), "/repay");
}
std::string PosApiConfig::deviceFloorSessionPath(std::string_view sessionId) {
    return join("/devices/floor/sessions/", segment(sessionId));
}
std::string PosApiConfig::deviceFloorSessionCommandPath(std::string_view sessionId, std::string_view command) {
    return join(deviceFloorSessionPath(sessionId), "/", commandWords(command));
}
std::string PosApiConfig::deviceFloorSessionCheckItemsPath(std::string_view sessionId, std::string_view checkId) {
    return join(deviceFloorSessionPath(sessionId), join("/checks/", segment(checkId), "/items"));
}
std::string PosApiConfig::deviceGiftCardIssueRecoveryPath(std::string_view id) {
    return join("/devices/gift-cards/issue-recovery/", segment(id));
}
std::string PosApiConfig::deviceLoyaltyMemberPath(std::string_view memberId) {
    return join("/devices/loyalty/members/", segment(memberId));
}
std::string PosApiConfig::deviceLoyaltyMemberAdjustPointsPath(std::string_view memberId) {
    return join(deviceLoyaltyMemberPath(memberId), "/adjust-points");
}
std::string PosApiConfig::deviceLoyaltyMemberArchivePath(std::string_view memberId) {
    return join(deviceLoyaltyMemberPath(memberId), "/archive");
}
std::string PosApiConfig::deviceLoyaltyMemberLastOrderPath(std::string_view memberId) {
    return join("/devices/loyalty/members/", segment(memberId), "/last-order");
}
std::string PosApiConfig::deviceLoyaltyMemberMergePath(std::string_view memberId) {
    return join(deviceLoyaltyMemberPath(memberId), "/merge");
}
std::string PosApiConfig::deviceNotificationPath(std::string_view notificationId) {
    return join("/devices/notifications/", segment(notificationId));
}
std::string PosApiConfig::deviceOrderResolutionPath(std::string_view orderId) {
    return join("/devices/orders/", segment(orderId), "/resolutions");
}
std::string PosApiConfig::deviceOrderStatusPath(std::string_view orderId) {
    return join("/devices/orders/", segment(orderId), "/status");
}
std::string PosApiConfig::devicePaymentSessionPath(std::string_view paymentSessionId) {
    return join("/devices/sales/payment-sessions/", segment(paymentSessionId));
}
std::string PosApiConfig::devicePaymentRecordPath(std::string_view paymentSessionId) {
    return join(devicePaymentSessionPath(paymentSessionId), "/payments");
}
std::string PosApiConfig::devicePaymentRefundPath(std::string_view paymentSessionId) {
    return join(devicePaymentSessionPath(paymentSessionId), "/refunds");
}
std::string PosApiConfig::devicePaymentSplitPartsPath(std::string_view paymentSessionId) {
    return join(devicePaymentSessionPath(paymentSessionId), "/split-parts");
}
std::string PosApiConfig::devicePaymentVoidPath(std::string_view saleId, std::string_view paymentId) {
    return join("/devices/sales/", segment(saleId), join("/payments/", segment(paymentId), "/void"));
}
std::string PosApiConfig::devicePettyCashReceiptPath(std::string_view disbursementId) {
    return join("/devices/petty-cash/disbursements/", segment(disbursementId), "/receipts");
}
std::string PosApiConfig::devicePettyCashReversePath(std::string_view disbursementId) {
    return join("/devices/petty-cash/disbursements/", segment(disbursementId), "/reverse");
}
std::string PosApiConfig::devicePettyCashSettlePath(std::string_view disbursementId) {
    return join("/devices/petty-cash/disbursements/", segment(disbursementId), "/settle");
}
std::string PosApiConfig::devicePettyCashVarianceResolutionPath(std::string_view reconciliationId) {
    return join("/devices/petty-cash/reconciliations/", segment(reconciliationId), "/resolve");
}
std::string PosApiConfig::deviceSaleServiceChargesPath(std::string_view saleId) {
    return join("/devices/sales/", segment(saleId), "/service-charges");
}
std::string PosApiConfig::deviceSaleServiceChargePath(std::string_view saleId, std::string_view chargeId) {
    return join(deviceSaleServiceChargesPath(saleId), "/", segment(chargeId));
}
std::string PosApiConfig::deviceTimeClockActionPath(std::string_view entryId, std::string_view action) {
    return join("/devices/time-clock/", segment(entryId), join("/", commandWords(action)));
}
std::string PosApiConfig::deviceTimeClockCompletePath(std::string_view entryId) {
    return join("/devices/time-clock/", segment(entryId), "/complete");
}

}  // namespace norvek::core
