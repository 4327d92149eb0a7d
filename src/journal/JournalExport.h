#pragma once

#include "journal/JournalStore.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The person's readings as files of their own: CSV for a spreadsheet, JSON with every field and
// note (which the journal can take back in), and the checked writing that puts them on disk.
namespace journal {

// One reading as a JSON object, every field and its notes included; and back. A field missing or
// of the wrong type keeps the entry's default.
QJsonObject EntryObject(const JournalEntry& entry);
JournalEntry EntryOf(const QJsonObject& object);

// The readings as CSV: UTF-8 with a byte-order mark, a header row, fields quoted where they need
// it, CRLF line ends. A cell that a spreadsheet would take for a formula gets a leading apostrophe.
QByteArray CsvOf(const QList<JournalEntry>& entries);
// The readings as a JSON document the journal can import.
QByteArray JsonOf(const QList<JournalEntry>& entries);
// The readings of such a document; false (with `problem` set) when it is not one.
bool ReadJournalJson(const QByteArray& bytes, QList<JournalEntry>& entries, QString* problem);
// Reads an export file the person chose: a regular file of bounded size. False with `problem`.
bool ReadExportFile(const QString& path, QByteArray& bytes, QString* problem);

// Writes `bytes` to `path` through a temporary file that replaces it only when complete; every
// write and the final flush are checked. Empty on success, otherwise why not (naming the file).
QString WriteFileChecked(const QString& path, const QByteArray& bytes);

} // namespace journal
