#pragma once

#include "journal/JournalEntry.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The reading journal: every finished reading, kept in one SQLite file in the user's data folder,
// with a notes field the person can write in later.
//
// The store never stops a reading. When the file cannot be opened or written, every call simply
// reports failure and `Problem()` says in one sentence what is wrong; a damaged file is moved aside
// (never deleted), its readable readings are carried into a fresh journal started in its place.
namespace journal {

// What the journal list shows of an entry.
struct JournalRow {
    qint64 id = 0;
    QDateTime time;
    JournalProgram program = JournalProgram::RunesReading;
    QString name;
    QString summary;
    bool waiting = false; // made in this session and not yet written to the file
};

// The searchable text of an entry, folded (JournalIndex.h): what its row and its details show,
// except the date, which is added in the person's own format when the journal is read.
std::string SearchTextOf(const JournalEntry& entry);

// The details column of an entry as the file stores it: the fields its program keeps, as compact
// JSON.
QString StoredDetails(const JournalEntry& entry);

class JournalIndex;
class JournalLock;
struct WaitingWrite;

// The journal file. One object owns the file's connection, on one thread; the suite keeps its
// journal on a thread of its own (ReadingJournal), so nothing here ever makes a window wait.
//
// The store opens the file and reads and writes it; its other jobs have parts of their own: the
// writer's lock (JournalLock), the file's layout and its upgrades (JournalSchema), mending a
// damaged file (JournalRepair) and copying it (JournalBackup).
class JournalStore {
public:
    // Opens (creating, upgrading or mending as needed) the journal at `path`.
    explicit JournalStore(const QString& path);
    ~JournalStore();
    JournalStore(const JournalStore&) = delete;
    JournalStore& operator=(const JournalStore&) = delete;

    // Where the suite keeps its journal: a file in the user's application-data folder.
    static QString DefaultPath();

    // The schema this build writes; older files are upgraded on open.
    static constexpr int SchemaVersion = 4;
    // What `PRAGMA application_id` says of a journal file: "TRSJ".
    static constexpr qint32 ApplicationId = 0x5452534A;

    enum class Access {
        Closed,   // not open: see Problem()
        Busy,     // another program holds the file so that not even reading is possible
        ReadOnly, // listed, but not changed: see Problem()
        Writable,
    };
    Access State() const { return m_access; }
    bool IsOpen() const { return m_access == Access::ReadOnly || m_access == Access::Writable; }
    bool IsWritable() const { return m_access == Access::Writable; }
    // True when read-only because another copy of the suite writes the journal: it may change.
    bool IsSecondCopy() const { return m_secondCopy; }
    // Empty when all is well; otherwise one sentence for the person.
    QString Problem() const { return m_problem; }
    // Where a damaged file was moved to, and how many of its readings were carried over.
    QString MovedAsidePath() const { return m_movedAside; }
    int RecoveredCount() const { return m_recovered; }

    // Closes the connection while nothing is to be done, so that another program (a backup tool)
    // may take the file for a while; the next call opens it again.
    void Release();
    // True when the last read failed because another program keeps readers out.
    bool ReadBusy() const { return m_readBusy; }
    // For a second copy: takes the writer's lock if the other copy has let it go.
    bool TakeWriterLock();
    // Tries again what failed on open: a busy file, another copy's lock that is gone by now.
    void Reopen();

    enum class Outcome {
        Written,
        Waiting, // busy, full or failing for now: try again later
        Refused, // the journal will not take it (read-only)
    };
    // Applies one change; applying the same write again changes nothing. `reason` says why it
    // waits.
    Outcome Apply(const WaitingWrite& write, QString* reason = nullptr);

    // Applies `writes` in one transaction: all are written, or none (Waiting).
    Outcome ApplyAll(const std::vector<WaitingWrite>& writes, QString* reason = nullptr);

    // Direct changes, for tools and tests: a new entry's id (0 when not written), or success.
    qint64 Add(const JournalEntry& entry);
    bool Remove(qint64 id);
    bool SetNotes(qint64 id, const QString& notes);

    std::optional<JournalEntry> Entry(qint64 id) const;
    // Entries newest first, at most `limit` of them from `offset` on.
    QList<JournalRow> Rows(int limit = -1, int offset = 0) const;
    int Count() const;

    // Every entry in full, oldest first; only those in `ids` unless it is empty. Nothing when the
    // file cannot be read now (`read` says which).
    QList<JournalEntry> Entries(const QList<qint64>& ids = {}, bool* read = nullptr) const;
    // The ids (uid) of every entry in the file.
    QSet<QString> Uids() const;
    // Writes a complete, consistent copy of the journal to `target` (through a fresh file beside
    // it, renamed into place). Empty on success, otherwise why not.
    QString BackUp(const QString& target);
    // Gives space back after deletions when much of the file is free. True when it ran.
    bool Compact(double freeShare = 0.25);

    // Reads the list and the search text of every entry into `index`. False when the file
    // cannot be read now.
    bool Load(JournalIndex& index) const;
    // True when another connection has changed the file since the last call.
    bool ChangedElsewhere();

private:
    void Open();
    bool OpenConnection(bool readOnly);
    bool PrepareSchema(bool* damaged);
    void Recover(const QString& damaged);
    void CloseConnection();
    void Scrub();
    void SetProblem(Access access, const QString& problem);

    bool Connect() const;

    QString m_path;
    mutable QString m_connection;
    QString m_problem;
    QString m_movedAside;
    int m_recovered = 0;
    Access m_access = Access::Closed;
    bool m_secondCopy = false;
    mutable bool m_connected = false;
    mutable bool m_readBusy = false;
    qint64 m_dataVersion = -1;
    std::unique_ptr<JournalLock> m_lock;
};

} // namespace journal
