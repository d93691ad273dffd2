#pragma once

#include "core/common/clock.h"
#include "core/network/async_latch.h"
#include "core/storage/secure_key_value_store.h"

#include <deque>
#include <vector>

namespace norvek::core {

// A secure store held in memory, for tests and previews. Each call can be planned to wait on
// the clock, to hang until released, or to fail; calls record when they start and finish.
class MemorySecureKeyValueStore final : public SecureKeyValueStore {
public:
    enum class Operation { read, write, remove, readAll };
    struct Plan {
        std::chrono::milliseconds delay{0};
        bool hang = false;
        bool fail = false;
    };
    static constexpr const char* kFailureMessage = "The secure store refused the operation.";

    explicit MemorySecureKeyValueStore(Clock& clock = Clock::system());

    // Applies to the next call of `operation` (plans of one operation are used in order).
    void planNext(Operation operation, Plan plan);
    // Lets every hanging call go on.
    void releaseHung();

    // "read:key", "write:key", "remove:key", "readAll" in the order the calls reached the store.
    const std::vector<std::string>& started() const { return started_; }
    const std::vector<std::string>& finished() const { return finished_; }
    const std::map<std::string, std::string>& values() const { return values_; }

    QCoro::Task<std::optional<std::string>> read(std::string key) override;
    QCoro::Task<void> write(std::string key, std::optional<std::string> value) override;
    QCoro::Task<void> remove(std::string key) override;
    QCoro::Task<std::map<std::string, std::string>> readAll() override;

private:
    QCoro::Task<void> enter(Operation operation, std::string label);

    Clock& clock_;
    std::map<Operation, std::deque<Plan>> plans_;
    AsyncLatch hung_;
    std::vector<std::string> started_;
    std::vector<std::string> finished_;
    std::map<std::string, std::string> values_;
};

}  // namespace norvek::core
