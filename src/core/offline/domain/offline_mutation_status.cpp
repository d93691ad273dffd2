#include "core/offline/domain/offline_mutation_status.h"

#include <array>
#include <utility>

namespace norvek::offline {
namespace {

constexpr std::array<std::pair<OfflineMutationStatus, std::string_view>, 9> kStatuses{{
    {OfflineMutationStatus::pending, "pending"},
    {OfflineMutationStatus::sending, "sending"},
    {OfflineMutationStatus::applied, "applied"},
    {OfflineMutationStatus::replayed, "replayed"},
    {OfflineMutationStatus::conflict, "conflict"},
    {OfflineMutationStatus::reviewRequired, "reviewRequired"},
    {OfflineMutationStatus::rejected, "rejected"},
    {OfflineMutationStatus::retry, "retry"},
    {OfflineMutationStatus::resolved, "resolved"},
}};

}  // namespace

std::string_view offlineMutationStatusName(OfflineMutationStatus status) {
    for (const auto& [member, name] : kStatuses) {
        if (member == status) return name;
    }
    throw OfflineStateError("No element");
}

std::string offlineMutationStatusText(OfflineMutationStatus status) {
    return "OfflineMutationStatus." + std::string(offlineMutationStatusName(status));
}

OfflineMutationStatus offlineMutationStatusNamed(std::string_view name) {
    for (const auto& [member, memberName] : kStatuses) {
        if (memberName == name) return member;
    }
    throw OfflineStateError("No element");
}

}  // namespace norvek::offline
