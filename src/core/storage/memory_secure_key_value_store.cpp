#include "core/storage/memory_secure_key_value_store.h"

namespace norvek::core {

MemorySecureKeyValueStore::MemorySecureKeyValueStore(Clock& clock) : clock_(clock) {}

void MemorySecureKeyValueStore::planNext(Operation operation, Plan plan) { plans_[operation].push_back(plan); }

void MemorySecureKeyValueStore::releaseHung() {
    const AsyncLatch released = hung_;
    hung_ = AsyncLatch();
    released.open();
}

QCoro::Task<void> MemorySecureKeyValueStore::enter(Operation operation, std::string label) {
    started_.push_back(label);
    Plan plan;
    if (auto& queue = plans_[operation]; !queue.empty()) {
        plan = queue.front();
        queue.pop_front();
    }
    if (plan.delay.count() > 0) co_await clock_.sleep(plan.delay);
    if (plan.hang) co_await AsyncLatch(hung_);
    finished_.push_back(label);
    if (plan.fail) throw SecureStorageException(kFailureMessage);
}

QCoro::Task<std::optional<std::string>> MemorySecureKeyValueStore::read(std::string key) {
    co_await enter(Operation::read, "read:" + key);
    const auto found = values_.find(key);
    co_return found == values_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

QCoro::Task<void> MemorySecureKeyValueStore::write(std::string key, std::optional<std::string> value) {
    co_await enter(Operation::write, "write:" + key);
    if (value) {
        values_[key] = *value;
    } else {
        values_.erase(key);
    }
}

QCoro::Task<void> MemorySecureKeyValueStore::remove(std::string key) {
    co_await enter(Operation::remove, "remove:" + key);
    values_.erase(key);
}

QCoro::Task<std::map<std::string, std::string>> MemorySecureKeyValueStore::readAll() {
    co_await enter(Operation::readAll, "readAll");
    co_return values_;
}

}  // namespace norvek::core
