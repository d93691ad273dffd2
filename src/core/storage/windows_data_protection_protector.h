#pragma once

#ifdef _WIN32

#include "core/storage/secure_entry_protector.h"

namespace norvek::core {

// Entries sealed for the current Windows user by the data protection interface, with the
// entry's key as the extra entropy.
class WindowsDataProtectionProtector final : public SecureEntryProtector {
public:
    Bytes seal(std::string_view context, std::string_view plain) override;
    std::string open(std::string_view context, const Bytes& sealed) override;
};

}  // namespace norvek::core

#endif
