#pragma once

#include "core/offline/sync/http_offline_exchange_client.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// The back office's answer for one change sent for review.
struct OfflineReviewSubmissionResult {
    std::string mutationId;
    bool recorded = false;  // the answer's "status" is exactly "recorded"
    std::optional<std::string> errorCode;
    bool operator==(const OfflineReviewSubmissionResult&) const = default;
};

// Sends blocked changes to the back office for review, over the exchange client's shared POST
// step (same headers, time limit and error mapping).
class OfflineReviewClient {
public:
    static constexpr char kReviewsPath[] = "/devices/offline/reviews";

    explicit OfflineReviewClient(std::shared_ptr<HttpOfflineExchangeClient> client) : client_(std::move(client)) {}

    // Results in the order of the answer; elements that are not objects with a text
    // "mutationId" are skipped. OfflineExchangeException "OFFLINE_REVIEW_RESPONSE_INVALID"
    // when the answer holds no results list.
    QCoro::Task<std::vector<OfflineReviewSubmissionResult>> submitReviews(std::vector<nlohmann::ordered_json> changes,
                                                                          std::optional<std::string> employeeId);

    // The answer's "data" → results; the same checks as submitReviews.
    static std::vector<OfflineReviewSubmissionResult> readResults(const nlohmann::json& data);

private:
    std::shared_ptr<HttpOfflineExchangeClient> client_;
};

}  // namespace norvek::offline
