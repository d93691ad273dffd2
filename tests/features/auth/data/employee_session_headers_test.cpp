#include "features/auth/data/employee_session_bridges.h"
#include "features/auth/data/employee_session_headers.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using norvek::auth::EmployeeSessionAuthorizationException;
using norvek::auth::EmployeeSessionErrorReportingBridge;
using norvek::auth::EmployeeSessionFailure;
using norvek::auth::EmployeeSessionInvalidationBridge;
using norvek::core::EmployeeSession;

namespace {

// The application's root state as the bridges see it, holding one session.
struct RootState : norvek::auth::EmployeeSessionHolder {
    std::optional<std::string> token;
    bool mounted = true;
    int drops = 0;
    bool isMounted() const override { return mounted; }
    std::optional<std::string> heldSessionToken() const override { return token; }
    void dropSessionAndReturnToLogin() override {
        ++drops;
        token.reset();
    }
};

struct EmployeeSessionRefusals : ::testing::Test {
    norvek::testing::FakeClock clock;
    RootState root;
    std::vector<EmployeeSessionFailure> reported;

    void SetUp() override {
        EmployeeSessionInvalidationBridge::registerHolder(&root);
        EmployeeSessionErrorReportingBridge::install(
            [this](const EmployeeSessionFailure& f) { reported.push_back(f); });
    }
    void TearDown() override {
        EmployeeSessionInvalidationBridge::unregisterHolder(&root);
        EmployeeSessionErrorReportingBridge::uninstall();
    }

    EmployeeSession session(std::string employeeId, std::optional<std::string> token,
                            std::optional<std::chrono::seconds> expiresIn) {
        EmployeeSession::Fields fields;
        fields.employeeId = std::move(employeeId);
        fields.employeeSessionToken = std::move(token);
        if (expiresIn) fields.employeeSessionExpiresAt = clock.now() + *expiresIn;
        return EmployeeSession(fields);
    }
};

}  // namespace

TEST_F(EmployeeSessionRefusals, TheHeaderCarriesTheTrimmedToken) {
    root.token = " tok-1 ";
    const auto headers = norvek::auth::employeeSessionHeaders(session("emp-1", "  tok-1\t", 60s), clock);
    EXPECT_EQ(headers, (norvek::core::HttpHeaders{{"Authorization", "EmployeeSession tok-1"}}));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(root.drops, 0);
}

TEST_F(EmployeeSessionRefusals, AnUnusableLocalSessionIsReportedInvalidatedAndRefused) {
    struct Case {
        const char* name;
        std::string employeeId;
        std::optional<std::string> token;
        std::optional<std::chrono::seconds> expiresIn;
        const char* code;
        const char* message;
        int drops;
    } cases[] = {
        {"no token", "emp-1", std::nullopt, 60s, "EMPLOYEE_ACCESS_REQUIRED", "Sign in again to continue.", 0},
        {"blank token", "emp-1", "   ", 60s, "EMPLOYEE_ACCESS_REQUIRED", "Sign in again to continue.", 0},
        {"blank employee", "  ", "tok-1", 60s, "EMPLOYEE_ACCESS_REQUIRED", "Sign in again to continue.", 1},
        {"expiry equals now", "emp-1", "tok-1", 0s, "EMPLOYEE_ACCESS_INVALID",
         "Your employee session expired. Sign in again to continue.", 1},
        {"no expiry", "emp-1", "tok-1", std::nullopt, "EMPLOYEE_ACCESS_INVALID",
         "Your employee session expired. Sign in again to continue.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        root.drops = 0;
        root.token = "tok-1";
        try {
            norvek::auth::employeeSessionHeaders(session(c.employeeId, c.token, c.expiresIn), clock);
            ADD_FAILURE() << "no refusal";
        } catch (const EmployeeSessionAuthorizationException& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.userMessage(), c.message);
        }
        EXPECT_EQ(reported, (std::vector<EmployeeSessionFailure>{{.statusCode = 401, .code = c.code}}));
        EXPECT_EQ(root.drops, c.drops);
    }
}

