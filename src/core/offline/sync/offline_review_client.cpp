#include "core/offline/sync/offline_review_client.h"

#include "core/offline/sync/offline_exchange_exception.h"

namespace norvek::offline {

std::vector<OfflineReviewSubmissionResult> OfflineReviewClient::readResults(const nlohmann::json& data) {
    const auto results = data.is_object() ? data.find("results") : data.end();
    if (!data.is_object() || results == data.end() || !results->is_array()) {
        throw OfflineExchangeException("Backoffice returned an invalid review response.",
                                       "OFFLINE_REVIEW_RESPONSE_INVALID", false);
    }
    std::vector<OfflineReviewSubmissionResult> out;
    for (const auto& element : *results) {
        if (!element.is_object()) continue;
        const auto id = element.find("mutationId");
        if (id == element.end() || !id->is_string()) continue;
        OfflineReviewSubmissionResult result;
        result.mutationId = id->get<std::string>();
        const auto status = element.find("status");
        result.recorded = status != element.end() && *status == "recorded";
        const auto code = element.find("errorCode");
        if (code != element.end() && code->is_string()) result.errorCode = code->get<std::string>();
        out.push_back(std::move(result));
    }
    return out;
}

QCoro::Task<std::vector<OfflineReviewSubmissionResult>> OfflineReviewClient::submitReviews(
    std::vector<nlohmann::ordered_json> changes, std::optional<std::string> employeeId) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["employeeId"] = employeeId ? nlohmann::ordered_json(*employeeId) : nlohmann::ordered_json();
    body["changes"] = nlohmann::ordered_json(std::move(changes));
    auto posting = client_->post(kReviewsPath, std::move(body));
    const nlohmann::json data = co_await std::move(posting);
    co_return readResults(data);
}

}  // namespace norvek::offline
