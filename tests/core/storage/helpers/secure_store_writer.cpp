// A second process for the secure store tests: writes `count` entries "<prefix>_<i>" into the
// store in `folder`, starting once the file `go` exists, so that two of them write at once.
#include "core/storage/aes_gcm_key_file_protector.h"
#include "core/storage/file_secure_key_value_store.h"
#include "support/wait_for_result.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <exception>

using norvek::core::AesGcmKeyFileProtector;
using norvek::core::FileSecureKeyValueStore;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: secure_store_writer <folder> <prefix> <count> <go file>\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    const std::string prefix = arguments[2].toStdString();
    const int count = arguments[3].toInt();
    std::printf("ready\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(arguments[4])) QThread::msleep(1);

    FileSecureKeyValueStore store(
        folder.filePath(FileSecureKeyValueStore::kFileName).toStdString(),
        std::make_unique<AesGcmKeyFileProtector>(folder.filePath(FileSecureKeyValueStore::kKeyFileName).toStdString()));
    try {
        for (int i = 0; i < count; ++i) {
            const std::string key = prefix + "_" + std::to_string(i);
            norvek::testing::waitForResult(store.write(key, "value of " + key));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "secure_store_writer: %s\n", error.what());
        return 1;
    }
    return 0;
}
