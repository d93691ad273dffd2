#include "core/observability/pos_client_error_event.h"

#include "core/common/pos_exception.h"

#include <algorithm>
#include <set>

namespace norvek::core {
namespace {

constexpr char kInvalid[] = "POS client error event is invalid.";

// Plain scans, no regular expressions: these texts come back from stored files, and a regex
// match recurses once per character.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One or more digits from `at`; false when there is none.
bool skipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at > start;
}

// "unversioned", or major.minor.patch with an optional "-" suffix of 1 to 48 characters from
// [0-9A-Za-z.-].
bool isReleaseText(std::string_view text) {
    if (text == "unversioned") return true;
    std::size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0 && (at >= text.size() || text[at++] != '.')) return false;
        if (!skipDigits(text, at)) return false;
    }
    if (at == text.size()) return true;
    if (text[at++] != '-') return false;
    const std::string_view suffix = text.substr(at);
    if (suffix.empty() || suffix.size() > 48) return false;
    return std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return isDigit(c) || isLetter(c) || c == '.' || c == '-'; });
}

// A letter, "_" or "$", then up to 79 of letters, digits, "_", "." and "$".
bool isErrorTypeText(std::string_view text) {
    if (text.empty() || text.size() > 80) return false;
    if (!isLetter(text[0]) && text[0] != '_' && text[0] != '$') return false;
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '.' || c == '$'; });
}

// 64 lower-case hexadecimal digits.
bool isEventIdText(std::string_view text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); });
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
    if (!isEventIdText(event.eventId)) throw FormatError(kInvalid);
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

bool matchesPosClientErrorTypePattern(std::string_view type) { return isErrorTypeText(type); }

bool matchesPosClientReleasePattern(std::string_view release) { return isReleaseText(release); }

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
