#pragma once

#include <QSqlDatabase>
#include <QString>

// A complete copy of the journal in a file the person chose, taken while the journal stays open.
namespace journal::backup {

// Why `target` cannot take a copy of the journal at `journalPath` (it is a folder, or the journal
// itself); empty when it can.
QString RefuseTarget(const QString& journalPath, const QString& target);

// Writes a complete, consistent copy of the journal open in `db` to `target`: through a fresh file
// beside it, checked as a journal (through a connection named `checkConnection` for the while) and
// only then renamed into place. Empty on success, otherwise why not, for the person.
QString WriteCopy(QSqlDatabase db, const QString& target, const QString& checkConnection);

} // namespace journal::backup
