#ifdef _WIN32

#include "core/storage/windows_data_protection_protector.h"

#include "core/storage/secure_key_value_store.h"

#include <windows.h>
#include <dpapi.h>

namespace norvek::core {
namespace {

DATA_BLOB blobOf(const void* data, std::size_t size) {
    return DATA_BLOB{static_cast<DWORD>(size), static_cast<BYTE*>(const_cast<void*>(data))};
}

}  // namespace

Bytes WindowsDataProtectionProtector::seal(std::string_view context, std::string_view plain) {
    DATA_BLOB in = blobOf(plain.data(), plain.size());
    DATA_BLOB entropy = blobOf(context.data(), context.size());
    DATA_BLOB out{};
    if (!CryptProtectData(&in, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        throw SecureStorageException("Secure storage could not seal an entry.");
    }
    Bytes sealed(out.pbData, out.pbData + out.cbData);
    LocalFree(out.pbData);
    return sealed;
}

std::string WindowsDataProtectionProtector::open(std::string_view context, const Bytes& sealed) {
    DATA_BLOB in = blobOf(sealed.data(), sealed.size());
    DATA_BLOB entropy = blobOf(context.data(), context.size());
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        throw SecureStorageException("A secure storage entry could not be read back.");
    }
    std::string plain(reinterpret_cast<const char*>(out.pbData), out.cbData);
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return plain;
}

}  // namespace norvek::core

#endif
