#include "core/offline/sync/offline_review_submission.h"

#include "core/common/bytes.h"
#include "core/network/device_http_transport.h"
#include "core/offline/sync/offline_exchange_exception.h"
#include "core/offline/sync/offline_review_replica.h"
#include "support/backoffice_sim_fixture.h"
#include "support/failure_message.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

using namespace norvek::offline;
using namespace norvek::offline::testing;
using nlohmann::json;
using norvek::testing::waitForResult;

namespace {

struct ReviewSubmissionTest : norvek::testing::BackofficeSimTest {
    ReplicaFixture replica;
    norvek::testing::FakeClock clock;
    norvek::core::DeviceHttpTransport transport{clock};
    OfflineMutationSigner signer{testDeviceKeys()};
    std::set<std::string> undecryptable;
    std::set<std::string> unproven;
    std::string filler;
    int decrypts = 0;

    OfflineReviewClient client() {
        norvek::core::DeviceConnection connection{.apiKey = "api-key-1",
                                                  .apiBaseUrl = baseUrl().toString().toStdString(),
                                                  .deviceType = "MAIN_POS",
                                                  .deviceId = "device-1",
                                                  .businessId = "business-1",
                                                  .branchId = "branch-1",
                                                  .credentialVersion = 3};
        return OfflineReviewClient(std::make_shared<HttpOfflineExchangeClient>(connection, &transport));
    }

    // Stand-ins for the exchange's steps: a payload per change, a small envelope, and proof
    // for every change not listed as unproven.
    OfflineReviewSubmission submission(std::optional<std::int64_t> registered = 7) {
        OfflineReviewSubmission::Steps steps;
        steps.decryptOriginalPayload = [this](OfflineMutationRecord record) -> QCoro::Task<json> {
            ++decrypts;
            if (undecryptable.count(record.mutationId))
                throw norvek::core::FormatError("Offline mutation payload is invalid.");
            co_return json{{"sale", record.mutationId}, {"filler", filler}};
        };
        steps.unsignedExchangeEnvelope = [](const OfflineMutationRecord& record, const json& payload) {
            nlohmann::ordered_json envelope;
            envelope["mutationId"] = record.mutationId;
            envelope["payload"] = nlohmann::ordered_json::parse(payload.dump());
            envelope["signingKeyVersion"] = record.signingKeyVersion;
            return envelope;
        };
        steps.verifyPersistedEnvelope = [this](const OfflineMutationRecord& record, const nlohmann::ordered_json&) {
            return !unproven.count(record.mutationId);
        };
        return OfflineReviewSubmission(*replica.database, signer, std::move(steps), registered);
    }

    OfflineReviewOutcome submit(const std::string& id, std::optional<std::int64_t> registered = 7) {
        return waitForResult(submission(registered).submit(id, std::string("emp-1"), client()));
    }
    std::string failureOf(const std::string& id) {
        return norvek::testing::failureMessage([&] { submit(id); });
    }
    json sentChanges() { return sim().state()["offline"]["reviews"].back()["changes"]; }
    std::size_t reviewRequests() {
        const auto& log = sim().state()["offline"]["reviews"];
        return log.is_array() ? log.size() : 0;
    }
    std::string status(const std::string& id) {
        return textOf(replica, "SELECT status FROM offline_outbox WHERE mutation_id = '" + id + "'");
    }
};

}  // namespace

