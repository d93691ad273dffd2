#pragma once

#include "core/common/clock.h"
#include "core/storage/norvek_secure_storage.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <optional>
#include <string>

namespace norvek::offline {

// Where manifests are kept: single keys of a secure key-value store.
class OfflineRecoveryManifestStorage {
public:
    OfflineRecoveryManifestStorage();
    virtual ~OfflineRecoveryManifestStorage() = default;
    // Unique in the process, never reused: what a store learnt about one storage never applies
    // to another that happens to live at the same address later.
    std::uint64_t identity() const { return identity_; }
    virtual QCoro::Task<std::optional<std::string>> read(std::string key) const = 0;
    virtual QCoro::Task<void> write(std::string key, std::string value) const = 0;
    virtual QCoro::Task<void> remove(std::string key) const = 0;

private:
    std::uint64_t identity_;
};

// Manifests in the secure store, so every operation joins its single queue.
class SecureOfflineRecoveryManifestStorage final : public OfflineRecoveryManifestStorage {
public:
    explicit SecureOfflineRecoveryManifestStorage(
        const core::NorvekSecureStorage& storage = core::NorvekSecureStorage::instance())
        : storage_(&storage) {}
    QCoro::Task<std::optional<std::string>> read(std::string key) const override {
        return storage_->read(std::move(key));
    }
    QCoro::Task<void> write(std::string key, std::string value) const override {
        return storage_->write(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(std::string key) const override { return storage_->remove(std::move(key)); }

private:
    const core::NorvekSecureStorage* storage_;
};

// The mark, kept outside the replica file, that a device has financial work the back office
// has not confirmed yet. One store per kind of pending work (see the k...Prefix constants).
class OfflineRecoveryManifestStore {
public:
    static constexpr const char* kOfflinePrefix = "norvek_pos_offline_recovery_manifest_";
    static constexpr const char* kLanPrefix = "norvek_pos_lan_recovery_manifest_";
    static constexpr const char* kLanCoordinatorPrefix = "norvek_pos_lan_coordinator_recovery_manifest_";

    OfflineRecoveryManifestStore(std::string keyPrefix, const OfflineRecoveryManifestStorage& storage,
                                 core::Clock& clock = core::Clock::system())
        : prefix_(std::move(keyPrefix)), storage_(&storage), clock_(&clock) {}

    // Writes the manifest, keeping the first "pendingSince" while the stored one is valid for the
    // same device and branch. FormatError "Offline recovery manifest identity is incomplete."
    // for a blank id. Every call also advances the device's pending generation.
    // A mark without evidence that this process itself wrote to the same storage, for the same
    // branch, and has not cleared since, is known to be set: it is not written again (every
    // offline commit marks, and rewriting would cost a second fsync per commit for a manifest
    // whose text would not change).
    QCoro::Task<void> markPending(std::string branchId, std::string deviceId,
                                  std::optional<nlohmann::ordered_json> evidence = std::nullopt) const;
    // True when anything is stored for the id, or when the id is blank.
    QCoro::Task<bool> hasPending(std::string deviceId) const;
    QCoro::Task<void> clear(std::string deviceId) const;
    // The manifest's evidence, none when no manifest is stored; FormatError "Offline recovery
    // evidence is missing or invalid." for a manifest without valid evidence of this device.
    QCoro::Task<std::optional<nlohmann::ordered_json>> readEvidence(std::string deviceId) const;

    // A sync round must not clear a mark that a commit set after the round counted its blocking
    // rows. The round takes the generation before it counts and clears with clearIfUnchanged:
    // the key is removed only when no markPending of this device was called since, checked
    // again when the removal's turn comes. Every operation on one manifest key waits for the
    // previous one on that key to end, with no time limit, so a later markPending always lands
    // after the removal even when the store stalls past its link limit.
    std::uint64_t pendingGeneration(const std::string& deviceId) const;
    QCoro::Task<bool> clearIfUnchanged(std::string deviceId, std::uint64_t generation) const;

    // prefix + lower-case hex SHA-256 of the trimmed id.
    std::string keyFor(const std::string& deviceId) const;

private:
    std::string prefix_;
    const OfflineRecoveryManifestStorage* storage_;
    core::Clock* clock_;
};

// Trims leading and trailing white space.
std::string trimmedOfflineId(const std::string& text);

}  // namespace norvek::offline
