/*
 * Keeps the screen thread's view of the journal: the list index, a cache of entries read, and the
 * writes not yet confirmed, while a JournalWorker on its own thread does all file work through
 * queued calls. Each change (Record, Remove, SetNotes, UndoDelete) becomes a WaitingWrite that
 * Overlay lays over the list at once, that waits in m_waiting and that is queued to the worker.
 * The worker answers through Written, Refused, IndexRead, StateChanged, EntryRead and Recovered,
 * which drop confirmed writes, refresh the cache and update the notices. m_generation rises with
 * each worker started or stopped. Close and ParkWaiting block until the worker has parked what
 * waits.
 */
#include "journal/ReadingJournal.h"

#include "journal/JournalWorker.h"
#include "journal/KeptPrograms.h"
#include "shell/AppSettings.h"
#include "shell/Notices.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace journal {

namespace {
// The number of NotRecording guards alive; Record keeps nothing while it is above zero.
int suppressed = 0;

const QString JournalNotice = QStringLiteral("journal");
const QString RecoveredNotice = QStringLiteral("journal-recovered");
const QString NotKeptNotice = QStringLiteral("journal-not-kept");

// Counted(1, "1 reading", "readings") gives "1 reading"; Counted(3, ...) gives "3 readings".
QString Counted(int count, const char* one, const char* many) {
    return count == 1 ? QString::fromLatin1(one) : QStringLiteral("%1 %2").arg(count).arg(QLatin1String(many));
}

// The summary is cut to 300 characters, and `waiting` marks a row the file does not have yet.
IndexedRow RowOf(const JournalEntry& entry, bool waiting) {
    IndexedRow row;
    row.id = entry.id;
    row.msecs = entry.time.toMSecsSinceEpoch();
    row.program = int(entry.program);
    row.name = entry.name;
    row.summary = entry.Summary().left(300);
    row.waiting = waiting;
    return row;
}
} // namespace

ReadingJournal& ReadingJournal::Instance() {
    // Never destroyed: the file is closed when the application object goes, while Qt's SQL layer
    // is still there, rather than among the program's last static destructors.
    static ReadingJournal* const journal = [] {
        // Runs as the application object is destroyed.
        qAddPostRoutine([] { ReadingJournal::Instance().Close(); });
        return new ReadingJournal;
    }();
    return *journal;
}

void ReadingJournal::Start() {
    // Does nothing while a worker thread runs, so every command may call it first.
    if (m_thread) return;
    // The worker reads the programs' list from its thread, without a lock.
    FixKeptPrograms();
    // Raised before the worker is made, so the new worker carries the new generation.
    ++m_generation;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("journal"));
    m_worker = new JournalWorker(Path(), m_retryMs, m_generation);
    // The worker is moved before its thread starts, and Open is queued: queued calls from this
    // thread run there in the order made, so Open comes before anything queued later.
    m_worker->moveToThread(m_thread);
    m_thread->start();
    JournalWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->Open(); }, Qt::QueuedConnection);
}

QString ReadingJournal::Path() const {
    return m_path.isEmpty() ? JournalStore::DefaultPath() : m_path;
}

// The current file is closed first, with what waits parked; the new path is opened by the next
// Start.
void ReadingJournal::UseFile(const QString& path) {
    Close();
    m_path = path;
    Q_EMIT entriesChanged();
}

void ReadingJournal::StopWorker() {
    // Shutdown blocks this thread until the worker has closed the file, and the thread is waited
    // for before the worker is deleted.
    if (!m_thread) return;
    JournalWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->Shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
    ++m_generation; // what the old worker still posted is of no concern now
}

