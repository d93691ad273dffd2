#include "core/config/pos_api_config.h"

#include "core/device/device_connection.h"

#include <gtest/gtest.h>

using namespace norvek::core;
using P = PosApiConfig;

TEST(PosApiConfig, EveryBuilderEncodesItsIdentifiers) {
    const std::string id = "a/b c";
    struct Case {
        std::string path;
        const char* expected;
    } cases[] = {
        {P::deviceBookingPath(id), "/devices/bookings/a%2Fb%20c"},
        {P::deviceBookingStatusPath(id), "/devices/bookings/a%2Fb%20c/status"},
        {P::deviceBusinessCashPayoutReceiptPath(id), "/devices/cash-operations/business-payouts/a%2Fb%20c/receipts"},
        {P::deviceBusinessCashPayoutReversePath(id), "/devices/cash-operations/business-payouts/a%2Fb%20c/reverse"},
        {P::deviceBusinessCashPayoutSettlePath(id), "/devices/cash-operations/business-payouts/a%2Fb%20c/settle"},
        {P::deviceCashupActionPath(id, "approve"), "/devices/cashup/a%2Fb%20c/approve"},
        {P::deviceCashupRevealPath(id), "/devices/cashup/a%2Fb%20c/reveal"},
        {P::deviceDiscountRulePreviewPath(id), "/devices/discount-rules/a%2Fb%20c/preview"},
        {P::deviceEmployeeCashAdvanceRepayPath(id), "/devices/cash-operations/employee-advances/a%2Fb%20c/repay"},
        {P::deviceFloorSessionPath(id), "/devices/floor/sessions/a%2Fb%20c"},
        {P::deviceFloorSessionCommandPath(id, "close"), "/devices/floor/sessions/a%2Fb%20c/close"},
        {P::deviceFloorSessionCommandPath(id, "checks/status"), "/devices/floor/sessions/a%2Fb%20c/checks/status"},
        {P::deviceFloorSessionCommandPath(id, "items/transfer"), "/devices/floor/sessions/a%2Fb%20c/items/transfer"},
        {P::deviceFloorSessionCheckItemsPath(id, "chk/1?x"),
         "/devices/floor/sessions/a%2Fb%20c/checks/chk%2F1%3Fx/items"},
        {P::deviceGiftCardIssueRecoveryPath(id), "/devices/gift-cards/issue-recovery/a%2Fb%20c"},
        {P::deviceLoyaltyMemberPath(id), "/devices/loyalty/members/a%2Fb%20c"},
        {P::deviceLoyaltyMemberAdjustPointsPath(id), "/devices/loyalty/members/a%2Fb%20c/adjust-points"},
        {P::deviceLoyaltyMemberArchivePath(id), "/devices/loyalty/members/a%2Fb%20c/archive"},
        {P::deviceLoyaltyMemberLastOrderPath(id), "/devices/loyalty/members/a%2Fb%20c/last-order"},
        {P::deviceLoyaltyMemberMergePath(id), "/devices/loyalty/members/a%2Fb%20c/merge"},
        {P::deviceNotificationPath(id), "/devices/notifications/a%2Fb%20c"},
        {P::deviceOrderResolutionPath(id), "/devices/orders/a%2Fb%20c/resolutions"},
        {P::deviceOrderStatusPath(id), "/devices/orders/a%2Fb%20c/status"},
        {P::devicePaymentSessionPath(id), "/devices/sales/payment-sessions/a%2Fb%20c"},
        {P::devicePaymentRecordPath(id), "/devices/sales/payment-sessions/a%2Fb%20c/payments"},
        {P::devicePaymentRefundPath(id), "/devices/sales/payment-sessions/a%2Fb%20c/refunds"},
        {P::devicePaymentSplitPartsPath(id), "/devices/sales/payment-sessions/a%2Fb%20c/split-parts"},
        {P::devicePaymentVoidPath(id, "p#1"), "/devices/sales/a%2Fb%20c/payments/p%231/void"},
        {P::devicePettyCashReceiptPath(id), "/devices/petty-cash/disbursements/a%2Fb%20c/receipts"},
        {P::devicePettyCashReversePath(id), "/devices/petty-cash/disbursements/a%2Fb%20c/reverse"},
        {P::devicePettyCashSettlePath(id), "/devices/petty-cash/disbursements/a%2Fb%20c/settle"},
        {P::devicePettyCashVarianceResolutionPath(id), "/devices/petty-cash/reconciliations/a%2Fb%20c/resolve"},
        {P::deviceSaleServiceChargesPath(id), "/devices/sales/a%2Fb%20c/service-charges"},
        {P::deviceSaleServiceChargePath(id, "c/2"), "/devices/sales/a%2Fb%20c/service-charges/c%2F2"},
        {P::deviceTimeClockActionPath(id, "accounting"), "/devices/time-clock/a%2Fb%20c/accounting"},
        {P::deviceTimeClockCompletePath(id), "/devices/time-clock/a%2Fb%20c/complete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.path, c.expected);
    }
}

TEST(PosApiConfig, EncodesAsAUriComponent) {
    struct Case {
        const char* id;
        const char* expected;
    } cases[] = {
        {"caf\xC3\xA9", "/devices/bookings/caf%C3%A9"},
        {"-_.!~*'()", "/devices/bookings/-_.!~*'()"},
        {"", "/devices/bookings/"},
        {"a..b", "/devices/bookings/a..b"},
        {"x?y=1#frag", "/devices/bookings/x%3Fy%3D1%23frag"},
        {"%2F", "/devices/bookings/%252F"},
        {"../../admin", "/devices/bookings/..%2F..%2Fadmin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(P::deviceBookingPath(c.id), c.expected);
    }
}

TEST(PosApiConfig, NothingAnIdentifierHoldsCanReshapeTheRequestAddress) {
    const norvek::core::DeviceConnection connection{
        .apiKey = "k", .apiBaseUrl = "https://api.example.com/pos/", .deviceType = "MAIN_POS"};
    for (const char* id : {"../../admin", "a/b", "x?y=1", "x#y", "%2E%2E", "a b"}) {
        SCOPED_TRACE(id);
        const auto url = norvek::core::deviceApiUri(connection, P::deviceOrderStatusPath(id));
        EXPECT_EQ(url.host(), "api.example.com");
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
        const auto path = url.path(QUrl::FullyEncoded);
        EXPECT_TRUE(path.startsWith("/pos/devices/orders/")) << path.toStdString();
        EXPECT_TRUE(path.endsWith("/status")) << path.toStdString();
        EXPECT_EQ(path.count('/'), 5) << path.toStdString();
        EXPECT_EQ(url.adjusted(QUrl::NormalizePathSegments), url);
    }
}

TEST(PosApiConfig, RefusesDotSegmentsAndCommandsThatAreNotPlainWords) {
    EXPECT_THROW(P::deviceBookingPath(".."), DeviceApiPathException);
    EXPECT_THROW(P::deviceTimeClockCompletePath("."), DeviceApiPathException);
    EXPECT_THROW(P::deviceFloorSessionCheckItemsPath("s-1", ".."), DeviceApiPathException);
    for (const char* command : {"../close", "close?x=1", "close#", "checks//items", "/close", "close/", "", "a%2Fb",
                                "checks/../../x", "cl ose"}) {
        SCOPED_TRACE(command);
        EXPECT_THROW(P::deviceFloorSessionCommandPath("s-1", command), DeviceApiPathException);
        EXPECT_THROW(P::deviceCashupActionPath("c-1", command), DeviceApiPathException);
        EXPECT_THROW(P::deviceTimeClockActionPath("t-1", command), DeviceApiPathException);
    }
    EXPECT_EQ(P::deviceFloorSessionCommandPath("s-1", "checks/5f1c-22/items"),
              "/devices/floor/sessions/s-1/checks/5f1c-22/items");
}
