#pragma once

#include "journal/JournalIndex.h"
#include "journal/JournalStore.h"
#include "journal/WaitingWrites.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QThread;
class QWidget;

// The suite's one journal. Every finished reading is offered to it through Record(); the journal
// window reads and edits it.
//
// The file belongs to a thread of its own: the screen never waits for it. What the list shows and
// searches is held in memory (JournalIndex) and changed at once; each change goes to the file in
// order behind it, and what the file cannot take now (it is locked, the disk is full) waits and
// is tried again, every few seconds and with every new change. What still waits when the suite
// quits is kept in a side file beside the journal and written at the next start.
namespace journal {

class JournalWorker;

class ReadingJournal final : public QObject {
    Q_OBJECT
public:
    static ReadingJournal& Instance();

    // Opens the journal in the background, if it is not open yet. Cheap: nothing waits for it.
    void Start();
    // Closes the journal and keeps it in `path` from now on; an empty path goes back to the
    // default file. For tests and benchmarks.
    void UseFile(const QString& path);
    QString Path() const;
    // Closes the file, as when the program ends: what still waits goes to the side file.
    void Close();
    // How often waiting changes are tried again (5 s unless set; tests use milliseconds).
    void SetRetryInterval(int msecs);
    void RetryNow();

    // The "record new readings" setting, kept in the user's settings; on unless switched off.
    // A setting that cannot be saved holds for this session and is reported in the notice line.
    static bool IsRecording();
    static void SetRecording(bool on);

    // Keeps a finished reading; returns its id, or 0 when nothing is kept (recording is off, or
    // the journal is read-only).
    qint64 Record(const JournalEntry& entry);
    bool Remove(qint64 id);
    bool SetNotes(qint64 id, const QString& notes);

    // Readings deleted in this session, notes included, newest deletion last; Undo brings the
    // last one back, with its own id.
    bool CanUndo() const { return !m_deleted.empty(); }
    QString UndoText() const; // "Undo Delete" with what it brings back, or empty
    qint64 UndoDelete();

    enum class ExportFormat { Csv, Json };
    // Writes the readings (those in `ids`, or all when it is empty) to `path`, off the screen
    // thread; exportFinished tells how it went.
    void Export(const QString& path, ExportFormat format, const QList<qint64>& ids = {});
    // Adds the readings of a JSON export whose ids the journal does not have; importFinished.
    void Import(const QString& path);
    // A complete copy of the journal at `path`; backUpFinished.
    void BackUp(const QString& path);

    // The list and its search: nullptr until the journal has been read.
    const JournalIndex* Index() const { return m_index.get(); }
    // The whole entry, when it is at hand; otherwise nothing, and it is fetched (entryArrived).
    std::optional<JournalEntry> Entry(qint64 id);

    JournalStore::Access Access() const { return m_access; }
    bool IsWritable() const { return m_access == JournalStore::Access::Writable || m_secondCopy; }
    bool NotesEditable() const { return m_access == JournalStore::Access::Writable; }
    // The store's problem, empty when none.
    QString Problem() const { return m_problem; }
    // Changes that wait for the file, and why.
    int WaitingReadings() const;
    int WaitingNotes() const;
    int WaitingCount() const { return int(m_waiting.size()); }
    QString WaitReason() const { return m_waitReason; }
    // One or two sentences on the state of the journal for the person; empty when all is well.
    QString StatusText() const;

    // Before the suite quits: one last try, then what still waits goes into a side file beside
    // the journal. Empty when nothing is left waiting; otherwise why the side file failed.
    QString ParkWaiting();
    // The person chose to quit without what waits.
    void DropWaiting();

Q_SIGNALS:
    // Entries were added, removed or read again: lists read the index again.
    void entriesChanged();
    // The state of the file or of the waiting changes changed.
    void statusChanged();
    void entryArrived(qint64 id);
    // A deleted reading came back by Undo, wherever Undo was pressed.
    void broughtBack(qint64 id);
    // `problem` is empty on success.
    void exportFinished(const QString& path, int count, const QString& problem);
    void importFinished(const QString& path, int added, int present, const QString& problem);
    void backUpFinished(const QString& path, const QString& problem);

private:
    ReadingJournal() = default;
    friend class JournalWorker;
    void Send(WaitingWrite write);
    void Overlay(const WaitingWrite& write);
    void Written(const QList<qint64>& writeIds);
    void Refused(const QList<qint64>& writeIds, const QString& problem);
    void IndexRead(std::shared_ptr<JournalIndex> index);
    void StateChanged(JournalStore::Access access, bool secondCopy, const QString& problem, const QString& waitReason);
    void EntryRead(qint64 id, std::optional<JournalEntry> entry);
    void Recovered(int count, const QString& aside);
    void UpdateNotice();
    void StopWorker();

    // The journal's thread and its worker (JournalWorker.h), one pair for each file opened.
    QThread* m_thread = nullptr;
    JournalWorker* m_worker = nullptr;
    // Counts the workers: what a worker posts counts only while it is the journal's worker.
    int m_generation = 0;
    QString m_path;
    int m_retryMs = 5000;
    std::unique_ptr<JournalIndex> m_index;
    std::vector<WaitingWrite> m_waiting;
    QHash<qint64, JournalEntry> m_entries;
    std::vector<JournalEntry> m_deleted;
    JournalStore::Access m_access = JournalStore::Access::Closed;
    bool m_secondCopy = false;
    QString m_problem;
    QString m_waitReason;
    // Writes that are merely on their way are not worth a notice; only when they take longer than
    // a moment does the strip say that they wait.
    QTimer* m_slowWrites = nullptr;
    bool m_writesAreSlow = false;
};

// While one of these lives, nothing is recorded: a reading shown again from the journal is not
// a new reading.
class NotRecording {
public:
    NotRecording();
    ~NotRecording();
    NotRecording(const NotRecording&) = delete;
    NotRecording& operator=(const NotRecording&) = delete;
};

// Shorthand for ReadingJournal::Instance().Record(entry).
qint64 Record(const JournalEntry& entry);

} // namespace journal