void ReadingJournal::Close() {
    // Asked even when nothing waits on this side: readings imported while the file was held wait
    // in the worker alone.
    if (m_thread) {
        QString failure;
        JournalWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker, [worker, &failure] { failure = worker->Park(); }, Qt::BlockingQueuedConnection);
    }
    StopWorker();
    m_index.reset();
    m_waiting.clear();
    m_entries.clear();
    m_deleted.clear();
    // With the access at Closed, UpdateNotice treats later writes as on their way.
    m_access = JournalStore::Access::Closed;
    m_secondCopy = false;
    m_problem.clear();
    m_waitReason.clear();
    m_writesAreSlow = false;
    if (m_slowWrites) m_slowWrites->stop();
}

void ReadingJournal::SetRetryInterval(int msecs) {
    // Kept so that a worker started later begins with this interval.
    m_retryMs = msecs;
    if (JournalWorker* worker = m_worker)
        QMetaObject::invokeMethod(
            worker, [worker, msecs] { worker->SetRetryInterval(msecs); }, Qt::QueuedConnection);
}

void ReadingJournal::RetryNow() {
    // Without a worker there is nothing to retry.
    if (JournalWorker* worker = m_worker)
        QMetaObject::invokeMethod(
            worker, [worker] { worker->Tick(); }, Qt::QueuedConnection);
}

bool ReadingJournal::IsRecording() {
    return AppSettings::Get(Setting::JournalRecording).toBool();
}

void ReadingJournal::SetRecording(bool on) {
    AppSettings::Set(Setting::JournalRecording, on);
}

void ReadingJournal::Send(WaitingWrite write) {
    // Overlay runs before the write joins m_waiting, so a note is applied to the earlier waiting
    // writes and not to itself.
    Overlay(write);
    m_waiting.push_back(write);
    // Start makes sure a worker exists before the write is queued to it.
    Start();
    JournalWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, write] { worker->Enqueue(write); }, Qt::QueuedConnection);
    UpdateNotice();
    Q_EMIT statusChanged();
}

// Shows a change in the list at once, whether or not the file has it yet.
void ReadingJournal::Overlay(const WaitingWrite& write) {
    switch (write.kind) {
    case WaitingWrite::Kind::Add:
        // The new row is marked waiting until Written confirms it.
        if (m_index) m_index->Put(RowOf(write.entry, true), SearchTextOf(write.entry));
        break;
    case WaitingWrite::Kind::Notes: {
        auto cached = m_entries.find(write.entryId);
        // The note goes onto the cached entry and onto each waiting Add of the same id; the last
        // such Add becomes the entry whose search text is rebuilt.
        JournalEntry* entry = cached != m_entries.end() ? &*cached : nullptr;
        for (WaitingWrite& waiting : m_waiting) {
            if (waiting.kind == WaitingWrite::Kind::Add && waiting.entryId == write.entryId) {
                waiting.entry.notes = write.notes;
                entry = &waiting.entry;
            }
        }
        if (entry) {
            entry->notes = write.notes;
            const IndexedRow* row = m_index ? m_index->Find(write.entryId) : nullptr;
            // The search text is rebuilt only when the index has the row.
            if (row) m_index->Put(*row, SearchTextOf(*entry));
        }
        break;
    }
    case WaitingWrite::Kind::Remove:
        m_entries.remove(write.entryId);
        if (m_index) m_index->Remove(write.entryId);
        break;
    }
}

qint64 ReadingJournal::Record(const JournalEntry& entry) {
    // Zero means not kept: a guard is alive, recording is off, or the file is read-only and not a
    // second copy.
    if (suppressed > 0 || !IsRecording()) return 0;
    if (m_access == JournalStore::Access::ReadOnly && !m_secondCopy) {
        Notices::Instance().Post(NotKeptNotice, m_problem);
        return 0;
    }
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Add;
    // One new id serves as both the write's id and the entry's id.
    write.writeId = NewJournalId();
    write.entryId = write.writeId;
    write.entry = entry;
    write.entry.id = write.entryId;
    // A uid or time already in the entry is kept; only a missing one is filled.
    if (write.entry.uid.isEmpty()) write.entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!write.entry.time.isValid()) write.entry.time = QDateTime::currentDateTime();
    Send(write);
    Q_EMIT entriesChanged();
    return write.entryId;
}

