#pragma once

#include <QLockFile>
#include <QString>

namespace journal {

// The writer's lock beside a journal ("<journal>.lock"): one copy of the suite writes a journal,
// whatever its runtime folder; any other shows it read-only. A copy holds the lock for as long as
// it has the journal open, so only a lock whose process is gone counts as stale.
class JournalLock {
public:
    explicit JournalLock(const QString& journalPath);
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;

    enum class Taken {
        Yes,
        ByAnotherCopy, // another running copy of the suite holds it
        Impossible,    // the lock cannot be made (the folder is not writable)
    };
    // Takes the lock, unless this object holds it already.
    Taken Take();

private:
    QLockFile m_file;
};

} // namespace journal
