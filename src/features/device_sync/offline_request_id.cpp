#include "features/device_sync/offline_request_id.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace norvek::device_sync {

std::string nextOfflineRequestId(core::Clock& clock) {
    static std::atomic<std::uint64_t> counter{0};
    const auto number = ++counter;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(clock.now().time_since_epoch()).count();
    return "pos-" + std::to_string(micros) + "-" + std::to_string(number);
}

}  // namespace norvek::device_sync
