#include "core/offline/storage/offline_recovery_manifest_store.h"

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"
#include "core/network/async_latch.h"
#include "core/offline/domain/offline_instant.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <map>

namespace norvek::offline {
namespace {

// Process-wide, per manifest key: how often a device was marked. Only compared in-process.
std::map<std::string, std::uint64_t>& generations() {
    static std::map<std::string, std::uint64_t> values;
    return values;
}

// Process-wide, per manifest key: the mark this process wrote without evidence and has not
// cleared since, with the storage and branch it was written for.
struct KnownMark {
    std::uint64_t storage = 0;
    std::string branch;
};
std::map<std::string, KnownMark>& knownMarks() {
    static std::map<std::string, KnownMark> values;
    return values;
}

// Process-wide, per manifest key: how often a mark was cleared. A write that started before a
// clear must not teach anyone that the mark is set.
std::map<std::string, std::uint64_t>& clears() {
    static std::map<std::string, std::uint64_t> values;
    return values;
}

void forgetMark(const std::string& key) {
    knownMarks().erase(key);
    ++clears()[key];
}

std::uint64_t nextStorageIdentity() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Process-wide, per manifest key: the completion of the last operation queued on the key.
std::map<std::string, core::AsyncLatch>& keyTails() {
    static std::map<std::string, core::AsyncLatch> tails;
    return tails;
}

// One operation's place in its key's order, taken when it is constructed. The secure store's
// chain lets an operation start 5 s after a stalled one was queued; on a manifest key that
// would let a later mark land before an earlier removal and be lost, so here the next
// operation waits for the previous one to end, however long that takes.
class KeyTurn {
public:
    explicit KeyTurn(const std::string& key) {
        auto& tails = keyTails();
        if (const auto found = tails.find(key); found != tails.end()) {
            previous_ = found->second;
        } else {
            previous_.open();
        }
        tails.insert_or_assign(key, done_);
    }
    KeyTurn(const KeyTurn&) = delete;
    KeyTurn& operator=(const KeyTurn&) = delete;
    ~KeyTurn() { done_.open(); }  // on failure too: the next operation still runs

    const core::AsyncLatch& previous() const { return previous_; }

private:
    core::AsyncLatch previous_;
    core::AsyncLatch done_;
};

bool isDateTime(const std::string& text) {
    return QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs).isValid();
}

}  // namespace

OfflineRecoveryManifestStorage::OfflineRecoveryManifestStorage() : identity_(nextStorageIdentity()) {}

std::string trimmedOfflineId(const std::string& text) {
    const auto blank = [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string OfflineRecoveryManifestStore::keyFor(const std::string& deviceId) const {
    return prefix_ + core::hexLower(core::sha256(core::bytesOf(trimmedOfflineId(deviceId))));
}

std::uint64_t OfflineRecoveryManifestStore::pendingGeneration(const std::string& deviceId) const {
    return generations()[keyFor(deviceId)];
}

QCoro::Task<void> OfflineRecoveryManifestStore::markPending(std::string branchId, std::string deviceId,
                                                            std::optional<nlohmann::ordered_json> evidence) const {
    const std::string branch = trimmedOfflineId(branchId);
    const std::string device = trimmedOfflineId(deviceId);
    if (branch.empty() || device.empty()) throw core::FormatError("Offline recovery manifest identity is incomplete.");
    const std::string key = keyFor(device);
    ++generations()[key];  // before anything is queued: a round's clear that follows must fail
    if (!evidence) {
        const auto known = knownMarks().find(key);
        if (known != knownMarks().end() && known->second.storage == storage_->identity() &&
            known->second.branch == branch) {
            co_return;
        }
    }
    const auto clearsBefore = clears()[key];
    const KeyTurn turn(key);
    co_await turn.previous();

    std::optional<std::string> pendingSince;
    try {
        const auto stored = co_await storage_->read(key);
        if (stored) {
            const auto json = nlohmann::json::parse(*stored, nullptr, false);
            if (json.is_object() && json.value("contractVersion", nlohmann::json()) == 1 &&
                json.value("deviceId", nlohmann::json()) == device &&
                json.value("branchId", nlohmann::json()) == branch) {
                const auto since = json.find("pendingSince");
                if (since != json.end() && since->is_string() && isDateTime(since->get<std::string>())) {
                    pendingSince = since->get<std::string>();
                }
            }
        }
    } catch (...) {
        // An unreadable earlier manifest only loses its start time.
    }
    if (!pendingSince) pendingSince = offlineInstantText(offlineInstantOf(clock_->now()));

    nlohmann::ordered_json manifest = nlohmann::ordered_json::object();
    manifest["contractVersion"] = 1;
    manifest["deviceId"] = device;
    manifest["branchId"] = branch;
    manifest["pendingSince"] = *pendingSince;
    if (evidence) manifest["evidence"] = *evidence;
    co_await storage_->write(key, manifest.dump());
    ++generations()[key];
    if (evidence || clears()[key] != clearsBefore) {
        knownMarks().erase(key);  // the next plain mark must drop the evidence again
    } else {
        knownMarks()[key] = {storage_->identity(), branch};
    }
}

QCoro::Task<bool> OfflineRecoveryManifestStore::hasPending(std::string deviceId) const {
    const std::string device = trimmedOfflineId(deviceId);
    if (device.empty()) co_return true;
    const std::string key = keyFor(device);
    const KeyTurn turn(key);
    co_await turn.previous();
    const auto stored = co_await storage_->read(key);
    co_return stored.has_value();
}

QCoro::Task<void> OfflineRecoveryManifestStore::clear(std::string deviceId) const {
    const std::string device = trimmedOfflineId(deviceId);
    if (device.empty()) co_return;
    const std::string key = keyFor(device);
    forgetMark(key);
    const KeyTurn turn(key);
    co_await turn.previous();
    co_await storage_->remove(key);
}

QCoro::Task<bool> OfflineRecoveryManifestStore::clearIfUnchanged(std::string deviceId, std::uint64_t generation) const {
    const std::string device = trimmedOfflineId(deviceId);
    if (device.empty()) co_return false;
    if (pendingGeneration(device) != generation) co_return false;
    const std::string key = keyFor(device);
    const KeyTurn turn(key);
    co_await turn.previous();
    // A mark called while this waited for its turn comes after it and would write the manifest
    // again; keeping it spares the device a moment without a mark.
    if (pendingGeneration(device) != generation) co_return false;
    forgetMark(key);
    co_await storage_->remove(key);
    co_return true;
}

QCoro::Task<std::optional<nlohmann::ordered_json>> OfflineRecoveryManifestStore::readEvidence(
    std::string deviceId) const {
    const std::string key = keyFor(deviceId);
    const KeyTurn turn(key);
    co_await turn.previous();
    const auto stored = co_await storage_->read(key);
    if (!stored) co_return std::nullopt;
    const auto json = nlohmann::ordered_json::parse(*stored);  // a parser error reaches the caller
    if (!json.is_object()) throw core::FormatError("Offline recovery evidence is missing or invalid.");
    const auto device = json.find("deviceId");
    const auto evidence = json.find("evidence");
    if (device == json.end() || *device != nlohmann::ordered_json(deviceId) || evidence == json.end() ||
        !evidence->is_object()) {
        throw core::FormatError("Offline recovery evidence is missing or invalid.");
    }
    co_return *evidence;
}

}  // namespace norvek::offline
