#include "journal/JournalExport.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingJournal.h"
#include "journal/WaitingWrites.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#include <fcntl.h>
#include <sys/wait.h>

#include "PrivateSettings.h"

using namespace journal;

// The journal opened, closed and switched between files while its thread still has work in hand:
// whatever was recorded must end up in the file that was open when it was recorded, or in the side
// file beside it, and every export and backup must be the journal as it stood when it was asked for.
namespace {

// The readings of a journal as this test follows them: notes by the reading's lasting id.
using Contents = QMap<QString, QString>;

// Fails the test with the step it was at when that step takes far longer than it may, as a
// deadlock would: a blocking call into the journal's thread cannot be given a time limit of its
// own.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }
    void Step(const QString& what) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what.toStdString();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        m_changed.notify_one();
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout && !m_stop &&
                std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "FAIL: no progress for %lld s at \"%s\": the journal is stuck\n",
                             static_cast<long long>(m_limit.count()), m_what.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    std::string m_what = "start";
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::now() + m_limit;
    std::thread m_thread;
};

// Another program's connection holding the journal's write lock while it lives (a backup or sync
// tool): readers go on, writes wait.
class WriteLock {
public:
    explicit WriteLock(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                 QSqlQuery(db).exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('held', 1)"));
    }
    ~WriteLock() {
        {
            QSqlDatabase db = QSqlDatabase::database(Name, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(Name);
    }
    bool IsHeld() const { return m_held; }

private:
    static inline const QString Name = QStringLiteral("another program");
    bool m_held = false;
};

JournalEntry Reading(const QString& name) {
    JournalEntry entry;
    entry.program = JournalProgram::RunesReading;
    entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    entry.name = name;
    entry.question = QStringLiteral("What does %1 hold?").arg(name);
    entry.runeSet = 2;
    entry.spread = 4;
    entry.stones = {{4, 12, 0}};
    return entry;
}

// What `path` holds, read straight from the file (no journal code between), as a journal file of
// this build; with `sideFiles`, once what waits in its side files is laid over it, as the next
// start will.
bool ReadContents(const QString& path, Contents& contents, QString* problem, bool sideFiles = true) {
    QHash<qint64, std::pair<QString, QString>> byId; // uid, notes
    const QString name = QStringLiteral("reader");
    bool read = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        read = QFileInfo(path).isFile() && db.open() && query.exec(QStringLiteral("PRAGMA application_id")) &&
               query.next() && query.value(0).toInt() == JournalStore::ApplicationId &&
               query.exec(QStringLiteral("SELECT id, uid, notes FROM entries"));
        while (read && query.next())
            byId.insert(query.value(0).toLongLong(), {query.value(1).toString(), query.value(2).toString()});
        read = read && !query.lastError().isValid();
        if (!read) *problem = QStringLiteral("%1 cannot be read as a journal: %2").arg(path, query.lastError().text());
    }
    QSqlDatabase::removeDatabase(name);
    if (!read) return false;
    for (const QString& side : sideFiles ? SideFiles(path) : QStringList()) {
        std::vector<WaitingWrite> writes;
        if (!ReadSideFile(side, writes)) {
            *problem = QStringLiteral("the side file %1 cannot be read").arg(side);
            return false;
        }
        for (const WaitingWrite& write : writes) {
            switch (write.kind) {
            case WaitingWrite::Kind::Add:
                if (!byId.contains(write.entryId)) byId.insert(write.entryId, {write.entry.uid, write.entry.notes});
                break;
            case WaitingWrite::Kind::Notes:
                if (byId.contains(write.entryId)) byId[write.entryId].second = write.notes;
                break;
            case WaitingWrite::Kind::Remove:
                byId.remove(write.entryId);
                break;
            }
        }
    }
    contents.clear();
    for (const auto& [uid, notes] : std::as_const(byId))
        contents.insert(uid, notes);
    return true;
}

Contents ContentsOf(const QList<JournalEntry>& entries) {
    Contents contents;
    for (const JournalEntry& entry : entries)
        contents.insert(entry.uid, entry.notes);
    return contents;
}

// Empty when both are alike; otherwise what differs, for the failure message.
QString Difference(const Contents& expected, const Contents& actual) {
    QStringList lines;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!actual.contains(it.key()))
            lines << QStringLiteral("missing %1").arg(it.key());
        else if (actual.value(it.key()) != it.value())
            lines
                << QStringLiteral("%1 has notes \"%2\", not \"%3\"").arg(it.key(), actual.value(it.key()), it.value());
    }
    for (auto it = actual.begin(); it != actual.end(); ++it) {
        if (!expected.contains(it.key())) lines << QStringLiteral("unexpected %1").arg(it.key());
    }
    return lines.join(QStringLiteral("; "));
}

