/*
 * Tests the journal's handling of a database it cannot write to for now. Readings and notes
 * recorded while another connection holds a write lock, or while file size is capped, wait in
 * memory. They stay visible through the index and entry lookups, and are written in order once the
 * obstacle goes. What still waits at close can be parked in a side file and written at the next
 * start. Each test begins from fresh PrivateSettings and a journal file seeded with one hour-old
 * reading, "Seed". Since the journal is one shared instance, init resets its retry interval and
 * recording switch every time.
 */
#include "journal/ReadingJournal.h"

#include "shell/AppSettings.h"
#include "shell/Notices.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "PrivateSettings.h"

using namespace journal;

namespace {

// The time is minutesAgo minutes before now (-60 × 2 = -120 s for 2), so readings made in quick
// succession still get distinct, ordered times.
JournalEntry Reading(const QString& name, int minutesAgo = 0) {
    JournalEntry entry;
    entry.program = JournalProgram::RunesReading;
    entry.time = QDateTime::currentDateTime().addSecs(-60 * minutesAgo);
    entry.name = name;
    entry.question = QStringLiteral("Will it hold?");
    entry.runeSet = 1;
    entry.spread = 4;
    entry.stones = {{4, 8, 0}};
    return entry;
}

// Another program's connection to the journal, holding a write lock while it lives: readers go
// on, writers must wait (as a backup or sync tool does).
class WriteLock {
public:
    // BEGIN IMMEDIATE takes the write lock at once, and the INSERT makes the transaction really
    // write; m_held is true only if the open, the begin and the insert all succeed.
    explicit WriteLock(const QString& path) : m_name(QStringLiteral("holder")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                 QSqlQuery(db).exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('held', 1)"));
    }
    // The inner scope drops the QSqlDatabase handle before removeDatabase, which Qt expects;
    // ROLLBACK discards the 'held' row so the file is left as it was.
    ~WriteLock() {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool IsHeld() const { return m_held; }

private:
    QString m_name;
    bool m_held = false;
};

// No file of this process may grow past a few bytes while it lives, as on a full disk.
class FileSizeLimit {
public:
    FileSizeLimit() {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        // Only the soft limit is lowered, to 1024 bytes, and the previous limits are kept so the
        // destructor can restore them; m_set tells whether setrlimit succeeded.
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit tiny = m_before;
        tiny.rlim_cur = 1024;
        m_set = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    bool IsSet() const { return m_set; }

private:
    rlimit m_before{};
    bool m_set = false;
};

// The names come in the order Rows gives them, which the tests expect newest first.
QStringList NamesInFile(const QString& path) {
    JournalStore reader(path); // read-only beside the journal's own connection
    QStringList names;
    for (const JournalRow& row : reader.Rows())
        names << row.name;
    return names;
}

} // namespace

class tst_ReadingJournal : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSettings> m_settings;
    // The singleton lives across tests, so anything a test changes on it must be reset in init.
    ReadingJournal& journal = ReadingJournal::Instance();

private Q_SLOTS:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavren"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_ReadingJournal"));
    }
    void init() {
        m_settings = std::make_unique<PrivateSettings>();
        Notices::Instance().Clear();
        journal.SetRetryInterval(20);
        ReadingJournal::SetRecording(true);
        JournalStore seed(journal.Path());
        // Seed is written straight to the file through JournalStore before the journal starts, so
        // every later file check ends with it.
        QVERIFY(seed.Add(Reading(QStringLiteral("Seed"), 60)) > 0);
    }
    void cleanup() { m_settings.reset(); }

    // The lock is taken either before Start or after the journal is already writable; the third
    // row caps the file size instead.
    void writesWaitThroughObstaclesAndLandInOrder_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("lock at start, then released") << "lock at start";
        QTest::newRow("lock in mid-session") << "lock mid-session";
        QTest::newRow("file-size limit") << "size limit";
    }
    void writesWaitThroughObstaclesAndLandInOrder() {
        QFETCH(QString, obstacle);
        std::unique_ptr<WriteLock> lock;
        std::unique_ptr<FileSizeLimit> limit;
        // Taken before Start, so the test also shows that loading the index goes ahead under a
        // lock.
        if (obstacle == QLatin1String("lock at start")) lock = std::make_unique<WriteLock>(journal.Path());
        journal.Start();
        QTRY_VERIFY(journal.Index()); // a write lock keeps no reader out
        QTRY_COMPARE(journal.Access(), JournalStore::Access::Writable);
        if (obstacle == QLatin1String("lock mid-session")) lock = std::make_unique<WriteLock>(journal.Path());
        if (obstacle == QLatin1String("size limit")) {
            limit = std::make_unique<FileSizeLimit>();
            QVERIFY(limit->IsSet());
        }
        if (lock) QVERIFY(lock->IsHeld());

        // Record hands back nonzero ids even though nothing has reached the file yet.
        const qint64 first = journal.Record(Reading(QStringLiteral("First"), 2));
        const qint64 second = journal.Record(Reading(QStringLiteral("Second"), 1));
        QVERIFY(first && second);
        QVERIFY(journal.SetNotes(first, QStringLiteral("noted while it waits")));
        QTRY_VERIFY(!journal.WaitReason().isEmpty());
        QCOMPARE(journal.WaitingReadings(), 2);
        QCOMPARE(journal.WaitingNotes(), 1);
        // Meanwhile the readings are listed and their notes are what was typed.
        QVERIFY(journal.Index()->Find(second));
        QCOMPARE(journal.Entry(first)->notes, QStringLiteral("noted while it waits"));
        QVERIFY2(Notices::Instance().Current().contains(QStringLiteral("waiting to be written")),
                 qPrintable(Notices::Instance().Current()));
        QVERIFY(journal.StatusText().contains(QStringLiteral("2 readings and 1 note")));

        // Either pointer may be empty; reset on an empty unique_ptr does nothing.
        lock.reset();
        limit.reset();
        QTRY_COMPARE(journal.WaitingCount(), 0);
        // "Second" is one minute old and "First" two, so newest-first order puts Second before
        // First, and Seed comes last.
        QCOMPARE(NamesInFile(journal.Path()), (QStringList{"Second", "First", "Seed"}));
        JournalStore reader(journal.Path());
        QCOMPARE(reader.Entry(first)->notes, QStringLiteral("noted while it waits"));
        QVERIFY(!journal.Index()->Find(first)->waiting);
        QVERIFY2(Notices::Instance().Current().isEmpty(), qPrintable(Notices::Instance().Current()));
    }

    void whatStillWaitsAtQuitIsWrittenAtTheNextStart() {
        {
            WriteLock lock(journal.Path());
            journal.Start();
            QTRY_VERIFY(journal.Index());
            const qint64 id = journal.Record(Reading(QStringLiteral("Set aside")));
            QVERIFY(journal.SetNotes(id, QStringLiteral("kept in the side file")));
            QTRY_VERIFY(!journal.WaitReason().isEmpty());
            // An empty string from ParkWaiting means the parking succeeded; the waiting count then
            // drops to zero.
            QCOMPARE(journal.ParkWaiting(), QString());
            QCOMPARE(SideFiles(journal.Path()).size(), 1);
            QCOMPARE(journal.WaitingCount(), 0);
            // Closed while the lock is still held, so nothing can reach the file before the scope
            // ends.
            journal.Close();
        }
        // After the lock is released the file still holds only Seed: the parked reading lives in
        // the side file alone.
        QCOMPARE(NamesInFile(journal.Path()), QStringList{"Seed"});
        journal.Start();
        QTRY_VERIFY(SideFiles(journal.Path()).isEmpty());
        QCOMPARE(NamesInFile(journal.Path()), (QStringList{"Set aside", "Seed"}));
        JournalStore reader(journal.Path());
        // Rows(1) gives just the newest row, which is the reading taken from the side file.
        QCOMPARE(reader.Entry(reader.Rows(1).value(0).id)->notes, QStringLiteral("kept in the side file"));
        QTRY_VERIFY(journal.Index() && journal.Index()->Size() == 2);
    }

    void aDamagedJournalIsReportedAtStart() {
        journal.Close();
        QFile file(journal.Path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x' overwrite the file with something SQLite cannot open as a database.
        file.write(QByteArray(8192, 'x'));
        file.close();
        journal.Start();
        QTRY_VERIFY(Notices::Instance().Current().contains(QStringLiteral("damaged")));
        // The notice must name the journal's path, in native separators, followed by ".damaged-".
        QVERIFY(Notices::Instance().Current().contains(QDir::toNativeSeparators(journal.Path()) +
                                                       QStringLiteral(".damaged-")));
        QTRY_VERIFY(journal.Index());
        // The journal must still take and write a new reading after reporting the damage.
        QVERIFY(journal.Record(Reading(QStringLiteral("After"))));
        QTRY_COMPARE(journal.WaitingCount(), 0);
    }

    void aSettingThatCannotBeSavedIsReported() {
        // Settings kept under a plain file cannot be written.
        const QString blocker = m_settings->path() + QStringLiteral("/blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A plain file named blocker stands where the settings folder would have to be, so
        // settings.conf can never be created.
        AppSettings::UseFile(blocker + QStringLiteral("/settings.conf"));
        ReadingJournal::SetRecording(false);
        QVERIFY(!ReadingJournal::IsRecording()); // it holds for this session
        QVERIFY2(Notices::Instance().Current().contains(QStringLiteral("cannot be kept")),
                 qPrintable(Notices::Instance().Current()));
        // While recording is off, Record returns 0 and stores nothing.
        QCOMPARE(journal.Record(Reading(QStringLiteral("Unkept"))), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ReadingJournal)
#include "tst_ReadingJournal.moc"
