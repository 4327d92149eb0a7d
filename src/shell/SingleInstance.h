#pragma once

#include <QLockFile>
#include <QString>

// Tells whether another copy of the program already runs, with a lock file in the user's runtime
// folder. The lock of a copy that crashed is recognised as stale and taken over.
class SingleInstance {
public:
    enum class Result { Acquired, AlreadyRunning, Unavailable };

    explicit SingleInstance(const QString& lockPath = DefaultLockPath());

    // AlreadyRunning only when a running copy holds the lock. Unavailable means the lock could
    // not be taken for any other reason (a folder that cannot be written, something else at the
    // lock path); the program then starts anyway rather than refusing to run.
    Result Acquire();
    QString LockPath() const { return m_path; }

    static QString DefaultLockPath();

private:
    // How long a lock file with nothing readable in it may take to be written, in ms.
    static constexpr int LockWriteWait = 200;

    QString m_path;
    QLockFile m_lock;
};