TEST_F(ReviewSubmissionTest, SendsTheChangeWithItsDependentsAndResolvesWhatWasRecorded) {
    insertOutbox(replica, {.id = "m-1", .sequence = 1, .status = "conflict", .lastError = "  OFFLINE_CONFLICT  "});
    insertOutbox(replica,
                 {.id = "m-2", .sequence = 2, .dependencies = R"(["m-1"])", .lastError = std::string(200, 'E')});
    insertOutbox(replica, {.id = "m-3",
                           .sequence = 3,
                           .status = "retry",
                           .dependencies = R"(["m-2"])",
                           .fingerprint = std::string(64, 'A'),
                           .lastError = "   "});
    insertOutbox(replica, {.id = "m-4", .sequence = 4, .status = "rejected"});
    unproven = {"m-2"};
    undecryptable = {"m-3"};
    sim().state()["offline"]["reviewResultFor"] = {{"m-2", {{"status", "blocked"}, {"errorCode", "REVIEW_DUPLICATE"}}},
                                                   {"m-3", {{"status", "blocked"}}}};

    const auto outcome = submit("m-1");

    EXPECT_EQ(outcome.recordedMutationIds, std::set<std::string>{"m-1"});
    EXPECT_EQ(outcome.errors,
              (std::map<std::string, std::string>{{"m-2", "REVIEW_DUPLICATE"}, {"m-3", "OFFLINE_REVIEW_BLOCKED"}}));
    EXPECT_EQ(status("m-1"), "resolved");
    EXPECT_EQ(status("m-2"), "pending");
    EXPECT_EQ(status("m-3"), "retry");

    const auto body = sim().state()["offline"]["reviews"].back();
    EXPECT_EQ(body["employeeId"], "emp-1");
    const json changes = body["changes"];
    ASSERT_EQ(changes.size(), 3u);
    struct Case {
        const char* id;
        const char* kind;
        json reasonCode;
        json fingerprint;
        bool envelope;
        json payload;
    } cases[] = {
        {"m-1", "conflict", "OFFLINE_CONFLICT", std::string(64, 'a'), true, nullptr},
        {"m-2", "dependent", std::string(128, 'E'), std::string(64, 'a'), false, {{"sale", "m-2"}, {"filler", ""}}},
        {"m-3", "dependent", nullptr, nullptr, false, nullptr},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.id);
        const auto& change = changes[i];
        EXPECT_EQ(change["mutationId"], c.id);
        EXPECT_EQ(change["sequence"], i + 1);
        EXPECT_EQ(change["kind"], c.kind);
        EXPECT_EQ(change["reasonCode"], c.reasonCode);
        EXPECT_EQ(change["fingerprint"], c.fingerprint);
        EXPECT_EQ(change["payload"], c.payload);
        EXPECT_EQ(change["happenedAt"], "2026-01-01T00:00:00.000Z");
        EXPECT_EQ(change["action"], "cash.complete_v2");
        EXPECT_EQ(change["envelope"].is_object(), c.envelope);
    }
    // The envelope is re-signed under the registered key version.
    auto envelope = changes[0]["envelope"];
    EXPECT_EQ(envelope["signingKeyVersion"], 7);
    const OfflineMutationSignature signature{signer.keyVersion(), envelope["fingerprint"].get<std::string>(),
                                             envelope["signature"].get<std::string>(),
                                             norvek::core::base64Encode(testDeviceKeys().signingPublicKey)};
    envelope.erase("fingerprint");
    envelope.erase("signature");
    EXPECT_TRUE(signer.verifyNow(envelope, signature));
}

TEST_F(ReviewSubmissionTest, EnvelopeFallsBackToTheRecordsOwnKeyVersion) {
    insertOutbox(replica, {.id = "m-1", .status = "reviewRequired"});
    submit("m-1", std::nullopt);
    EXPECT_EQ(sentChanges()[0]["kind"], "review_required");
    EXPECT_EQ(sentChanges()[0]["envelope"]["signingKeyVersion"], 2);
}

