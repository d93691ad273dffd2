#pragma once

#include "core/storage/secure_entry_protector.h"

#include <optional>
#include <string>

namespace norvek::core {

// AES-256-GCM under a random 32-byte key kept in a file that only the user may read (0600).
// The key is made on first seal when the file does not exist yet, created whole or not at all,
// so that of two processes racing to make it both end up with the one that won. A sealed entry
// is nonce (12) | cipher text | tag (16).
class AesGcmKeyFileProtector final : public SecureEntryProtector {
public:
    explicit AesGcmKeyFileProtector(std::string keyFilePath);

    Bytes seal(std::string_view context, std::string_view plain) override;
    std::string open(std::string_view context, const Bytes& sealed) override;
    bool needsNewKey() override;

    const std::string& keyFilePath() const { return keyFilePath_; }

private:
    const Bytes& key(bool createWhenMissing);
    std::optional<Bytes> readStoredKey() const;

    std::string keyFilePath_;
    std::optional<Bytes> key_;
};

}  // namespace norvek::core
