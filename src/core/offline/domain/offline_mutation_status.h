#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace norvek::offline {

// The states of an outbox row; the replica stores the member's name exactly.
enum class OfflineMutationStatus {
    pending,
    sending,
    applied,
    replayed,
    conflict,
    reviewRequired,
    rejected,
    retry,
    resolved
};

// A stored value that names nothing this build knows.
class OfflineStateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

std::string_view offlineMutationStatusName(OfflineMutationStatus status);
// "OfflineMutationStatus.pending"
std::string offlineMutationStatusText(OfflineMutationStatus status);
// Case-sensitive by member name; throws OfflineStateError("No element") for anything else.
OfflineMutationStatus offlineMutationStatusNamed(std::string_view name);

}  // namespace norvek::offline
