#include "shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& lockPath) : m_path(lockPath), m_lock(lockPath) {
    // A running copy holds its lock for as long as it lives, so age alone never makes it stale;
    // only a lock whose process is gone is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::Result SingleInstance::Acquire() {
    if (m_lock.isLocked()) return Result::Acquired;
    if (m_lock.tryLock(0)) return Result::Acquired;
    if (m_lock.error() == QLockFile::LockFailedError) {
        // tryLock has already cleared a lock left by a dead process; one more attempt covers
        // the case where it vanished between the check and the removal.
        if (m_lock.removeStaleLockFile() && m_lock.tryLock(0)) return Result::Acquired;
        return Result::AlreadyRunning;
    }
    return Result::Unavailable;
}

QString SingleInstance::DefaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("tavren-runes-suite.lock"));
}
