/*
 * Take tries the QLockFile beside the journal once, without waiting, and tells holding it apart
 * from another holder or failure.
 */
#include "journal/JournalLock.h"

namespace journal {

JournalLock::JournalLock(const QString& journalPath) : m_file(journalPath + QStringLiteral(".lock")) {
    // A stale time of 0 turns off the age check, so only a lock whose owning process is gone can
    // be taken over.
    m_file.setStaleLockTime(0);
}

JournalLock::Taken JournalLock::Take() {
    if (m_file.isLocked() || m_file.tryLock(0)) return Taken::Yes;
    return m_file.error() == QLockFile::LockFailedError ? Taken::ByAnotherCopy : Taken::Impossible;
}

} // namespace journal
