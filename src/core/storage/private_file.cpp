#include "core/storage/private_file.h"

#include "core/storage/secure_key_value_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace norvek::core {

void writePrivateFileAtomically(const QString& path, const QByteArray& contents) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw SecureStorageException("Secure storage could not create its folder.");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw SecureStorageException("Secure storage could not write its file.");
    }
    // Before any byte is written: the temporary file must never be readable by others.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(contents) != contents.size() || !file.commit()) {
        file.cancelWriting();
        throw SecureStorageException("Secure storage could not write its file.");
    }
}

std::optional<QByteArray> readFileIfExists(const QString& path) {
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        throw SecureStorageException("Secure storage could not read its file.");
    }
    return file.readAll();
}

}  // namespace norvek::core
