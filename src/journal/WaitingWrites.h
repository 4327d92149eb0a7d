#pragma once

#include "journal/JournalStore.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// Changes to the journal that could not be written yet: they wait, in the order they were made,
// and are tried again until the file takes them. Each carries an id of its own, so a change that
// is written twice (retried after a failure that had in fact written it, or read back from a side
// file) changes nothing the second time.
namespace journal {

struct WaitingWrite {
    enum class Kind { Add, Notes, Remove };
    Kind kind = Kind::Add;
    qint64 writeId = 0;
    qint64 entryId = 0;
    JournalEntry entry; // Add: the whole reading
    QString notes;      // Notes
    QDateTime at;       // Notes: when the person changed them
};

// A fresh id for an entry or a write: the time in milliseconds with random low bits, never the
// same twice in one process and practically never across copies; roughly in time order.
qint64 NewJournalId();

// What waits when the suite quits is kept in a small side file beside the journal and written
// into it at the next start. Names: "<journal>.waiting-<id>.json".
QStringList SideFiles(const QString& journalPath);
// Writes `writes` to a new side file; empty on success, otherwise the reason.
QString WriteSideFile(const QString& journalPath, const std::vector<WaitingWrite>& writes, QString* written = nullptr);
// Reads a side file; false when it cannot be read or is not one.
bool ReadSideFile(const QString& path, std::vector<WaitingWrite>& writes);

} // namespace journal
