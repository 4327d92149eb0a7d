#pragma once

#include "journal/JournalStore.h"

#include <QObject>

#include <memory>

// The suite's one journal. Every finished reading is offered to it through Record(); the journal
// window reads and edits it. The file is opened on first use, so a start-up never waits for it.
//
// Recording is a courtesy to the person and never part of the reading: when it is switched off,
// or the file is missing, locked, read-only or damaged, Record() quietly does nothing and the
// journal window says what is wrong.
namespace journal {

class ReadingJournal final : public QObject {
    Q_OBJECT
public:
    static ReadingJournal& Instance();

    // The store, opened at JournalStore::DefaultPath() (or the file given to UseFile) on first use.
    JournalStore& Store();
    // Closes the journal and keeps it in `path` from now on; an empty path goes back to the
    // default file. For tests and benchmarks.
    void UseFile(const QString& path);
    // Closes the file (it is opened again when next needed), as when the program ends.
    void Close();

    // The "record new readings" setting, kept in the user's settings; on unless switched off.
    static bool IsRecording();
    static void SetRecording(bool on);

    // Keeps a finished reading; returns its id, or 0 when nothing was kept.
    qint64 Record(const JournalEntry& entry);
    bool Remove(qint64 id);
    bool SetNotes(qint64 id, const QString& notes);

Q_SIGNALS:
    // Something added or removed an entry; lists of entries read the store again.
    void entriesChanged();

private:
    ReadingJournal() = default;
    std::unique_ptr<JournalStore> m_store;
    QString m_path;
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
