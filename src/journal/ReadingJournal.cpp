#include "journal/ReadingJournal.h"

#include "shell/AppSettings.h"

#include <QCoreApplication>

namespace journal {

namespace {
const QString RecordingKey = QStringLiteral("Journal/RecordNewReadings");
int suppressed = 0;
} // namespace

ReadingJournal& ReadingJournal::Instance() {
    // Never destroyed: the file is closed when the application object goes, while Qt's SQL layer
    // is still there, rather than among the program's last static destructors.
    static ReadingJournal* const journal = [] {
        qAddPostRoutine([] { ReadingJournal::Instance().Close(); });
        return new ReadingJournal;
    }();
    return *journal;
}

JournalStore& ReadingJournal::Store() {
    if (!m_store) m_store = std::make_unique<JournalStore>(m_path.isEmpty() ? JournalStore::DefaultPath() : m_path);
    return *m_store;
}

void ReadingJournal::UseFile(const QString& path) {
    m_store.reset();
    m_path = path;
    Q_EMIT entriesChanged();
}

void ReadingJournal::Close() {
    m_store.reset();
}

bool ReadingJournal::IsRecording() {
    return AppSettings::Value(RecordingKey, true).toBool();
}

void ReadingJournal::SetRecording(bool on) {
    AppSettings::SetValue(RecordingKey, on);
}

qint64 ReadingJournal::Record(const JournalEntry& entry) {
    if (suppressed > 0 || !IsRecording()) return 0;
    const qint64 id = Store().Add(entry);
    if (id) Q_EMIT entriesChanged();
    return id;
}

bool ReadingJournal::Remove(qint64 id) {
    const bool removed = Store().Remove(id);
    if (removed) Q_EMIT entriesChanged();
    return removed;
}

bool ReadingJournal::SetNotes(qint64 id, const QString& notes) {
    return Store().SetNotes(id, notes);
}

NotRecording::NotRecording() {
    ++suppressed;
}
NotRecording::~NotRecording() {
    --suppressed;
}

qint64 Record(const JournalEntry& entry) {
    return ReadingJournal::Instance().Record(entry);
}

} // namespace journal
