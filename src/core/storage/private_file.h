#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace norvek::core {

// Replaces the file as a whole through a temporary file and a rename, readable and writable
// by the owner only. Creates the folder when needed. Throws SecureStorageException.
void writePrivateFileAtomically(const QString& path, const QByteArray& contents);

// Creates the file with these contents, owner-only, only when it does not exist yet: the whole
// contents appear at once. False when the file already existed (another writer came first).
// Throws SecureStorageException for any other failure.
bool createPrivateFileExclusively(const QString& path, const QByteArray& contents);

// The file's bytes, or nullopt when it does not exist. Throws SecureStorageException when it
// exists but cannot be read.
std::optional<QByteArray> readFileIfExists(const QString& path);

}  // namespace norvek::core
