#pragma once

#include "core/common/bytes.h"

#include <qcoro/qcorotask.h>

#include <span>
#include <string>

namespace norvek::offline {

inline constexpr char kOfflinePinAlgorithm[] = "pbkdf2-hmac-sha256-v1";
inline constexpr int kOfflinePinSaltLength = 16;

// The 32-byte unlock key of an offline PIN: PBKDF2-HMAC-SHA-256, 120000 iterations, over the
// UTF-8 of the PIN and the record's salt. Runs in a background worker of its own, natively when
// the self-test there allows, with the provider's PBKDF2 otherwise.
QCoro::Task<core::Bytes> deriveOfflineUnlockInWorker(std::string pin, core::Bytes salt);

// Whether a derived key matches the stored one, in time that does not depend on where they differ.
bool offlineUnlockKeyMatches(std::span<const std::uint8_t> derived, std::span<const std::uint8_t> stored);

}  // namespace norvek::offline