TEST_F(EmployeeSessionRefusals, OnlyTheTwoEmployeeCodesOnA401Or403EndTheSession) {
    struct Case {
        const char* name;
        int status;
        nlohmann::json body;
        bool ends;
    } cases[] = {
        {"403 access invalid", 403, {{"error", {{"code", "EMPLOYEE_ACCESS_INVALID"}}}}, true},
        {"401 access required", 401, {{"error", {{"code", "EMPLOYEE_ACCESS_REQUIRED"}, {"message", "x"}}}}, true},
        {"403 permission denied", 403, {{"error", {{"code", "PERMISSION_DENIED"}}}}, false},
        {"401 device key refused", 401, {{"error", {{"code", "DEVICE_API_KEY_INVALID"}}}}, false},
        {"401 error is text", 401, {{"error", "EMPLOYEE_ACCESS_INVALID"}}, false},
        {"401 without error", 401, nlohmann::json::object(), false},
        {"500 with the code", 500, {{"error", {{"code", "EMPLOYEE_ACCESS_INVALID"}}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        root.drops = 0;
        root.token = "tok-9";
        norvek::auth::handleEmployeeSessionErrorResponse(c.status, c.body, " tok-9 ");
        EXPECT_EQ(root.drops, c.ends ? 1 : 0);
        ASSERT_EQ(reported.size(), c.ends ? 1u : 0u);
        if (c.ends) {
            EXPECT_EQ(reported[0].statusCode, c.status);
            EXPECT_EQ(reported[0].code, c.body["error"]["code"].get<std::string>());
        }
    }
}

TEST_F(EmployeeSessionRefusals, InvalidationNeedsAMountedHolderOfTheSameToken) {
    struct Case {
        const char* name;
        std::optional<std::string> held;
        bool mounted;
        const char* argument;
        int drops;
    } cases[] = {
        {"same token trimmed", " tok ", true, "tok  ", 1},
        {"other token", "tok", true, "tok-2", 0},
        {"blank argument", "", true, "  ", 0},
        {"not mounted", "tok", false, "tok", 0},
        {"no session held", std::nullopt, true, "tok", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root.token = c.held;
        root.mounted = c.mounted;
        root.drops = 0;
        EmployeeSessionInvalidationBridge::invalidate(c.argument);
        EXPECT_EQ(root.drops, c.drops);
    }
    EmployeeSessionInvalidationBridge::unregisterHolder(&root);
    root.token = "tok";
    root.mounted = true;
    EmployeeSessionInvalidationBridge::invalidate("tok");  // nothing registered: nothing happens
    EXPECT_EQ(root.drops, 0);
}

TEST_F(EmployeeSessionRefusals, FailuresCompareByStatusAndCodeAndLogOneLine) {
    const EmployeeSessionFailure refused{.statusCode = 403, .code = "EMPLOYEE_ACCESS_INVALID"};
    EXPECT_EQ(norvek::auth::employeeSessionFailureLogLine(refused),
              "employee.session.invalid status=403 code=EMPLOYEE_ACCESS_INVALID");
    EXPECT_EQ(refused, (EmployeeSessionFailure{.statusCode = 403, .code = "EMPLOYEE_ACCESS_INVALID"}));
    EXPECT_NE(refused, (EmployeeSessionFailure{.statusCode = 401, .code = "EMPLOYEE_ACCESS_INVALID"}));
    EXPECT_EQ(std::hash<EmployeeSessionFailure>{}(refused), std::hash<EmployeeSessionFailure>{}(EmployeeSessionFailure{
                                                                .statusCode = 403, .code = "EMPLOYEE_ACCESS_INVALID"}));

    EmployeeSessionErrorReportingBridge::install(
        [](const EmployeeSessionFailure&) { throw std::runtime_error("log down"); });
    EXPECT_NO_THROW(EmployeeSessionErrorReportingBridge::report(refused));
    EmployeeSessionErrorReportingBridge::uninstall();
    EXPECT_NO_THROW(EmployeeSessionErrorReportingBridge::report(refused));
}
