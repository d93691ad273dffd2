#include "core/storage/norvek_secure_storage.h"

#include "core/network/async_latch.h"

namespace norvek::core {
namespace {

// The completion of the last queued link, shared by every instance. It starts open.
AsyncLatch& tail() {
    static AsyncLatch latch = [] {
        AsyncLatch open;
        open.open();
        return open;
    }();
    return latch;
}

// Opens `link` at the limit, but never before the operation behind `previous` has started:
// the operation waits on `previous` first, so it is resumed first.
QCoro::Task<void> openLinkAtLimit(Clock& clock, AsyncLatch previous, AsyncLatch link) {
    co_await clock.sleep(NorvekSecureStorage::kLinkLimit);
    co_await previous;
    link.open();
}

template <typename T>
QCoro::Task<T> runAfter(AsyncLatch previous, AsyncLatch link, std::function<QCoro::Task<T>()> action) {
    co_await previous;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await action();
            link.open();
        } else {
            T result = co_await action();
            link.open();
            co_return result;
        }
    } catch (...) {
        link.open();  // a failure ends the link like a success
        throw;
    }
}

}  // namespace

const NorvekSecureStorage& NorvekSecureStorage::instance() {
    static const NorvekSecureStorage storage(SecureKeyValueStore::platformDefault(), Clock::system());
    return storage;
}

NorvekSecureStorage::NorvekSecureStorage(SecureKeyValueStore& store, Clock& clock) : store_(store), clock_(clock) {}

template <typename T>
QCoro::Task<T> NorvekSecureStorage::queued(std::function<QCoro::Task<T>()> action) const {
    const AsyncLatch previous = tail();
    const AsyncLatch link;
    tail() = link;
    // Both start now (tasks run eagerly): the operation waits for `previous`; the limit counts
    // from this moment, when the operation was queued.
    auto operation = runAfter<T>(previous, link, std::move(action));
    openLinkAtLimit(clock_, previous, link);
    return operation;
}

QCoro::Task<std::optional<std::string>> NorvekSecureStorage::read(std::string key) const {
    return queued<std::optional<std::string>>([&store = store_, key] { return store.read(key); });
}

QCoro::Task<void> NorvekSecureStorage::write(std::string key, std::optional<std::string> value) const {
    return queued<void>([&store = store_, key, value] { return store.write(key, value); });
}

QCoro::Task<void> NorvekSecureStorage::remove(std::string key) const {
    return queued<void>([&store = store_, key] { return store.remove(key); });
}

QCoro::Task<std::map<std::string, std::string>> NorvekSecureStorage::readAll() const {
    return queued<std::map<std::string, std::string>>([&store = store_] { return store.readAll(); });
}

}  // namespace norvek::core