bool ReadingJournal::Remove(qint64 id) {
    if (!NotesEditable()) return false;
    // Kept whole for Undo: it is the reading at hand in the window that deletes it.
    if (std::optional<JournalEntry> entry = Entry(id)) m_deleted.push_back(*entry);
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Remove;
    write.writeId = NewJournalId();
    write.entryId = id;
    Send(write);
    Q_EMIT entriesChanged();
    return true;
}

bool ReadingJournal::SetNotes(qint64 id, const QString& notes) {
    if (!NotesEditable()) return false;
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Notes;
    write.writeId = NewJournalId();
    write.entryId = id;
    write.notes = notes;
    write.at = QDateTime::currentDateTime();
    Send(write);
    return true;
}

QString ReadingJournal::UndoText() const {
    if (m_deleted.empty()) return {};
    const JournalEntry& entry = m_deleted.back();
    return entry.name.trimmed().isEmpty()
               ? QStringLiteral("the %1 reading").arg(ProgramTitle(entry.program))
               : QStringLiteral("the %1 reading for %2").arg(ProgramTitle(entry.program), entry.name.simplified());
}

// The reading goes back under its old id, so Entry, laying the Remove and then this Add in order,
// finds it again.
qint64 ReadingJournal::UndoDelete() {
    if (m_deleted.empty() || !NotesEditable()) return 0;
    JournalEntry entry = m_deleted.back();
    m_deleted.pop_back();
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Add;
    write.writeId = NewJournalId();
    write.entryId = entry.id; // the same reading again: its id, uid, notes and their time
    write.entry = entry;
    Send(write);
    Q_EMIT broughtBack(entry.id);
    Q_EMIT entriesChanged();
    Q_EMIT statusChanged();
    return entry.id;
}

void ReadingJournal::Export(const QString& path, ExportFormat format, const QList<qint64>& ids) {
    // Each of these three commands starts the worker if needed and leaves all file work to it.
    Start();
    JournalWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, path, format, ids] { worker->Export(path, format, ids); }, Qt::QueuedConnection);
}

void ReadingJournal::Import(const QString& path) {
    Start();
    JournalWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, path] { worker->Import(path); }, Qt::QueuedConnection);
}

void ReadingJournal::BackUp(const QString& path) {
    Start();
    JournalWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, path] { worker->BackUp(path); }, Qt::QueuedConnection);
}

// An id cached and then removed and added back comes out as the last Add's entry. When neither the
// cache nor any waiting write settles the id, a read is queued, nothing is returned now, and
// entryArrived follows.
std::optional<JournalEntry> ReadingJournal::Entry(qint64 id) {
    const auto cached = m_entries.constFind(id);
    std::optional<JournalEntry> entry;
    if (cached != m_entries.constEnd()) entry = *cached;
    // The writes still on their way are laid over what was read, in the order they were made: a
    // reading deleted and brought back by Undo is there again.
    bool known = entry.has_value();
    for (const WaitingWrite& write : m_waiting) {
        if (write.entryId != id) continue;
        switch (write.kind) {
        case WaitingWrite::Kind::Add:
            entry = write.entry;
            known = true;
            break;
        case WaitingWrite::Kind::Notes:
            if (entry) entry->notes = write.notes;
            break;
        case WaitingWrite::Kind::Remove:
            entry.reset();
            known = true;
            break;
        }
    }
    if (!known) {
        Start();
        JournalWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker, [worker, id] { worker->ReadEntry(id); }, Qt::QueuedConnection);
    }
    return entry;
}

int ReadingJournal::WaitingReadings() const {
    return int(std::count_if(m_waiting.begin(), m_waiting.end(),
                             [](const WaitingWrite& w) { return w.kind == WaitingWrite::Kind::Add; }));
}

int ReadingJournal::WaitingNotes() const {
    return int(std::count_if(m_waiting.begin(), m_waiting.end(),
                             [](const WaitingWrite& w) { return w.kind == WaitingWrite::Kind::Notes; }));
}

