#pragma once

#include <QLockFile>
#include <QString>

// Tells whether another copy of the program already runs, with a lock file in the user's runtime
// folder. The lock of a copy that crashed is recognised as stale and taken over.
class SingleInstance {
public:
    enum class Result { Acquired, AlreadyRunning, Unavailable };

    explicit SingleInstance(const QString& lockPath = DefaultLockPath());

    // Unavailable means the lock could not be made at all (for example a folder that cannot be
    // written); the program then starts anyway rather than refusing to run.
    Result Acquire();
    QString LockPath() const { return m_path; }

    static QString DefaultLockPath();

private:
    QString m_path;
    QLockFile m_lock;
};
