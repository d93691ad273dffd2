#include "core/observability/pos_client_error_event.h"

#include "core/common/pos_exception.h"

#include <regex>
#include <set>

namespace norvek::core {
namespace {

constexpr char kInvalid[] = "POS client error event is invalid.";

const std::regex& releasePattern() {
    static const std::regex pattern(R"(^(?:unversioned|\d+\.\d+\.\d+(?:-[0-9A-Za-z.-]{1,48})?)$)");
    return pattern;
}

const std::regex& errorTypePattern() {
    static const std::regex pattern(R"(^[A-Za-z_$][A-Za-z0-9_.$]{0,79}$)");
    return pattern;
}

const std::regex& eventIdPattern() {
    static const std::regex pattern("^[a-f0-9]{64}$");
    return pattern;
}

bool matches(std::string_view text, const std::regex& pattern) {
    return std::regex_match(text.begin(), text.end(), pattern);
}

template <class Json>
const std::string& text(const Json& json, const char* name) {
    const auto& value = json.at(name);
    if (!value.is_string()) throw FormatError(kInvalid);
    return value.template get_ref<const std::string&>();
}

template <class Json>
PosClientErrorEvent read(const Json& json) {
    static const std::set<std::string> kKeys = {"contractVersion", "eventId",     "signal",    "errorType",
                                                "releaseVersion",  "environment", "occurredAt"};
    if (!json.is_object() || json.size() != kKeys.size()) throw FormatError(kInvalid);
    for (const auto& [name, value] : json.items()) {
        if (!kKeys.count(name)) throw FormatError(kInvalid);
    }
    const auto& version = json.at("contractVersion");
    if (!version.is_number() || version.template get<double>() != 1.0) throw FormatError(kInvalid);
    PosClientErrorEvent event;
    event.eventId = text(json, "eventId");
    if (!matches(event.eventId, eventIdPattern())) throw FormatError(kInvalid);
    event.signal = text(json, "signal");
    if (!isPosClientErrorSignal(event.signal)) throw FormatError(kInvalid);
    event.errorType = text(json, "errorType");
    if (!matchesPosClientErrorTypePattern(event.errorType)) throw FormatError(kInvalid);
    event.releaseVersion = text(json, "releaseVersion");
    if (!matchesPosClientReleasePattern(event.releaseVersion)) throw FormatError(kInvalid);
    event.environment = text(json, "environment");
    if (event.environment != "development" && event.environment != "beta" && event.environment != "production") {
        throw FormatError(kInvalid);
    }
    const auto occurredAt = parseIsoInstant(text(json, "occurredAt"));
    if (!occurredAt) throw FormatError(kInvalid);
    event.occurredAt = *occurredAt;
    return event;
}

}  // namespace

bool isPosClientErrorSignal(std::string_view signal) {
    return signal == kPosFrameworkErrorSignal || signal == kPosPlatformErrorSignal ||
           signal == kPosOrderIdentityAllocationErrorSignal || signal == kPosUnclassifiedErrorSignal;
}

bool matchesPosClientErrorTypePattern(std::string_view type) { return matches(type, errorTypePattern()); }

bool matchesPosClientReleasePattern(std::string_view release) { return matches(release, releasePattern()); }

PosClientErrorEvent PosClientErrorEvent::fromJson(const nlohmann::json& json) { return read(json); }

PosClientErrorEvent PosClientErrorEvent::fromJson(const nlohmann::ordered_json& json) { return read(json); }

nlohmann::ordered_json PosClientErrorEvent::toJson() const {
    nlohmann::ordered_json json;
    json["contractVersion"] = 1;
    json["eventId"] = eventId;
    json["signal"] = signal;
    json["errorType"] = errorType;
    json["releaseVersion"] = releaseVersion;
    json["environment"] = environment;
    json["occurredAt"] = isoUtcInstantText(occurredAt);
    return json;
}

}  // namespace norvek::core