QString ReadingJournal::StatusText() const {
    QStringList sentences;
    if (!m_problem.isEmpty()) sentences << m_problem;
    if (!m_waiting.empty()) {
        QStringList what;
        const int readings = WaitingReadings();
        const int notes = WaitingNotes();
        // Whatever is neither a reading nor a note is a deletion: 5 waiting, 2 readings and 1 note
        // leave 2 deletions.
        const int deletions = int(m_waiting.size()) - readings - notes;
        if (readings) what << Counted(readings, "1 reading", "readings");
        if (notes) what << Counted(notes, "1 note", "notes");
        if (deletions) what << Counted(deletions, "1 deletion", "deletions");
        // With 1 reading and 1 note waiting the count is 2, giving "... are waiting ... They are
        // kept ...".
        const int count = int(m_waiting.size());
        QString reason = m_waitReason;
        if (reason.isEmpty())
            reason = m_access == JournalStore::Access::Writable ? QStringLiteral("they are being written")
                                                                : QStringLiteral("the journal file is not open yet");
        sentences << QStringLiteral("%1 %2 waiting to be written to the journal: %3. %4 kept and tried again every "
                                    "few seconds.")
                         .arg(what.join(QStringLiteral(" and ")),
                              count == 1 ? QStringLiteral("is") : QStringLiteral("are"), reason,
                              count == 1 ? QStringLiteral("It is") : QStringLiteral("They are"));
    }
    return sentences.join(u' ');
}

void ReadingJournal::UpdateNotice() {
    // Writes on their normal way get no notice at first: a 1.5 second single-shot timer sets
    // m_writesAreSlow, and only if writes still wait by then does the rerun post the notice.
    const bool onTheirWay = m_waitReason.isEmpty() && m_problem.isEmpty() &&
                            (m_access == JournalStore::Access::Writable || m_access == JournalStore::Access::Closed);
    if (m_waiting.empty()) {
        m_writesAreSlow = false;
        if (m_slowWrites) m_slowWrites->stop();
    } else if (onTheirWay && !m_writesAreSlow) {
        if (!m_slowWrites) {
            m_slowWrites = new QTimer(this);
            m_slowWrites->setSingleShot(true);
            m_slowWrites->setInterval(1500);
            connect(m_slowWrites, &QTimer::timeout, this, [this] {
                m_writesAreSlow = true;
                UpdateNotice();
            });
        }
        if (!m_slowWrites->isActive()) m_slowWrites->start();
        Notices::Instance().Withdraw(JournalNotice);
        return;
    }
    if (!m_waiting.empty()) {
        QString text = StatusText();
        // The problem sentence and the space after it are cut from the front, leaving only the
        // waiting sentence for this notice.
        if (!m_problem.isEmpty()) text = text.mid(m_problem.size() + 1);
        Notices::Instance().Post(JournalNotice, text);
    } else if (m_access == JournalStore::Access::Busy) {
        Notices::Instance().Post(JournalNotice, QStringLiteral("The journal file is in use by another program; the "
                                                               "journal shows what it last read."));
    } else {
        Notices::Instance().Withdraw(JournalNotice);
    }
}

// Each id removes at most one waiting write, and the loop breaks because erase invalidates the
// iterator. Confirmed readings move into the cache and their rows stop waiting; unknown ids change
// nothing and emit no signal.
void ReadingJournal::Written(const QList<qint64>& writeIds) {
    bool any = false;
    for (const qint64 id : writeIds) {
        for (auto w = m_waiting.begin(); w != m_waiting.end(); ++w) {
            if (w->writeId != id) continue;
            if (w->kind == WaitingWrite::Kind::Add) {
                if (m_index) m_index->SetWaiting(w->entryId, false);
                m_entries.insert(w->entryId, w->entry);
            }
            m_waiting.erase(w);
            any = true;
            break;
        }
    }
    if (!any) return;
    UpdateNotice();
    Q_EMIT statusChanged();
}

