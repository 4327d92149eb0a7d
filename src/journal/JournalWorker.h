#pragma once

#include "journal/JournalStore.h"
#include "journal/ReadingJournal.h"
#include "journal/WaitingWrites.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

class QTimer;

namespace journal {

// The journal's side of its thread. ReadingJournal, on the screen thread, makes one worker for
// each file it opens, moves it to the journal's thread and from then on only queues calls to it;
// every member below runs on that thread. The worker owns the journal file there: it opens it,
// writes the changes in order, keeps what the file will not take yet and tries it again. What it
// has to say goes back to the screen thread as queued calls (Post), which count only while it is
// still the journal's worker.
class JournalWorker final : public QObject {
public:
    // `generation` tells this worker's messages from those of a worker of a file closed since.
    JournalWorker(const QString& path, int retryMs, int generation);

    // Opens the file, takes in the side files of earlier sessions and reads the list.
    void Open();
    void Enqueue(const WaitingWrite& write);
    // What waits for the file is part of an export, and what is in the file already is left out
    // of an import.
    void Export(const QString& path, ReadingJournal::ExportFormat format, const QList<qint64>& ids);
    void Import(const QString& path);
    void BackUp(const QString& path);
    void ReadEntry(qint64 id);
    void SetRetryInterval(int msecs);
    // Tries again what waits, and the file itself when it was busy or another copy's.
    void Tick();
    // One last try, then what still waits goes to a side file. Empty on success, else why not.
    QString Park();
    // Forgets what waits: the person chose to quit without it.
    void Drop();
    // Closes the file; the worker is deleted once its thread has ended.
    void Shutdown();

private:
    template <typename F> void Post(F&& call);
    void TakeSideFiles();
    void Flush();
    void PostState(const QString& reason);
    void Load();
    void Schedule();

    QString m_path;
    int m_retryMs;
    int m_generation;
    QTimer* m_timer = nullptr;
    QTimer* m_idle = nullptr;
    QString m_reason;
    std::unique_ptr<JournalStore> m_store;
    std::deque<WaitingWrite> m_queue;
    QStringList m_sideFiles;
    bool m_tookSideFiles = false;
    bool m_removed = false; // readings were deleted since the file last gave space back
};

} // namespace journal
