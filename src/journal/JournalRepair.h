#pragma once

#include "journal/JournalEntry.h"

#include <QString>

#include <functional>

// Mending a journal file that cannot be used as it is. Nothing here ever deletes what may hold a
// reading: a damaged file is moved aside and kept, and its readable readings are carried over.
namespace journal::repair {

// Makes the files SQLite leaves beside the journal at `journalPath` (its write-ahead log and
// shared memory) writable again when an earlier session left them read-only. Only for the copy
// that holds the writer's lock: nobody else may be writing them meanwhile.
void MendLeftovers(const QString& journalPath);

// Moves the damaged journal at `journalPath` aside, with its write-ahead log, under a dated name
// beside it. That name, or empty when it cannot be moved.
QString MoveAside(const QString& journalPath);

// Reads every reading of the damaged journal at `damagedPath` that can still be read, in the
// order of their ids, past damaged stretches, and hands each to `carry` (with its id). The file is
// opened read-only, through a connection named `connectionName` for the while.
void Salvage(const QString& damagedPath, const QString& connectionName,
             const std::function<void(const JournalEntry&)>& carry);

} // namespace journal::repair
