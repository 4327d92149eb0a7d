#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace handover {
class Receiver;
}

// Tells whether another copy of the program already runs, with a lock file in the user's runtime
// folder. The lock of a copy that crashed is recognised as stale and taken over. The copy holding
// the lock also listens beside it for saved entries that later copies hand over to it.
class SingleInstance {
public:
    enum class Result { Acquired, AlreadyRunning, Unavailable };

    explicit SingleInstance(const QString& lockPath = DefaultLockPath());
    ~SingleInstance();

    // AlreadyRunning only when a running copy holds the lock. Unavailable means the lock could
    // not be taken for any other reason (a folder that cannot be written, something else at the
    // lock path); the program then starts anyway rather than refusing to run.
    Result Acquire();
    QString LockPath() const { return m_path; }
    // The socket beside the lock over which files are handed to the copy that holds it.
    QString HandoverPath() const;

    // Once the lock is held: reports every file a later copy hands over. False when nothing can
    // listen (the lock is not held, or the folder is open to others).
    bool ListenForFiles(std::function<void(const QString& path)> arrived);
    // For a copy that found another one running: hands `path` (absolute) to it, waiting up to
    // `patience` for it to listen. True once the running copy has taken the file.
    bool HandOver(const QString& path, std::chrono::milliseconds patience) const;

    static QString DefaultLockPath();

private:
    // How long a lock file with nothing readable in it may take to be written, in ms.
    static constexpr int LockWriteWait = 200;

    QString m_path;
    QLockFile m_lock;
    // After the lock, so that it stops listening (and takes its socket away) before the lock goes.
    std::unique_ptr<handover::Receiver> m_receiver;
};
