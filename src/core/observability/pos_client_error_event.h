#pragma once

#include "core/observability/iso_instant.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace norvek::core {

// The signal of failures of the screen framework (building, laying out, painting), as agreed
// with the back office's telemetry contract.
inline constexpr char kPosFrameworkErrorSignal[] = "ui_framework_error";
inline constexpr char kPosPlatformErrorSignal[] = "platform_error";
inline constexpr char kPosOrderIdentityAllocationErrorSignal[] = "order_identity_allocation_error";
inline constexpr char kPosUnclassifiedErrorSignal[] = "unclassified_error";

// A fixed-shape report of an unexpected error: which kind of failure, the error's type name,
// the release, the environment, when, and a random id. Never a message, stack or business data.
struct PosClientErrorEvent {
    int contractVersion = 1;
    std::string eventId;
    std::string signal;
    std::string errorType;
    std::string releaseVersion;
    std::string environment;
    IsoInstant occurredAt;

    // Throws FormatError("POS client error event is invalid.") unless the object is exactly the
    // contract's seven members with valid values.
    static PosClientErrorEvent fromJson(const nlohmann::json& json);
    static PosClientErrorEvent fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const PosClientErrorEvent&) const = default;
};

bool isPosClientErrorSignal(std::string_view signal);           // the four accepted signals
bool matchesPosClientErrorTypePattern(std::string_view type);   // ^[A-Za-z_$][A-Za-z0-9_.$]{0,79}$
bool matchesPosClientReleasePattern(std::string_view release);  // unversioned or x.y.z[-suffix]

}  // namespace norvek::core
