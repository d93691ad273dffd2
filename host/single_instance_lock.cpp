#include "host/single_instance_lock.h"

#include <QDir>

namespace norvek::host {

SingleInstanceLock::SingleInstanceLock(const QString& folder)
    : folder_(folder), path_(QDir(folder).filePath(QString::fromLatin1(kFileName))) {}

bool SingleInstanceLock::acquire() {
    if (isHeld()) return true;
    if (!QDir().mkpath(folder_)) return false;
    lock_ = std::make_unique<QLockFile>(path_);
    // Held for the whole run, so age says nothing: only a dead owner makes it stale.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

bool SingleInstanceLock::isHeld() const { return lock_ && lock_->isLocked(); }

}  // namespace norvek::host
