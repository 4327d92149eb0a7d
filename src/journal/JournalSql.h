#pragma once

#include "journal/JournalEntry.h"

#include <QByteArray>
#include <QSqlError>
#include <QString>
#include <QVariant>

class QSqlQuery;

// What the parts of the journal file share (JournalStore, JournalSchema, JournalRepair,
// JournalBackup): how times and entries are laid out in the file's columns, and how SQLite's
// errors read. Nothing outside the journal's file code needs it.
namespace journal::sql {

// Times are stored as UTC text with milliseconds, so that ordering by the text orders by time.
constexpr auto TimeFormat = Qt::ISODateWithMs;

// SQLite's own result codes, as the driver reports them in nativeErrorCode(), sorted by what the
// journal makes of them.
bool IsDamaged(const QSqlError& error);
bool IsBusy(const QSqlError& error);
bool IsReadOnly(const QSqlError& error);
// Why a write waits, as the end of a sentence for the person.
QString WaitReason(const QSqlError& error);
// What to do about the journal file at `path` that will not open: the suite tries again by
// itself, and a backup can take its place.
QString TryTheBackup(const QString& path);

bool Exec(QSqlQuery& query, const QString& sql);
bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& values);

// The columns of a whole entry, in the order EntryFrom reads them.
QString EntryColumns();
JournalEntry EntryFrom(const QSqlQuery& query);

// Reads the details column back into `entry`. Anything missing or of the wrong type keeps the
// entry's default, so a damaged row still opens as far as it can.
void ReadDetails(const QByteArray& json, JournalEntry& entry);

// A null QString binds as SQL NULL; the columns hold text, so store an empty one instead.
QString Text(const QString& text);

} // namespace journal::sql