// Refused writes are dropped, and refused readings leave the list; the notice that a reading was
// not kept appears only when a reading was among them.
void ReadingJournal::Refused(const QList<qint64>& writeIds, const QString& problem) {
    int readings = 0;
    for (const qint64 id : writeIds) {
        for (auto w = m_waiting.begin(); w != m_waiting.end(); ++w) {
            if (w->writeId != id) continue;
            if (w->kind == WaitingWrite::Kind::Add) {
                ++readings;
                if (m_index) m_index->Remove(w->entryId);
            }
            m_waiting.erase(w);
            break;
        }
    }
    if (readings) Notices::Instance().Post(NotKeptNotice, problem);
    UpdateNotice();
    Q_EMIT entriesChanged();
    Q_EMIT statusChanged();
}

void ReadingJournal::IndexRead(std::shared_ptr<JournalIndex> index) {
    // The index is moved out of the shared one, and the waiting writes are laid over it again so
    // the list still shows them.
    m_index = std::make_unique<JournalIndex>(std::move(*index));
    m_entries.clear();
    for (const WaitingWrite& write : m_waiting)
        Overlay(write);
    Q_EMIT entriesChanged();
}

void ReadingJournal::StateChanged(JournalStore::Access access, bool secondCopy, const QString& problem,
                                  const QString& waitReason) {
    // The new state is always stored, and signals are sent only when something differs.
    const bool same =
        access == m_access && secondCopy == m_secondCopy && problem == m_problem && waitReason == m_waitReason;
    m_access = access;
    m_secondCopy = secondCopy;
    m_problem = problem;
    m_waitReason = waitReason;
    if (same) return;
    UpdateNotice();
    Q_EMIT statusChanged();
}

void ReadingJournal::EntryRead(qint64 id, std::optional<JournalEntry> entry) {
    if (!entry) {
        Q_EMIT entryArrived(id); // not to be had now: the window says why
        return;
    }
    // Above 500 cached entries the whole cache is emptied before the new one is added.
    if (m_entries.size() > 500) m_entries.clear();
    m_entries.insert(id, *entry);
    Q_EMIT entryArrived(id);
}

void ReadingJournal::Recovered(int count, const QString& aside) {
    // With a count of 3 the notice reads "3 readings were carried into a new journal".
    Notices::Instance().Post(RecoveredNotice,
                             QStringLiteral("The journal file was damaged: %1 carried into a new journal, and the "
                                            "damaged file was kept as %2.")
                                 .arg(Counted(count, "1 reading was", "readings were"), aside));
}

QString ReadingJournal::ParkWaiting() {
    // As in Close: the worker may hold waiting imports that this side does not count.
    if (!m_thread) return {};
    QString failure;
    JournalWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, &failure] { failure = worker->Park(); }, Qt::BlockingQueuedConnection);
    // This side forgets its waiting writes only when Park succeeds; on failure they stay and its
    // reason is returned.
    if (failure.isEmpty() && !m_waiting.empty()) {
        m_waiting.clear();
        UpdateNotice();
        Q_EMIT statusChanged();
    }
    return failure;
}

void ReadingJournal::DropWaiting() {
    // Blocking, so the worker has forgotten its queue before this side clears its own.
    if (JournalWorker* worker = m_worker)
        QMetaObject::invokeMethod(
            worker, [worker] { worker->Drop(); }, Qt::BlockingQueuedConnection);
    m_waiting.clear();
    UpdateNotice();
    Q_EMIT statusChanged();
}

// Scoped: Record keeps nothing until the guard is destroyed.
NotRecording::NotRecording() {
    ++suppressed;
}
NotRecording::~NotRecording() {
    --suppressed;
}

// Forwards to the single journal, so callers need not reach for Instance.
qint64 Record(const JournalEntry& entry) {
    return ReadingJournal::Instance().Record(entry);
}

} // namespace journal
