/*
 * Runs the journal's reads and writes away from any window. Changes wait in a queue and Flush
 * hands them to JournalStore strictly in order. Every result goes back to ReadingJournal through
 * Post, tagged with this worker's generation. A repeating timer retries while the file is busy,
 * closed, read-only or still has queued writes. A single-shot idle timer compacts and releases the
 * file after work stops. Park saves unwritten changes to a side file, and the next writable open
 * puts them at the front of the queue.
 */
#include "journal/JournalWorker.h"

#include "journal/JournalExport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <utility>
#include <vector>

namespace journal {

// Nothing is opened here; Open does that. `generation` tags every posted result, so results from a
// worker the journal has since replaced are dropped.
JournalWorker::JournalWorker(const QString& path, int retryMs, int generation)
    : m_path(path), m_retryMs(retryMs), m_generation(generation) {}

// Runs `call` on the screen thread with the journal, unless the journal has moved on to another
// worker by then.
template <typename F> void JournalWorker::Post(F&& call) {
    // Taken when the call is posted and compared when it runs, so a generation changed in between
    // discards the call.
    const int from = m_generation;
    QMetaObject::invokeMethod(
        &ReadingJournal::Instance(),
        [from, call = std::forward<F>(call)] {
            ReadingJournal& journal = ReadingJournal::Instance();
            if (from == journal.m_generation) call(journal);
        },
        Qt::QueuedConnection);
}

void JournalWorker::Open() {
    m_timer = new QTimer(this);
    // Repeats every m_retryMs while Schedule finds something that needs another try.
    m_timer->setInterval(m_retryMs);
    connect(m_timer, &QTimer::timeout, this, [this] { Tick(); });
    // Between bursts of work the file is let go, so that a backup or sync tool can take it.
    m_idle = new QTimer(this);
    m_idle->setSingleShot(true);
    m_idle->setInterval(m_retryMs);
    connect(m_idle, &QTimer::timeout, this, [this] {
        // Nothing happens if the store is gone or writes still wait, because releasing then would
        // only make the next retry reopen the file.
        if (!m_store || !m_queue.empty()) return;
        // Space freed by deletions goes back to the disk here, away from any window.
        if (m_removed) {
            m_removed = false;
            m_store->Compact();
        }
        m_store->Release();
    });
    m_store = std::make_unique<JournalStore>(m_path);
    // A non-empty path means the file was found damaged on open; the recovered count and the path
    // are reported once, here.
    if (!m_store->MovedAsidePath().isEmpty()) {
        const int count = m_store->RecoveredCount();
        const QString aside = m_store->MovedAsidePath();
        Post([count, aside](ReadingJournal& j) { j.Recovered(count, aside); });
    }
    // Side files come before Flush so that earlier sessions' writes go ahead of this session's.
    // Flush comes before Load so that the index read includes what was just written.
    TakeSideFiles();
    Flush();
    Load();
    Schedule();
}

void JournalWorker::Enqueue(const WaitingWrite& write) {
    // Notes are saved as they are typed: a newer text for the same entry replaces one that
    // still waits, rather than queueing every keystroke.
    if (write.kind == WaitingWrite::Kind::Notes && !m_queue.empty() &&
        m_queue.back().kind == WaitingWrite::Kind::Notes && m_queue.back().entryId == write.entryId) {
        // The replaced write never reaches the file, but its writeId is reported as Written so the
        // screen stops waiting on it. Only the last queued write is compared: notes for A, then B,
        // then A again leave three writes.
        const qint64 superseded = m_queue.back().writeId;
        m_queue.back() = write;
        Post([superseded](ReadingJournal& j) { j.Written({superseded}); });
    } else {
        m_queue.push_back(write);
    }
    // Writes at once if the file allows it; Schedule keeps the retry timer running for anything
    // left over.
    Flush();
    Schedule();
}

void JournalWorker::Export(const QString& path, ReadingJournal::ExportFormat format, const QList<qint64>& ids) {
    Flush();
    bool read = false;
    // When the store is not open no problem is set, so the export is built from the queued writes
    // alone.
    QList<JournalEntry> entries = m_store->IsOpen() ? m_store->Entries(ids, &read) : QList<JournalEntry>();
    QString problem;
    if (!read && m_store->IsOpen()) {
        problem = m_store->ReadBusy() ? QStringLiteral("the journal file is in use by another program")
                                      : QStringLiteral("the journal file cannot be read just now");
    }
    if (problem.isEmpty()) {
        // What waits for the file belongs to the readings as much as what is in it.
        const QSet<qint64> wanted(ids.begin(), ids.end());
        // Replays the queue in order over what was read: an Add appends its entry if wanted, Notes
        // overwrites matching entries, and Remove drops them. For example, Add 7 then Remove 7
        // leaves 7 out.
        for (const WaitingWrite& write : m_queue) {
            switch (write.kind) {
            case WaitingWrite::Kind::Add:
                if (wanted.isEmpty() || wanted.contains(write.entryId)) entries.append(write.entry);
                break;
            case WaitingWrite::Kind::Notes:
                for (JournalEntry& entry : entries) {
                    if (entry.id != write.entryId) continue;
                    entry.notes = write.notes;
                    entry.notesChanged = write.at;
                }
                break;
            case WaitingWrite::Kind::Remove:
                entries.removeIf([&write](const JournalEntry& entry) { return entry.id == write.entryId; });
                break;
            }
        }
        const QByteArray bytes = format == ReadingJournal::ExportFormat::Csv ? CsvOf(entries) : JsonOf(entries);
        problem = WriteFileChecked(path, bytes);
    } else {
        problem = QStringLiteral("The readings could not be exported: %1.").arg(problem);
    }
    // Reported even when writing the export file failed.
    const int count = int(entries.size());
    Post([path, count, problem](ReadingJournal& j) { Q_EMIT j.exportFinished(path, count, problem); });
    Schedule();
}

void JournalWorker::Import(const QString& path) {
    QByteArray bytes;
    QList<JournalEntry> entries;
    QString reason;
    const QString shown = QDir::toNativeSeparators(path);
    // A file that cannot be read or parsed is reported with 0 added and 0 present, and the reader
    // gives the reason.
    if (!ReadExportFile(path, bytes, &reason) || !ReadJournalJson(bytes, entries, &reason)) {
        const QString problem = QStringLiteral("%1 cannot be imported: %2.").arg(shown, reason);
        Post([path, problem](ReadingJournal& j) { Q_EMIT j.importFinished(path, 0, 0, problem); });
        return;
    }
    if (!m_store->IsWritable()) {
        // No full stop is added, since Problem() is already a sentence.
        const QString problem = QStringLiteral("%1 cannot be imported: %2").arg(shown, m_store->Problem());
        Post([path, problem](ReadingJournal& j) { Q_EMIT j.importFinished(path, 0, 0, problem); });
        return;
    }
    // Uids from the file plus the uids of queued Adds make up `known`, so an import repeated while
    // writes still wait adds nothing twice.
    Flush();
    QSet<QString> known = m_store->Uids();
    for (const WaitingWrite& write : m_queue) {
        if (write.kind == WaitingWrite::Kind::Add) known.insert(write.entry.uid);
    }
    std::vector<WaitingWrite> writes;
    int present = 0;
    for (JournalEntry& entry : entries) {
        // A reading from before lasting ids were kept gets one now.
        if (entry.uid.isEmpty()) entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Each new uid joins `known` too, so duplicates inside one import file also count as
        // present.
        if (known.contains(entry.uid)) {
            ++present;
            continue;
        }
        known.insert(entry.uid);
        WaitingWrite write;
        write.kind = WaitingWrite::Kind::Add;
        // Both ids are fresh, and entry.id is set to the new entryId so that the stored entry
        // matches its write.
        write.writeId = NewJournalId();
        write.entryId = NewJournalId();
        entry.id = write.entryId;
        write.entry = entry;
        writes.push_back(write);
    }
    const int added = int(writes.size());
    // ApplyAll writes all of the batch or none of it. On any other outcome the whole batch joins
    // the end of the queue, and `added` still counts it.
    if (!writes.empty() && m_store->ApplyAll(writes, &reason) != JournalStore::Outcome::Written) {
        // Kept in order with the rest, and written when the file takes them.
        m_queue.insert(m_queue.end(), writes.begin(), writes.end());
    }
    Load();
    Post([path, added, present](ReadingJournal& j) { Q_EMIT j.importFinished(path, added, present, {}); });
    Schedule();
}

void JournalWorker::BackUp(const QString& path) {
    Flush();
    // For a closed store the problem sentence itself is what backUpFinished reports.
    const QString problem = m_store->IsOpen() ? m_store->BackUp(path) : m_store->Problem();
    Post([path, problem](ReadingJournal& j) { Q_EMIT j.backUpFinished(path, problem); });
    Schedule();
}

void JournalWorker::ReadEntry(qint64 id) {
    if (!m_store) return;
    std::optional<JournalEntry> entry = m_store->Entry(id);
    Post([id, entry](ReadingJournal& j) { j.EntryRead(id, entry); });
    // A blocked read re-posts the state so the screen shows the file as busy. This also clears the
    // stored reason.
    if (m_store->ReadBusy()) PostState(QString());
    Schedule();
}

void JournalWorker::SetRetryInterval(int msecs) {
    m_retryMs = msecs;
    if (m_timer) m_timer->setInterval(msecs);
    if (m_idle) m_idle->setInterval(msecs);
}

void JournalWorker::Tick() {
    if (!m_store) return;
    const JournalStore::Access before = m_store->State();
    // TakeWriterLock is only tried for a second copy. When it succeeds, that alone makes the store
    // reopen as the writer.
    const bool transient = before == JournalStore::Access::Busy || before == JournalStore::Access::Closed ||
                           (m_store->IsSecondCopy() && m_store->TakeWriterLock());
    if (transient) {
        m_store->Reopen();
        TakeSideFiles();
        Flush();
        // If the reopen failed, the screen keeps the index it last read.
        if (m_store->IsOpen()) Load();
    } else {
        Flush();
        // A writable store changes only through this worker, so only a blocked read, or a
        // read-only file changed by another connection, calls for a reload.
        if (m_store->ReadBusy() || (!m_store->IsWritable() && m_store->ChangedElsewhere())) Load();
    }
    Schedule();
}

// Writes the whole remaining queue into one new side file. On failure it returns why, and the
// queue and older side files stay as they were. It returns empty when Flush leaves nothing.
QString JournalWorker::Park() {
    Flush();
    if (m_queue.empty()) return {};
    const std::vector<WaitingWrite> writes(m_queue.begin(), m_queue.end());
    const QString failure = WriteSideFile(m_path, writes);
    if (!failure.isEmpty()) return failure;
    // The new side file holds everything the older ones held.
    for (const QString& file : std::as_const(m_sideFiles))
        QFile::remove(file);
    m_sideFiles.clear();
    m_queue.clear();
    return {};
}

void JournalWorker::Drop() {
    // Queued writes are discarded without being written, and existing side files are left in
    // place.
    m_queue.clear();
}

void JournalWorker::Shutdown() {
    if (m_timer) m_timer->stop();
    if (m_idle) m_idle->stop();
    // Both timer callbacks also return early when m_store is null.
    m_store.reset();
}

// Side files of earlier sessions are older than anything of this one: they go first.
void JournalWorker::TakeSideFiles() {
    // Done once per worker and only when writable; a read-only start takes the side files on a
    // later Tick that reopens as writer. A side file that cannot be read is not kept in
    // m_sideFiles, so it is never deleted.
    if (!m_store->IsWritable() || m_tookSideFiles) return;
    m_tookSideFiles = true;
    std::vector<WaitingWrite> earlier;
    for (const QString& file : SideFiles(m_path)) {
        if (ReadSideFile(file, earlier)) m_sideFiles << file;
    }
    if (earlier.empty()) return;
    // Put at the front so they stay ahead of this session's writes.
    m_queue.insert(m_queue.begin(), earlier.begin(), earlier.end());
}

void JournalWorker::Flush() {
    QList<qint64> written;
    QList<qint64> refused;
    QString reason;
    while (!m_queue.empty()) {
        // The first Waiting stops the loop, so no write overtakes one still waiting. Refused
        // writes leave the queue and are reported.
        const JournalStore::Outcome outcome = m_store->Apply(m_queue.front(), &reason);
        if (outcome == JournalStore::Outcome::Waiting) break;
        (outcome == JournalStore::Outcome::Written ? written : refused) << m_queue.front().writeId;
        // Marks the file for compaction at the next idle release.
        if (m_queue.front().kind == WaitingWrite::Kind::Remove) m_removed = true;
        m_queue.pop_front();
    }
    // With the queue empty, every write from the side files has been written or refused, so the
    // files are deleted and no reason for waiting is left.
    if (m_queue.empty()) {
        reason.clear();
        for (const QString& file : std::as_const(m_sideFiles))
            QFile::remove(file);
        m_sideFiles.clear();
    }
    const QString problem = m_store->Problem();
    if (!written.isEmpty()) Post([written](ReadingJournal& j) { j.Written(written); });
    if (!refused.isEmpty()) Post([refused, problem](ReadingJournal& j) { j.Refused(refused, problem); });
    PostState(reason);
}

void JournalWorker::PostState(const QString& reason) {
    m_reason = reason;
    // A file that keeps even readers out counts as busy, whatever it was when opened.
    const JournalStore::Access access = m_store->ReadBusy() ? JournalStore::Access::Busy : m_store->State();
    const bool second = m_store->IsSecondCopy();
    const QString problem = m_store->Problem();
    Post([access, second, problem, reason](ReadingJournal& j) { j.StateChanged(access, second, problem, reason); });
}

void JournalWorker::Load() {
    auto index = std::make_shared<JournalIndex>();
    const bool read = m_store->Load(*index);
    if (read) {
        // Resets the change baseline after a good read, so changes already in the index are not
        // reported again on the next Tick.
        m_store->ChangedElsewhere();
        Post([index](ReadingJournal& j) { j.IndexRead(index); });
    }
    PostState(m_reason); // busy or not: the screen keeps what it last read
}

void JournalWorker::Schedule() {
    const JournalStore::Access access = m_store->State();
    const bool needed = !m_queue.empty() || m_store->ReadBusy() || access == JournalStore::Access::Busy ||
                        access == JournalStore::Access::Closed || access == JournalStore::Access::ReadOnly;
    // Read-only counts as needed because a second copy may later take the writer's lock. The timer
    // stops once the file is writable, readable and has nothing queued.
    if (needed && !m_timer->isActive()) m_timer->start();
    if (!needed) m_timer->stop();
    // Restarted on each call, so the release comes m_retryMs after the last burst of work.
    if (m_queue.empty() && access == JournalStore::Access::Writable) m_idle->start();
}

} // namespace journal
