#pragma once

#include "core/common/clock.h"

#include <string>

namespace norvek::device_sync {

// A new request id of an offline exchange: "pos-", the UTC time in microseconds since the
// epoch, "-", and a counter of this process raised before each use, so no two ids repeat.
std::string nextOfflineRequestId(core::Clock& clock = core::Clock::system());

}  // namespace norvek::device_sync
