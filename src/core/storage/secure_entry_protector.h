#pragma once

#include "core/common/bytes.h"

#include <memory>
#include <string_view>

namespace norvek::core {

// Seals one stored entry for the current user. `context` (the entry's key) is bound to the
// sealed bytes, so an entry moved under another key no longer opens.
class SecureEntryProtector {
public:
    virtual ~SecureEntryProtector() = default;
    virtual Bytes seal(std::string_view context, std::string_view plain) = 0;
    // Throws SecureStorageException when the bytes do not open under this user and context.
    virtual std::string open(std::string_view context, const Bytes& sealed) = 0;
    // Whether the next seal would have to make a new key: the store refuses that while it
    // holds entries sealed under the key that went missing.
    virtual bool needsNewKey() { return false; }

    // The operating system's protection where there is one; otherwise AES-256-GCM under a key
    // file beside the store.
    static std::unique_ptr<SecureEntryProtector> platformDefault(const std::string& folder);
};

}  // namespace norvek::core