// One of the journal files the test switches between, and what it must hold.
struct File {
    QString path;
    Contents expected;
    QList<qint64> present; // ids of readings recorded here and not deleted: notes and deletions go to these
    QHash<qint64, QString> uidOf;
};

// A copy the journal was asked for (export or backup) and what it had to hold then.
struct Copy {
    QString path;
    Contents expected;
    bool backup = false;
};

} // namespace

class tst_JournalLifecycle : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSettings> m_settings;
    ReadingJournal& journal = ReadingJournal::Instance();

private Q_SLOTS:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavren"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_JournalLifecycle"));
        // The journal's thread reads what the program keeps for every entry it stores and searches.
        KeptProgram kept;
        kept.title = QStringLiteral("Runes Reading");
        kept.fields = KeptFields::Cast;
        kept.summary = [](const JournalEntry& entry) { return entry.question; };
        RegisterKeptProgram(JournalProgram::RunesReading, std::move(kept));
    }
    void init() {
        m_settings = std::make_unique<PrivateSettings>();
        journal.SetRetryInterval(20);
        ReadingJournal::SetRecording(true);
    }
    void cleanup() { m_settings.reset(); }

    // Runs first, while no journal thread runs yet: the check forks the test.
    void aProgramRegisteringOnceTheJournalRunsIsAnError() {
#if defined(QT_NO_DEBUG)
        QSKIP("assertions are compiled out of this build");
#elif defined(__SANITIZE_THREAD__)
        QSKIP("ThreadSanitizer cannot start threads in a forked child");
#else
        std::fflush(stdout);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The assertion's message and the child's view of the test are not this test's output.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            ReadingJournal::Instance().Start();
            RegisterKeptProgram(JournalProgram::RunicTarot, KeptProgram{});
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, "registering went through");
#endif
    }

    void switchingFilesWithWorkInHandLosesNothing() {
        // Fixed, so that a failure can be run again as it was; the rounds vary what is in hand
        // when the file is closed or switched, and whether another program holds it meanwhile.
        constexpr int Rounds = 40;
        QRandomGenerator random(26);
        Watchdog watchdog(std::chrono::seconds(60));
        QElapsedTimer clock;
        clock.start();

        const QDir dir(m_settings->path());
        std::vector<File> files(3);
        for (int i = 0; i < int(files.size()); ++i)
            files[i].path = dir.filePath(QStringLiteral("journal-%1.sqlite").arg(i));

        // A file of readings from elsewhere, imported again and again: only the first time into
        // each journal adds them.
        const QString importPath = dir.filePath(QStringLiteral("from-elsewhere.json"));
        QList<JournalEntry> elsewhere;
        for (int i = 0; i < 3; ++i) {
            JournalEntry entry = Reading(QStringLiteral("Elsewhere %1").arg(i));
            entry.time = QDateTime::currentDateTime().addDays(-i - 1);
            entry.notes = QStringLiteral("brought in");
            elsewhere << entry;
        }
        QCOMPARE(WriteFileChecked(importPath, JsonOf(elsewhere)), QString());

        int recorded = 0, noted = 0, deleted = 0, undone = 0, exports = 0, imports = 0, backups = 0, blocked = 0;
        std::vector<Copy> copies;
        File* current = nullptr;
        const auto closeAndCheck = [&](const QString& step) {
            watchdog.Step(step);
            if (random.bounded(4) == 0) {
                // As before quitting: what waits goes to the side file first.
                QCOMPARE(journal.ParkWaiting(), QString());
                QCOMPARE(journal.WaitingCount(), 0);
            }
            journal.Close();
            if (!current) return;
            Contents contents;
            QString problem;
            QVERIFY2(ReadContents(current->path, contents, &problem), qPrintable(problem));
            const QString difference = Difference(current->expected, contents);
            QVERIFY2(difference.isEmpty(), qPrintable(step + QStringLiteral(": ") + difference));
            for (const Copy& copy : copies) {
                Contents copied;
                QVERIFY2(QFileInfo::exists(copy.path), qPrintable(step + QStringLiteral(": no ") + copy.path));
                if (copy.backup) {
                    QVERIFY2(ReadContents(copy.path, copied, &problem), qPrintable(problem));
                } else {
                    QFile file(copy.path);
                    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(copy.path));
                    QList<JournalEntry> entries;
                    QVERIFY2(ReadJournalJson(file.readAll(), entries, &problem), qPrintable(problem));
                    copied = ContentsOf(entries);
                }
                const QString wrong = Difference(copy.expected, copied);
                QVERIFY2(wrong.isEmpty(),
                         qPrintable(step + QStringLiteral(", ") + copy.path + QStringLiteral(": ") + wrong));
                QFile::remove(copy.path);
            }
            copies.clear();
        };

        for (int round = 0; round < Rounds; ++round) {
            File& file = files[random.bounded(int(files.size()))];
            const QString at = QStringLiteral("round %1 (%2)").arg(round).arg(QFileInfo(file.path).fileName());
            closeAndCheck(at + QStringLiteral(": closing the file before"));
            if (QTest::currentTestFailed()) return;
            journal.UseFile(file.path);
            current = &file;

            // Another program holds the file now and then: writes wait and go to the side file.
            std::unique_ptr<WriteLock> lock;
            // What a backup holds while the other program keeps every write of this round out.
            Contents held;
            if (round % 8 == 7 && QFileInfo::exists(file.path)) {
                QString problem;
                QVERIFY2(ReadContents(file.path, held, &problem, false), qPrintable(problem));
                lock = std::make_unique<WriteLock>(file.path);
                QVERIFY(lock->IsHeld());
                ++blocked;
            }
            // At once: everything is asked for before the file is even open, and the file is
            // switched before the journal's thread is done with it. Otherwise the journal is
            // open first, so that notes and deletions can go in, and the round may pause between
            // steps so that the thread's answers arrive in between.
            const int pace = random.bounded(3);
            watchdog.Step(at + QStringLiteral(": opening"));
            if (pace > 0) {
                journal.Start();
                QVERIFY(QTest::qWaitFor([&] { return journal.Access() == JournalStore::Access::Writable; }, 20000));
            }
            const auto pause = [&] {
                if (pace == 2) QTest::qWait(int(random.bounded(3)));
            };

            const int steps = lock ? 3 : 4 + int(random.bounded(6));
            for (int step = 0; step < steps; ++step) {
                watchdog.Step(at + QStringLiteral(", step %1").arg(step));
                // Mostly readings. Imports are few: each reads its file into a buffer as large as an import
                // may be, which takes long under the sanitizers.
                const int what = int(random.bounded(20));
                if (what < 9 || what == 19 || (pace == 0 && what < 14)) {
                    const JournalEntry entry = Reading(QStringLiteral("R%1.%2").arg(round).arg(step));
                    const qint64 id = journal.Record(entry);
                    QVERIFY(id);
                    file.expected.insert(entry.uid, QString());
                    file.present << id;
                    file.uidOf.insert(id, entry.uid);
                    ++recorded;
                } else if (what < 12 && pace > 0 && !file.present.isEmpty()) {
                    // Typed notes: each keystroke saves the whole text again.
                    const qint64 id = file.present.at(int(random.bounded(int(file.present.size()))));
                    QString notes;
                    for (const QChar letter : QStringLiteral("noted %1").arg(round)) {
                        notes += letter;
                        QVERIFY(journal.SetNotes(id, notes));
                    }
                    file.expected[file.uidOf.value(id)] = notes;
                    ++noted;
                } else if (what < 14 && pace > 0 && !file.present.isEmpty()) {
                    // Often the newest reading, which the journal has at hand (Undo can bring it back).
                    const int newest = int(file.present.size()) - 1;
                    const qint64 id = file.present.takeAt(random.bounded(2) ? newest : int(random.bounded(newest + 1)));
                    const QString uid = file.uidOf.value(id);
                    // Undo brings back what the journal had at hand when it was deleted.
                    const std::optional<JournalEntry> atHand = journal.Entry(id);
                    QVERIFY(journal.Remove(id));
                    const QString notes = file.expected.take(uid);
                    ++deleted;
                    if (atHand && random.bounded(2) == 0) {
                        QCOMPARE(atHand->notes, notes);
                        QCOMPARE(journal.UndoDelete(), id);
                        file.expected.insert(uid, notes);
                        file.present << id;
                        ++undone;
                    }
                } else if (what < 16) {
                    const QString path = dir.filePath(QStringLiteral("export-%1-%2.json").arg(round).arg(step));
                    journal.Export(path, ReadingJournal::ExportFormat::Json);
                    copies.push_back({path, file.expected, false});
                    ++exports;
                } else if (what == 16) {
                    journal.Import(importPath);
                    for (const JournalEntry& entry : std::as_const(elsewhere)) {
                        if (!file.expected.contains(entry.uid)) file.expected.insert(entry.uid, entry.notes);
                    }
                    ++imports;
                } else {
                    const QString path = dir.filePath(QStringLiteral("backup-%1-%2.sqlite").arg(round).arg(step));
                    journal.BackUp(path);
                    copies.push_back({path, lock ? held : file.expected, true});
                    ++backups;
                }
                pause();
            }
            if (lock) {
                // Closed while the other program still holds it: what waits is set aside.
                closeAndCheck(at + QStringLiteral(": closing while another program holds it"));
                if (QTest::currentTestFailed()) return;
                current = nullptr;
            }
        }
        closeAndCheck(QStringLiteral("closing after the last round"));
        if (QTest::currentTestFailed()) return;

        // Opened once more, each file takes in its side files; then it holds everything itself.
        for (File& file : files) {
            if (!QFileInfo::exists(file.path)) continue;
            watchdog.Step(QStringLiteral("taking in the side files of ") + file.path);
            journal.UseFile(file.path);
            journal.Start();
            QTRY_VERIFY_WITH_TIMEOUT(journal.Index() && SideFiles(file.path).isEmpty(), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(journal.WaitingCount(), 0, 20000);
            QCOMPARE(int(journal.Index()->Size()), int(file.expected.size()));
            journal.Close();
            Contents contents;
            QString problem;
            QVERIFY2(ReadContents(file.path, contents, &problem), qPrintable(problem));
            QVERIFY(SideFiles(file.path).isEmpty());
            const QString difference = Difference(file.expected, contents);
            QVERIFY2(difference.isEmpty(), qPrintable(file.path + QStringLiteral(": ") + difference));
        }
        qInfo("%d rounds in %lld ms: %d readings, %d notes, %d deletions (%d undone), %d exports, %d imports, "
              "%d backups, %d rounds with the file held by another program",
              Rounds, static_cast<long long>(clock.elapsed()), recorded, noted, deleted, undone, exports, imports,
              backups, blocked);
    }

    // Readings imported while another program holds the file wait in the journal's thread alone,
    // with nothing waiting on the screen's side: closing the file, or quitting, must set them
    // aside like any other waiting change, since the import has been reported done.
    void anImportThatWaitsIsKeptWhenTheFileCloses_data() {
        QTest::addColumn<bool>("quitting");
        QTest::newRow("file closed") << false;
        QTest::newRow("quitting") << true;
    }
    void anImportThatWaitsIsKeptWhenTheFileCloses() {
        QFETCH(bool, quitting);
        const QString path = journal.Path();
        QVERIFY(JournalStore(path).IsWritable());
        const QString importPath = m_settings->path() + QStringLiteral("/from-elsewhere.json");
        JournalEntry entry = Reading(QStringLiteral("Imported"));
        entry.time = QDateTime::currentDateTime().addDays(-1);
        QCOMPARE(WriteFileChecked(importPath, JsonOf({entry})), QString());
        {
            WriteLock lock(path);
            QVERIFY(lock.IsHeld());
            QSignalSpy finished(&journal, &ReadingJournal::importFinished);
            journal.Import(importPath);
            QTRY_COMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0).at(3).toString(), QString());
            QCOMPARE(finished.at(0).at(1).toInt(), 1);
            if (quitting) QCOMPARE(journal.ParkWaiting(), QString());
            journal.Close();
        }
        Contents contents;
        QString problem;
        QVERIFY2(ReadContents(path, contents, &problem), qPrintable(problem));
        QVERIFY(contents.contains(entry.uid));
        // The next start writes it into the file.
        journal.Start();
        QTRY_VERIFY(SideFiles(path).isEmpty());
        journal.Close();
        QVERIFY2(ReadContents(path, contents, &problem, false), qPrintable(problem));
        QVERIFY(contents.contains(entry.uid));
    }
};

QTEST_GUILESS_MAIN(tst_JournalLifecycle)
#include "tst_JournalLifecycle.moc"