TEST_F(ReviewSubmissionTest, RefusesWhatCannotBeSentBeforeAsking) {
    struct Case {
        const char* name;
        const char* prefix;
        int dependents;
        const char* selectedStatus;
        const char* expected;
    } cases[] = {
        {"twenty changes are sent", "a", 19, "rejected", norvek::testing::kNoFailure},
        {"twenty-one changes are refused", "b", 20, "rejected", OfflineReviewSubmission::kTooManyDependents},
        {"a change no longer waiting", "c", 0, "pending", OfflineReviewSubmission::kUnavailable},
    };
    std::int64_t sequence = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string selected = std::string(c.prefix) + "-0";
        insertOutbox(replica, {.id = selected, .sequence = ++sequence, .status = c.selectedStatus});
        for (int i = 1; i <= c.dependents; ++i) {
            insertOutbox(replica, {.id = std::string(c.prefix) + "-" + std::to_string(i),
                                   .sequence = ++sequence,
                                   .dependencies = json::array({selected}).dump()});
        }
        const std::size_t before = reviewRequests();
        const bool sent = std::string(c.expected) == norvek::testing::kNoFailure;
        const int decryptsBefore = decrypts;
        EXPECT_EQ(failureOf(selected), c.expected);
        EXPECT_EQ(decrypts - decryptsBefore, sent ? 20 : 0);  // a refusal reads no payload
        EXPECT_EQ(reviewRequests(), before + (sent ? 1 : 0));
        if (sent) {
            EXPECT_EQ(sentChanges().size(), 20u);
        }
    }
}

TEST_F(ReviewSubmissionTest, ChangesOfAtMost950000BytesAreSent) {
    insertOutbox(replica, {.id = "m-1", .status = "conflict"});
    unproven = {"m-1"};  // the payload travels, so its size is in the test's hands
    sim().state()["offline"]["reviewResultFor"] = {{"m-1", {{"status", "blocked"}}}};
    submit("m-1");
    const std::size_t base = sentChanges().dump().size();
    for (const std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(extra);
        filler = std::string(OfflineReviewSubmission::kMaxChangesBytes - base + extra, 'x');
        EXPECT_EQ(failureOf("m-1"), extra == 0 ? norvek::testing::kNoFailure : OfflineReviewSubmission::kTooLarge);
    }
    EXPECT_EQ(reviewRequests(), 2u);
}

TEST_F(ReviewSubmissionTest, AnswersForOtherChangesAreIgnored) {
    insertOutbox(replica, {.id = "m-1", .status = "conflict"});
    insertOutbox(replica, {.id = "m-9", .sequence = 9, .status = "rejected"});
    sim().route("POST", "/devices/offline/reviews", [](const norvek::sim::SimRequest&, auto&) {
        return norvek::sim::SimResponse::json(
            {{"ok", true},
             {"data",
              {{"results", json::array({{{"mutationId", "m-9"}, {"status", "recorded"}},
                                        "not an object",
                                        {{"mutationId", 12}, {"status", "recorded"}},
                                        {{"mutationId", "m-1"}, {"status", "blocked"}, {"errorCode", "FIRST"}},
                                        {{"mutationId", "m-1"}, {"status", "blocked"}, {"errorCode", "LAST"}}})}}}});
    });
    const auto outcome = submit("m-1");
    EXPECT_TRUE(outcome.recordedMutationIds.empty());
    EXPECT_EQ(outcome.errors, (std::map<std::string, std::string>{{"m-1", "LAST"}}));
    EXPECT_EQ(status("m-9"), "rejected");
    EXPECT_EQ(status("m-1"), "conflict");
}

TEST_F(ReviewSubmissionTest, AnswerWithoutResultsIsInvalidAndChangesNothing) {
    insertOutbox(replica, {.id = "m-1", .status = "conflict"});
    sim().state()["offline"]["reviewFault"] = "invalid";
    try {
        submit("m-1");
        ADD_FAILURE() << "accepted";
    } catch (const OfflineExchangeException& error) {
        EXPECT_EQ(error.code(), "OFFLINE_REVIEW_RESPONSE_INVALID");
        EXPECT_EQ(error.userMessage(), "Backoffice returned an invalid review response.");
        EXPECT_FALSE(error.retryable());
    }
    EXPECT_EQ(status("m-1"), "conflict");
}
