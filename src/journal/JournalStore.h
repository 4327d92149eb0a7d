#pragma once

#include "journal/JournalEntry.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The reading journal: every finished reading, kept in one SQLite file in the user's data folder,
// with a notes field the person can write in later.
//
// The store never stops a reading. When the file cannot be opened or written, every call simply
// reports failure and `Problem()` says in one sentence what is wrong; a file that is not a database
// at all is moved aside (never deleted) and a fresh journal started in its place.
namespace journal {

// What the journal list shows of an entry.
struct JournalRow {
    qint64 id = 0;
    QDateTime time;
    JournalProgram program = JournalProgram::RunesReading;
    QString name;
    QString summary;
};

class JournalStore {
public:
    // Opens (creating or upgrading as needed) the journal at `path`.
    explicit JournalStore(const QString& path);
    ~JournalStore();
    JournalStore(const JournalStore&) = delete;
    JournalStore& operator=(const JournalStore&) = delete;

    // Where the suite keeps its journal: a file in the user's application-data folder.
    static QString DefaultPath();

    // The schema this build writes; older files are upgraded on open.
    static constexpr int SchemaVersion = 2;

    bool IsOpen() const;
    bool IsWritable() const;
    // Empty when all is well; otherwise one sentence for the person.
    QString Problem() const;
    // Where a damaged file was moved to, if that happened on open.
    QString MovedAsidePath() const;

    // Stores a new entry and returns its id, or 0 when it could not be written.
    qint64 Add(const JournalEntry& entry);
    bool Remove(qint64 id);
    bool SetNotes(qint64 id, const QString& notes);
    std::optional<JournalEntry> Entry(qint64 id) const;

    // Entries newest first whose name, question or notes contain `filter` (ignoring case; every
    // entry when it is empty), at most `limit` of them from `offset` on.
    QList<JournalRow> Rows(const QString& filter = {}, int limit = -1, int offset = 0) const;
    int Count(const QString& filter = {}) const;

private:
    enum class Outcome { Ready, Damaged, Failed };
    bool OpenFile(bool readOnly);
    Outcome PrepareSchema();
    void CloseConnection();
    bool WriteOneRow(const QString& sql, const QVariantList& values, qint64* insertedId = nullptr);
    void Fail(const QString& problem);

    QString m_path;
    QString m_connection;
    QString m_problem;
    QString m_movedAside;
    bool m_open = false;
    bool m_writable = false;
};

} // namespace journal
