#pragma once

#include "core/common/clock.h"
#include "core/storage/secure_key_value_store.h"

#include <chrono>
#include <functional>

namespace norvek::core {

// The one gateway to the secure store. Every operation of the process, across all instances,
// joins one chain and reaches the store only after the previous one finished, or 5 seconds
// after the previous one was queued, whichever comes first; so a hanging call cannot block the
// store for good. Each caller gets its own call's result or error, unchanged.
// The chain lives on the main event loop; call from there only.
class NorvekSecureStorage {
public:
    static constexpr std::chrono::milliseconds kLinkLimit{5000};

    // The application's instance: the platform store and the system clock.
    static const NorvekSecureStorage& instance();

    NorvekSecureStorage(SecureKeyValueStore& store, Clock& clock);

    QCoro::Task<std::optional<std::string>> read(std::string key) const;
    // A nullopt value removes the key.
    QCoro::Task<void> write(std::string key, std::optional<std::string> value) const;
    QCoro::Task<void> remove(std::string key) const;
    QCoro::Task<std::map<std::string, std::string>> readAll() const;

private:
    template <typename T>
    QCoro::Task<T> queued(std::function<QCoro::Task<T>()> action) const;

    SecureKeyValueStore& store_;
    Clock& clock_;
};

}  // namespace norvek::core
