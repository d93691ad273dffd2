#pragma once

#include "core/common/pos_exception.h"

#include <qcoro/qcorotask.h>

#include <map>
#include <optional>
#include <string>

namespace norvek::core {

// A failure of the platform's secure store: it refused a change, or what it holds can no
// longer be read back.
class SecureStorageException : public PosException {
public:
    using PosException::PosException;
};

// The platform's secure key-value store: text values under text keys, kept protected for the
// current user. Calls are not ordered against each other; NorvekSecureStorage orders them.
class SecureKeyValueStore {
public:
    virtual ~SecureKeyValueStore() = default;

    // The stored text, or nullopt when the key is absent.
    virtual QCoro::Task<std::optional<std::string>> read(std::string key) = 0;
    // A nullopt value removes the key.
    virtual QCoro::Task<void> write(std::string key, std::optional<std::string> value) = 0;
    virtual QCoro::Task<void> remove(std::string key) = 0;
    virtual QCoro::Task<std::map<std::string, std::string>> readAll() = 0;

    // The store of this platform in the application-support folder, made on first use.
    static SecureKeyValueStore& platformDefault();
};

}  // namespace norvek::core
