#include "shell/SingleInstance.h"

#include "shell/FileHandover.h"
#include "shell/SafeFile.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& lockPath) : m_path(lockPath), m_lock(lockPath) {
    // A running copy holds its lock for as long as it lives, so age alone never makes it stale;
    // only a lock whose process is gone is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    m_receiver.reset();
}

SingleInstance::Result SingleInstance::Acquire() {
    if (m_lock.isLocked()) return Result::Acquired;
    // The lock reads whatever sits at its path to see whom it names: a named pipe there would
    // keep start-up waiting for good, so anything but a regular file is left alone.
    if (!SafeFile::NotARegularFile(m_path).isEmpty()) return Result::Unavailable;
    // tryLock itself clears a lock whose process is gone; a lock is never removed here, so a
    // copy that is just starting can never lose its lock to this one.
    if (m_lock.tryLock(0)) return Result::Acquired;
    if (m_lock.error() != QLockFile::LockFailedError) return Result::Unavailable;
    // Something sits at the lock path. Only a readable lock naming a running copy means one
    // runs; anything else there (a folder, an unreadable file) must not keep the program from
    // starting. A copy that has made its lock file but not yet written it gets a moment.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.getLockInfo(&pid, &host, &application)) return Result::AlreadyRunning;
    if (m_lock.tryLock(LockWriteWait)) return Result::Acquired;
    if (m_lock.error() == QLockFile::LockFailedError && m_lock.getLockInfo(&pid, &host, &application))
        return Result::AlreadyRunning;
    return Result::Unavailable;
}

QString SingleInstance::DefaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("tavren-runes-suite.lock"));
}

QString SingleInstance::HandoverPath() const {
    QString path = m_path;
    if (path.endsWith(QLatin1String(".lock"))) path.chop(5);
    return path + QStringLiteral(".socket");
}

bool SingleInstance::ListenForFiles(std::function<void(const QString& path)> arrived) {
    if (!m_lock.isLocked()) return false;
    auto receiver = std::make_unique<handover::Receiver>();
    if (!receiver->Listen(HandoverPath())) return false;
    QObject::connect(receiver.get(), &handover::Receiver::fileArrived, receiver.get(), std::move(arrived));
    m_receiver = std::move(receiver);
    return true;
}

bool SingleInstance::HandOver(const QString& path, std::chrono::milliseconds patience) const {
    return handover::Send(HandoverPath(), path, patience);
}
