#pragma once

#include "core/common/pos_exception.h"

#include <string>
#include <string_view>

namespace norvek::core {

// An identifier or command word that would change the shape of a device API path.
class DeviceApiPathException : public PosException {
public:
    DeviceApiPathException() : PosException("This record cannot be addressed safely.") {}
};

// Percent-encodes text as a URI component: every UTF-8 byte except ASCII letters, digits and
// - _ . ! ~ * ' ( ) becomes %XX with upper-case hex digits.
std::string encodeUriComponent(std::string_view text);

// The device API paths that carry record identifiers, spelled in one place so that every
// identifier is encoded the same way. Identifiers become exactly one path segment: "." and
// ".." (which URL handling turns back into dot segments even when encoded) are refused with
// DeviceApiPathException, as are command words that are not plain lower-level segments.
class PosApiConfig {
public:
    static std::string deviceBookingPath(std::string_view id);
    static std::string deviceBookingStatusPath(std::string_view id);
    static std::string deviceBusinessCashPayoutReceiptPath(std::string_view id);
    static std::string deviceBusinessCashPayoutReversePath(std::string_view id);
    static std::string deviceBusinessCashPayoutSettlePath(std::string_view id);
    // action: a fixed word such as "approve", "reject", "reopen".
    static std::string deviceCashupActionPath(std::string_view id, std::string_view action);
    static std::string deviceCashupRevealPath(std::string_view id);
    static std::string deviceDiscountRulePreviewPath(std::string_view ruleId);
    static std::string deviceEmployeeCashAdvanceRepayPath(std::string_view id);
    static std::string deviceFloorSessionPath(std::string_view sessionId);
    // command: fixed words ("transfer", "checks/status", "items/transfer", ...). A check's items
    // go through deviceFloorSessionCheckItemsPath, which encodes the check id.
    static std::string deviceFloorSessionCommandPath(std::string_view sessionId, std::string_view command);
    static std::string deviceFloorSessionCheckItemsPath(std::string_view sessionId, std::string_view checkId);
    static std::string deviceGiftCardIssueRecoveryPath(std::string_view id);
    static std::string deviceLoyaltyMemberPath(std::string_view memberId);
    static std::string deviceLoyaltyMemberAdjustPointsPath(std::string_view memberId);
    static std::string deviceLoyaltyMemberArchivePath(std::string_view memberId);
    static std::string deviceLoyaltyMemberLastOrderPath(std::string_view memberId);
    static std::string deviceLoyaltyMemberMergePath(std::string_view memberId);
    static std::string deviceNotificationPath(std::string_view notificationId);
    static std::string deviceOrderResolutionPath(std::string_view orderId);
    static std::string deviceOrderStatusPath(std::string_view orderId);
    static std::string devicePaymentSessionPath(std::string_view paymentSessionId);
    static std::string devicePaymentRecordPath(std::string_view paymentSessionId);
    static std::string devicePaymentRefundPath(std::string_view paymentSessionId);
    static std::string devicePaymentSplitPartsPath(std::string_view paymentSessionId);
    static std::string devicePaymentVoidPath(std::string_view saleId, std::string_view paymentId);
    static std::string devicePettyCashReceiptPath(std::string_view disbursementId);
    static std::string devicePettyCashReversePath(std::string_view disbursementId);
    static std::string devicePettyCashSettlePath(std::string_view disbursementId);
    static std::string devicePettyCashVarianceResolutionPath(std::string_view reconciliationId);
    static std::string deviceSaleServiceChargesPath(std::string_view saleId);
    static std::string deviceSaleServiceChargePath(std::string_view saleId, std::string_view chargeId);
    // action: a fixed word such as "accounting".
    static std::string deviceTimeClockActionPath(std::string_view entryId, std::string_view action);
    static std::string deviceTimeClockCompletePath(std::string_view entryId);
};

}  // namespace norvek::core
