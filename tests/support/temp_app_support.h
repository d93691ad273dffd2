#pragma once

#include <QString>
#include <QTemporaryDir>

namespace norvek::testing {

// A fresh application-support folder for one test: QStandardPaths' AppDataLocation (and
// the other writable locations) point inside it until the object goes away.
class TempAppSupport {
public:
    TempAppSupport();
    ~TempAppSupport();
    TempAppSupport(const TempAppSupport&) = delete;
    TempAppSupport& operator=(const TempAppSupport&) = delete;

    QString path() const { return dir_.path(); }
    // The folder that QStandardPaths::AppDataLocation now answers.
    QString appDataPath() const;

private:
    QTemporaryDir dir_;
    QByteArray previousHome_;
    QByteArray previousDataHome_;
    QByteArray previousConfigHome_;
    QByteArray previousCacheHome_;
};

}  // namespace norvek::testing
