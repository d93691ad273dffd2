#include "core/storage/private_file.h"

#include "core/storage/secure_key_value_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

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

namespace {

std::filesystem::path fileSystemPath(const QString& path) {
    const QByteArray utf8 = path.toUtf8();
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size())));
}

}  // namespace

bool createPrivateFileExclusively(const QString& path, const QByteArray& contents) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) throw SecureStorageException("Secure storage could not create its folder.");
    const auto failed = [] { return SecureStorageException("Secure storage could not write its file."); };
    // Written in full under a temporary name, then linked to its name: a link never replaces
    // a file, so the name holds either nothing or the complete contents of whoever came first.
    QTemporaryFile temporary(QDir(folder).filePath(QFileInfo(path).fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open() || !temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        temporary.write(contents) != contents.size() || !temporary.flush()) {
        throw failed();
    }
    std::error_code error;
    std::filesystem::create_hard_link(fileSystemPath(temporary.fileName()), fileSystemPath(path), error);
    if (!error) return true;
    if (error == std::errc::file_exists) return false;
    // A file system without links: exclusive creation still lets only one writer win.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (file.exists()) return false;
        throw failed();
    }
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(contents) != contents.size() || !file.flush()) {
        throw failed();
    }
    return true;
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
