#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace norvek::host {

// One terminal process per application data folder: two would both write the secure store,
// the offline replica and the queued sales there. Held until the object goes; a lock left by a
// process that has died is taken over.
class SingleInstanceLock {
public:
    static constexpr const char* kFileName = "pos.lock";

    explicit SingleInstanceLock(const QString& folder);
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the folder; false when another live process does or
    // the folder cannot be made.
    bool acquire();
    bool isHeld() const;
    const QString& lockFilePath() const { return path_; }

private:
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace norvek::host
