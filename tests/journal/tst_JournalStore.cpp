/*
 * Exercises JournalStore end to end against real SQLite files in one temporary folder. The tests
 * check that entries of each program come back as stored, that the written columns match golden
 * rows, and that older layouts are upgraded. They also check that damaged, locked, read-only,
 * shared and misplaced files each leave the store in a stated access state with a problem text.
 * Helpers build sample entries and queued writes, and RawFile opens the same file through a
 * separate Qt SQL connection to set up or inspect it behind the store's back. Several tests open a
 * store in an inner scope and let it close before reopening or inspecting, so what is checked is
 * what reached the file.
 */
#include "app/Programs.h"
#include "journal/JournalStore.h"

#include "journal/JournalIndex.h"
#include "journal/WaitingWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace journal;

namespace {

// Builds a rune-reading entry with a fixed birth date, rune set, spread and five stones, so only
// name, question and time vary. The damaged-file test rebuilds the expected cast by calling it
// with empty name and question.
JournalEntry Reading(const QString& name, const QString& question, const QDateTime& time = {}) {
    JournalEntry entry;
    entry.program = JournalProgram::RunesReading;
    entry.time = time;
    entry.name = name;
    entry.birthDate = QStringLiteral("March/3/1981");
    entry.question = question;
    entry.runeSet = 2;
    entry.spread = 0;
    // The same five triples, in this order, appear in the reading's golden details JSON.
    entry.stones = {{1, 7, 0}, {3, 25, 2}, {4, 13, 1}, {5, 1, 0}, {7, 19, 2}};
    return entry;
}

// Wraps an entry as a queued Add whose entry id equals its write id, both from one NewJournalId
// call. Replaying the same WaitingWrite value therefore always targets the same entry, which
// aWriteAppliedTwiceChangesNothing depends on.
WaitingWrite Adding(const JournalEntry& entry) {
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Add;
    write.writeId = NewJournalId();
    write.entryId = write.writeId;
    write.entry = entry;
    return write;
}

// Runs SQL on the file through a connection of its own, as another program would.
class RawFile {
public:
    // The connection name is derived from the path, so RawFile objects on different files coexist.
    // A failed open is not reported here; it shows up later as Exec returning false or Value
    // returning an invalid QVariant.
    explicit RawFile(const QString& path) : m_name(QStringLiteral("raw-") + path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // Closes before removeDatabase, and passing false keeps database() from reopening it. The
    // handle is a temporary, so no QSqlDatabase copy is alive when the name is removed.
    ~RawFile() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Yields the first column of the first row, or an invalid QVariant when the query fails or
    // returns no rows. Callers then see an empty string or 0 after toString or toInt.
    QVariant Value(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    bool Exec(const QString& sql) { return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql); }
    // Lets a test build its own QSqlQuery on this connection, as the upgrade test does for
    // prepared inserts.
    QString Name() const { return m_name; }

private:
    QString m_name;
};

// One row per program exactly as the journal writes it: the columns of the file, and the entry
// they stand for. Users' journals hold rows like these, so they must keep reading back the same.
struct GoldenRow {
    // Label used as the failure message for this row.
    const char* program;
    JournalEntry entry;
    QVariantList columns; // created, program, name, question, summary, details, notes
};

// Builds the four reference rows fresh on each call, so a test can call it once to write and again
// to check. All rows share one UTC time, so the created text is identical for each. The reading's
// question has a double space that its summary column collapses to one, and absent question or
// notes are expected as empty text.
QList<GoldenRow> GoldenRows() {
    // Milliseconds and Qt::UTC are set so the stored text must end in .589Z with no offset
    // conversion.
    const QDateTime time(QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC);
    JournalEntry reading = Reading(QStringLiteral("Åsa"), QStringLiteral("Will it  rain?"), time);
    // Only the reading has notes. The golden-write test stores them through SetNotes after Add,
    // and the upgrade test clears them from the expected entry.
    reading.notes = QStringLiteral("It did.");
    JournalEntry numerology;
    numerology.program = JournalProgram::RunesNumerology;
    numerology.time = time;
    numerology.name = QStringLiteral("PETERA");
    numerology.letterSum = 38;
    numerology.destinyNumber = 11;
    JournalEntry astrology;
    astrology.program = JournalProgram::RunicAstrology;
    astrology.time = time;
    astrology.name = QStringLiteral("ANNA");
    astrology.birthDay = 29;
    astrology.birthMonth = QStringLiteral("February");
    astrology.birthYear = 2000;
    astrology.sign = QStringLiteral("Pisces");
    // Copying astrology keeps name and time and overrides program, birth fields and sign.
    JournalEntry tarot = astrology;
    tarot.program = JournalProgram::RunicTarot;
    tarot.birthDay = 5;
    tarot.birthMonth = QStringLiteral("January");
    tarot.birthYear = 1990;
    tarot.sign = QStringLiteral("Capricorn");
    const QString Empty = QStringLiteral(""); // the file holds empty texts, never NULL
    // The same instant as time, in the exact text the created column must hold.
    const QString created = QStringLiteral("2026-03-14T09:26:53.589Z");
    // Program values 0 to 3 follow the row order. Every details JSON has its keys in alphabetical
    // order, and the comparison below is on exact text, not JSON equality, so key order matters.
    return {
        {"rune reading",
         reading,
         {created, 0, QStringLiteral("Åsa"), QStringLiteral("Will it  rain?"), QStringLiteral("Will it rain?"),
          QStringLiteral(R"({"birthDate":"March/3/1981","runeSet":2,"spread":0,)"
                         R"("stones":[[1,7,0],[3,25,2],[4,13,1],[5,1,0],[7,19,2]]})"),
          QStringLiteral("It did.")}},
        {"numerology",
         numerology,
         {created, 1, QStringLiteral("PETERA"), Empty, QStringLiteral("Destiny number 11 (letters add up to 38)"),
          QStringLiteral(R"({"destinyNumber":11,"letterSum":38})"), Empty}},
        {"astrology",
         astrology,
         {created, 2, QStringLiteral("ANNA"), Empty, QStringLiteral("Pisces, born 29 February 2000"),
          QStringLiteral(R"({"birthDay":29,"birthMonth":"February","birthYear":2000,"sign":"Pisces"})"), Empty}},
        {"tarot",
         tarot,
         {created, 3, QStringLiteral("ANNA"), Empty, QStringLiteral("Capricorn, born 5 January 1990"),
          QStringLiteral(R"({"birthDay":5,"birthMonth":"January","birthYear":1990,"sign":"Capricorn"})"), Empty}},
    };
}

// Column names in the same order as GoldenRow::columns; split on ", " to name each column in
// SELECTs and in failure messages.
const QString GoldenColumns = QStringLiteral("created, program, name, question, summary, details, notes");

} // namespace

// One QTemporaryDir serves every test for the whole run, so each test uses its own file name to
// stay clear of files left by earlier tests.
class tst_JournalStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The summaries stored with each entry are the programs' own.
    void initTestCase() { RegisterAllPrograms(); }
    // Checked before every test, since an invalid temporary dir would make every path built from
    // it meaningless.
    void init() { QVERIFY(m_dir.isValid()); }

    // One row per program. The reading row uses accented letters, a character outside the Basic
    // Multilingual Plane and a CRLF in the question, so those must survive storage unchanged.
    void everyKindOfEntryComesBackAsStored_data() {
        QTest::addColumn<JournalEntry>("entry");
        QTest::newRow("rune reading") << Reading(QStringLiteral("Åsa Ødegård 🜂"),
                                                 QStringLiteral("Will it rain?\r\nOr not?"));
        JournalEntry numerology;
        numerology.program = JournalProgram::RunesNumerology;
        numerology.name = QStringLiteral("PETERA");
        numerology.letterSum = 38;
        numerology.destinyNumber = 11;
        QTest::newRow("numerology") << numerology;
        JournalEntry astrology;
        astrology.program = JournalProgram::RunicAstrology;
        astrology.name = QStringLiteral("ANNA");
        astrology.birthDay = 29;
        astrology.birthMonth = QStringLiteral("February");
        astrology.birthYear = 2000;
        astrology.sign = QStringLiteral("Pisces");
        astrology.notes = QStringLiteral("It came true in May.");
        QTest::newRow("astrology") << astrology;
        // The copy keeps astrology's name, birth fields and notes and changes only program and
        // sign.
        JournalEntry tarot = astrology;
        tarot.program = JournalProgram::RunicTarot;
        tarot.sign = QStringLiteral("Capricorn");
        QTest::newRow("tarot") << tarot;
    }
    // A fixed local time and a uid are set before adding, so Entry must return both exactly. The
    // store closes at the end of the scope and a new one reads the file, so the comparison sees
    // what was persisted.
    void everyKindOfEntryComesBackAsStored() {
        QFETCH(JournalEntry, entry);
        entry.time = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
        entry.uid = QStringLiteral("5e0c1a2b-3d4e-4f50-8a6b-7c8d9e0f1a2b");
        // Named after the data tag, so each row writes its own journal.
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".sqlite"));
        qint64 id = 0;
        {
            JournalStore store(path);
            QVERIFY2(store.IsWritable(), qPrintable(store.Problem()));
            QVERIFY(store.Problem().isEmpty());
            // Add gives the new row id, which must be positive; other tests expect 0 when a write
            // is refused.
            id = store.Add(entry);
            QVERIFY(id > 0);
        }
        JournalStore reopened(path); // what was written survives closing the store
        std::optional<JournalEntry> back = reopened.Entry(id);
        QVERIFY(back);
        // The id is assigned by the store, so it is copied into the expected entry before the
        // whole-entry comparison.
        entry.id = id;
        QCOMPARE(*back, entry);
        // With one entry, row 0 of Rows() is that entry, and its stored summary must equal what
        // the entry computes itself.
        QCOMPARE(reopened.Rows().value(0).summary, entry.Summary());
    }

    // The writer puts exactly the golden columns into the file, whatever the program.
    void writesTheGoldenRowOfEveryProgram() {
        // Ids are collected in GoldenRows order, so each row's columns can be fetched by id once
        // the store is closed.
        const QString path = m_dir.filePath(QStringLiteral("golden-write.sqlite"));
        QList<qint64> ids;
        {
            JournalStore store(path);
            for (const GoldenRow& golden : GoldenRows()) {
                ids.append(store.Add(golden.entry));
                QVERIFY2(ids.back() > 0, golden.program);
                // Only the reading has notes, and they are written by SetNotes after Add, so the
                // notes column reflects that path.
                if (!golden.entry.notes.isEmpty()) QVERIFY(store.SetNotes(ids.back(), golden.entry.notes));
            }
        }
        RawFile raw(path);
        const QList<GoldenRow> rows = GoldenRows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            for (qsizetype column = 0; column < rows[i].columns.size(); ++column) {
                // Each value gets its own SELECT and is compared as text, so the integer program
                // column 0 must match the expected 0 as "0".
                const QString name = GoldenColumns.split(QStringLiteral(", ")).at(column);
                const QVariant stored =
                    raw.Value(QStringLiteral("SELECT %1 FROM entries WHERE id = %2").arg(name).arg(ids[i]));
                QVERIFY2(
                    stored.toString() == rows[i].columns[column].toString(),
                    qPrintable(
                        QStringLiteral("%1, %2: %3").arg(QLatin1String(rows[i].program), name, stored.toString())));
            }
        }
    }

    // Three readings a day apart are added oldest first, and Rows() must list them newest first.
    // Notes on the oldest reading then feed the search checks.
    void listIsNewestFirstAndSearchTextCoversWhatIsShown() {
        JournalStore store(m_dir.filePath(QStringLiteral("list.sqlite")));
        const QDateTime start(QDate(2026, 1, 1), QTime(12, 0));
        const qint64 older = store.Add(Reading(QStringLiteral("Ingrid"), QStringLiteral("A new job?"), start));
        const qint64 newer =
            store.Add(Reading(QStringLiteral("Bjorn"), QStringLiteral("50% raise?"), start.addDays(1)));
        const qint64 newest = store.Add(Reading(QStringLiteral("Sigrun"), QString(), start.addDays(2)));
        QVERIFY(store.SetNotes(older, QStringLiteral("the JOB came in spring")));

        auto ids = [&] {
            QList<qint64> result;
            for (const JournalRow& row : store.Rows())
                result.append(row.id);
            return result;
        };
        QCOMPARE(ids(), (QList<qint64>{newest, newer, older}));
        // Both arguments are 1 here: one row, skipping the newest, which leaves the middle
        // reading.
        QCOMPARE(store.Rows(1, 1).value(0).id, newer); // one screen at a time
        QCOMPARE(store.Rows().value(2).summary, QStringLiteral("A new job?"));
        // The newest reading has an empty question, so its summary names the spread instead.
        QCOMPARE(store.Rows().value(0).summary, QStringLiteral("Cross spread, no question"));

        // The index read from the file searches program, name, question, notes and the cast.
        JournalIndex index;
        // Fills the in-memory index from the file; it must succeed before any count is meaningful.
        QVERIFY(store.Load(index));
        // Every term goes through FoldedTerm first, which is why mixed-case lookups below still
        // find lowercase or capitalised text.
        const auto count = [&index](const char16_t* term) { return index.Count(FoldedTerm(term)); };
        QCOMPARE(count(u"bjORN"), 1);
        QCOMPARE(count(u"job"), 1);    // question and notes of one reading
        QCOMPARE(count(u"SPRING"), 1); // notes alone
        QCOMPARE(count(u"50%"), 1);    // no wildcards
        // Matches all three readings through the program's name alone.
        QCOMPARE(count(u"runes reading"), 3);
        QCOMPARE(count(u"jera (merkstave)"), 3); // a stone of the cast, as the details show it
        // An underscore matches nothing, so it is not treated as a single-character wildcard
        // either.
        QCOMPARE(count(u"_"), 0);

        // Remove reports whether a row went away, so a second call on the same id is false, and
        // SetNotes on a removed id fails too.
        QVERIFY(store.Remove(newer));
        QVERIFY(!store.Remove(newer)); // already gone
        QCOMPARE(ids(), (QList<qint64>{newest, older}));
        QVERIFY(!store.SetNotes(newer, QStringLiteral("lost")));
    }

    // 0 is a zero-byte file. 1 is the table without notes. 2 adds the notes column and a time
    // index. Each layout then records its number in user_version.
    void upgradesOlderFilesAndKeepsTheirEntries_data() {
        QTest::addColumn<int>("startVersion");
        QTest::newRow("empty file") << 0;
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
    }
    void upgradesOlderFilesAndKeepsTheirEntries() {
        QFETCH(int, startVersion);
        const QString path = m_dir.filePath(QStringLiteral("old%1.sqlite").arg(startVersion));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly)); // zero bytes: SQLite takes it as a new database
        }
        // Versions 1 and 2 share a base: one old numerology row (id 1) followed by the four golden
        // rows (ids 2 to 5), all inserted without notes.
        if (startVersion >= 1) {
            RawFile raw(path);
            QVERIFY(raw.Exec(QStringLiteral("CREATE TABLE entries (id INTEGER PRIMARY KEY, created TEXT NOT NULL, "
                                            "program INTEGER NOT NULL, name TEXT NOT NULL DEFAULT '', question TEXT "
                                            "NOT NULL DEFAULT '', summary TEXT NOT NULL DEFAULT '', details TEXT NOT "
                                            "NULL DEFAULT '{}')")));
            QVERIFY(raw.Exec(QStringLiteral("INSERT INTO entries (created, program, name, question, summary, details) "
                                            "VALUES ('2025-05-01T10:00:00.000Z', 1, 'OLAF', '', 'Destiny number 7', "
                                            "'{\"letterSum\":25,\"destinyNumber\":7}')")));
            // Beside it, one row of every program as the writer lays them out today (notes came later).
            for (const GoldenRow& golden : GoldenRows()) {
                // Binds the first six golden columns in order, leaving out notes, which this
                // layout lacks.
                QSqlQuery insert(QSqlDatabase::database(raw.Name()));
                insert.prepare(
                    QStringLiteral("INSERT INTO entries (created, program, name, question, summary, details) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"));
                for (int column = 0; column < 6; ++column)
                    insert.addBindValue(golden.columns[column]);
                QVERIFY2(insert.exec(), golden.program);
            }
            // Version 2 also has notes on the old row, so after the upgrade those notes must be
            // searchable.
            if (startVersion == 2) {
                QVERIFY(raw.Exec(QStringLiteral("ALTER TABLE entries ADD COLUMN notes TEXT NOT NULL DEFAULT ''")));
                QVERIFY(raw.Exec(QStringLiteral("CREATE INDEX entries_by_time ON entries (created, id)")));
                QVERIFY(raw.Exec(QStringLiteral("UPDATE entries SET notes = 'Kåre was right' WHERE name = 'OLAF'")));
            }
            // Set last, so the store sees the version this layout stands for.
            QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = %1").arg(startVersion)));
        }

        {
            JournalStore store(path);
            QVERIFY2(store.IsWritable(), qPrintable(store.Problem()));
            const QList<GoldenRow> golden = GoldenRows();
            // The empty file upgrades to an empty journal; the others keep 1 + 4 = 5 rows.
            QCOMPARE(store.Count(), startVersion >= 1 ? 1 + golden.size() : 0);
            if (startVersion >= 1) {
                // The upgrade gives old entries their search text.
                JournalIndex index;
                QVERIFY(store.Load(index));
                QCOMPARE(index.Count(FoldedTerm(u"olaf")), 1);
                // The plain-letter term finds the accented notes only when version 2 wrote them;
                // for version 1 the notes column is new and empty.
                QCOMPARE(index.Count(FoldedTerm(u"kare")), startVersion == 2 ? 1 : 0);
                // Every program's row of the older layout opens as it was written.
                for (qsizetype i = 0; i < golden.size(); ++i) {
                    // Golden rows were inserted after the old row, so row i sits at id i + 2, for
                    // example the numerology row (i = 1) at id 3.
                    const qint64 id = i + 2;
                    JournalEntry expected = golden[i].entry;
                    expected.id = id;
                    // These rows never had notes inserted, so the expected entry must have none.
                    expected.notes.clear();
                    const std::optional<JournalEntry> back = store.Entry(id);
                    QVERIFY2(back, golden[i].program);
                    // The upgrade gives each older reading a lasting id and the time of its notes.
                    QCOMPARE(back->uid.size(), 36);
                    // uid and notesChanged are produced by the upgrade, so they are taken from the
                    // result; only the uid length is checked.
                    expected.uid = back->uid;
                    expected.notesChanged = back->notesChanged;
                    QVERIFY2(*back == expected, golden[i].program);
                    // == above already treats equal instants as equal; this line also pins that
                    // the time comes back converted to local time.
                    QCOMPARE(back->time, expected.time.toLocalTime());
                }
                // Rows are newest first, so index 4 of the five rows is the last one, the old
                // numerology row.
                const JournalRow row = store.Rows().value(golden.size()); // the oldest
                QVERIFY(store.SetNotes(row.id, QStringLiteral("noted"))); // the column the upgrade added
                const std::optional<JournalEntry> entry = store.Entry(row.id);
                QVERIFY(entry);
                QCOMPARE(entry->destinyNumber, 7);
                QCOMPARE(entry->name, QStringLiteral("OLAF"));
                QCOMPARE(entry->uid.size(), 36); // older readings get a lasting id too
                QVERIFY(entry->notesChanged.isValid());
            }
            // An Add after the upgrade shows the new layout accepts writes.
            QVERIFY(store.Add(Reading(QStringLiteral("New"), QStringLiteral("Q"))) > 0);
        }
        RawFile raw(path);
        // After the store closes, the raw file must carry the store's schema version and
        // application id and be in WAL mode.
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), JournalStore::SchemaVersion);
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA application_id")).toInt(), JournalStore::ApplicationId);
        // Distinct 36-character uids must equal the row count, so every row, old or new, has one
        // and none repeat.
        QCOMPARE(raw.Value(QStringLiteral("SELECT COUNT(DISTINCT uid) FROM entries WHERE length(uid) = 36")).toInt(),
                 raw.Value(QStringLiteral("SELECT COUNT(*) FROM entries")).toInt());
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }

    void aDamagedFileIsMovedAsideAndANewJournalStarted() {
        const QString path = m_dir.filePath(QStringLiteral("damaged.sqlite"));
        // 64 KiB filled by a fixed formula, so the moved-aside file can be compared with it byte
        // for byte.
        QByteArray junk(64 * 1024, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919) % 251);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(junk);
        }
        JournalStore store(path);
        QVERIFY2(store.IsWritable(), qPrintable(store.Problem()));
        // The store starts a new writable journal at the path and reports the move in its problem
        // text.
        QVERIFY(store.Problem().contains(QStringLiteral("damaged")));
        QVERIFY(!store.MovedAsidePath().isEmpty());
        QFile aside(store.MovedAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), junk); // kept byte for byte, never deleted
        QVERIFY(store.Add(Reading(QStringLiteral("After"), QStringLiteral("Q"))) > 0);
        // The new journal holds only the entry just added.
        QCOMPARE(store.Count(), 1);
    }

    void aReadOnlyFileIsShownButNotChanged() {
        const QString path = m_dir.filePath(QStringLiteral("readonly.sqlite"));
        qint64 id = 0;
        {
            JournalStore store(path);
            id = store.Add(Reading(QStringLiteral("Kept"), QStringLiteral("Q")));
            QVERIFY(id > 0);
        }
        // All write bits are removed; owner read and write are restored at the end of the test.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        JournalStore store(path);
        // Open but not writable: reads still work, while Add returns 0 and SetNotes and Remove
        // return false.
        QVERIFY(store.IsOpen());
        QVERIFY(!store.IsWritable());
        // What happened, to which file, and what to do about it.
        QVERIFY(store.Problem().contains(QStringLiteral("read-only")));
        QVERIFY(store.Problem().contains(QDir::toNativeSeparators(path)));
        QVERIFY(store.Problem().contains(QStringLiteral("Make the file writable")));
        QCOMPARE(store.Count(), 1);
        QVERIFY(store.Entry(id));
        QCOMPARE(store.Add(Reading(QStringLiteral("New"), QStringLiteral("Q"))), 0);
        QVERIFY(!store.SetNotes(id, QStringLiteral("x")));
        QVERIFY(!store.Remove(id));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void aLockedFileIsBusyNotDamagedAndOpensOnceFree() {
        const QString path = m_dir.filePath(QStringLiteral("locked.sqlite"));
        {
            JournalStore store(path);
            QVERIFY(store.Add(Reading(QStringLiteral("Before"), QStringLiteral("Q"))) > 0);
        }
        // Built before the lock, so the very same write can be applied while the file is busy and
        // again once it is free.
        WaitingWrite write = Adding(Reading(QStringLiteral("During"), QStringLiteral("Q")));
        {
            // A lock that keeps even readers out, as a backup tool may hold.
            RawFile other(path);
            QVERIFY(other.Exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(other.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
            // The pending insert is rolled back before the store reopens, so the final count is 2
            // (Before and During), not 3.
            QVERIFY(other.Exec(QStringLiteral("INSERT INTO entries (created, program) VALUES ('x', 0)")));
            JournalStore store(path);
            QCOMPARE(store.State(), JournalStore::Access::Busy);
            QVERIFY2(store.Problem().contains(QStringLiteral("in use")), qPrintable(store.Problem()));
            QCOMPARE(store.MovedAsidePath(), QString()); // a busy file is not a damaged one
            // A busy store answers Waiting rather than failing, leaving the write to be applied
            // later.
            QCOMPARE(store.Apply(write), JournalStore::Outcome::Waiting);
            QVERIFY(other.Exec(QStringLiteral("ROLLBACK")));
        }
        JournalStore store(path);
        QVERIFY2(store.IsWritable(), qPrintable(store.Problem()));
        // Applied again once the lock is gone, the same write lands.
        QCOMPARE(store.Apply(write), JournalStore::Outcome::Written);
        QCOMPARE(store.Count(), 2);
    }

    // Apply must be idempotent per write: a repeated Add keeps one row, and replays are checked
    // against newer Notes and an earlier Remove.
    void aWriteAppliedTwiceChangesNothing() {
        JournalStore store(m_dir.filePath(QStringLiteral("twice.sqlite")));
        const WaitingWrite add = Adding(Reading(QStringLiteral("Once"), QStringLiteral("Q")));
        QCOMPARE(store.Apply(add), JournalStore::Outcome::Written);
        QCOMPARE(store.Apply(add), JournalStore::Outcome::Written);
        QCOMPARE(store.Count(), 1);

        // Each call makes a new writeId, so "first" and "second" are distinct writes on the same
        // entry.
        const auto notes = [&](const QString& text) {
            WaitingWrite write;
            write.kind = WaitingWrite::Kind::Notes;
            write.writeId = NewJournalId();
            write.entryId = add.entryId;
            write.notes = text;
            return write;
        };
        const WaitingWrite first = notes(QStringLiteral("first"));
        QCOMPARE(store.Apply(first), JournalStore::Outcome::Written);
        QCOMPARE(store.Apply(notes(QStringLiteral("second"))), JournalStore::Outcome::Written);
        QCOMPARE(store.Apply(first), JournalStore::Outcome::Written); // replayed: the newer notes stay
        // Entry is looked up by the Add write's entryId, which is the id the stored row answers
        // to.
        QCOMPARE(store.Entry(add.entryId)->notes, QStringLiteral("second"));

        WaitingWrite remove;
        remove.kind = WaitingWrite::Kind::Remove;
        remove.writeId = NewJournalId();
        remove.entryId = add.entryId;
        QCOMPARE(store.Apply(remove), JournalStore::Outcome::Written);
        QCOMPARE(store.Apply(add), JournalStore::Outcome::Written); // a replayed reading stays deleted
        QCOMPARE(store.Count(), 0);
    }

    // The second store sees that the first holds the writer lock and opens read-only, queuing its
    // Apply as Waiting. Once the first is destroyed, TakeWriterLock succeeds and Reopen makes the
    // second store writable.
    void oneCopyWritesASecondShowsItReadOnly() {
        const QString path = m_dir.filePath(QStringLiteral("shared.sqlite"));
        const WaitingWrite later = Adding(Reading(QStringLiteral("Second copy"), QStringLiteral("Q")));
        // Held in a unique_ptr so it can be destroyed mid-test to let go of its lock.
        auto first = std::make_unique<JournalStore>(path);
        QVERIFY(first->Add(Reading(QStringLiteral("First copy"), QStringLiteral("Q"))) > 0);
        JournalStore second(path);
        QCOMPARE(second.State(), JournalStore::Access::ReadOnly);
        QVERIFY(second.IsSecondCopy());
        QVERIFY2(second.Problem().contains(QStringLiteral("Another copy")), qPrintable(second.Problem()));
        QCOMPARE(second.Count(), 1);
        QCOMPARE(second.Apply(later), JournalStore::Outcome::Waiting); // kept, not refused
        QVERIFY(!second.TakeWriterLock());

        first.reset(); // the first copy quits
        QVERIFY(second.TakeWriterLock());
        // Writability is checked only after both TakeWriterLock and Reopen.
        second.Reopen();
        QVERIFY2(second.IsWritable(), qPrintable(second.Problem()));
        QCOMPARE(second.Apply(later), JournalStore::Outcome::Written);
        QCOMPARE(second.Count(), 2);
    }

    // A directory at the journal path leaves the store Closed and refusing Add, with the
    // directory's contents untouched.
    void onlyARegularFileIsOpened() {
        const QString path = m_dir.filePath(QStringLiteral("folder.sqlite"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        JournalStore store(path);
        QCOMPARE(store.State(), JournalStore::Access::Closed);
        QVERIFY2(store.Problem().contains(QStringLiteral("not a file")), qPrintable(store.Problem()));
        QCOMPARE(store.Add(Reading(QStringLiteral("X"), QStringLiteral("Q"))), 0);
        QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir()); // left as it was
    }

    // A thousand readings, each with 12 + 180 = 192 characters of notes, fill many pages.
    // Overwriting one page may lose only a few: the bounds allow between 1 and 20 of the 1000 to
    // go missing.
    void readableRowsOfADamagedFileAreCarriedOver() {
        const QString path = m_dir.filePath(QStringLiteral("onepage.sqlite"));
        {
            JournalStore store(path);
            for (int i = 1; i <= 1000; ++i) {
                JournalEntry entry = Reading(QStringLiteral("Reader %1").arg(i), QStringLiteral("Q"),
                                             QDateTime(QDate(2025, 1, 1), QTime(9, 0)).addSecs(i * 60));
                // Pads to four digits, so 7 becomes marker-0007 and each marker is a unique,
                // fixed-width search term.
                entry.notes = QStringLiteral("marker-%1 ").arg(i, 4, 10, QLatin1Char('0')) + QString(180, u'n');
                QVERIFY(store.Add(entry) > 0);
            }
        }
        // Overwrite the page that holds reading 500.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        // at > 0 also shows that reading 500's notes reached the main file after the store closed,
        // not only the -wal file.
        const qsizetype at = bytes.indexOf("marker-0500");
        QVERIFY(at > 0);
        const qint64 page = 4096;
        // Rounds down to a 4096-byte boundary: an offset of 10000 gives 8192.
        QVERIFY(file.seek(at / page * page));
        QVERIFY(file.write(QByteArray(page, '\xab')) == page);
        file.close();

        JournalStore store(path);
        QVERIFY2(store.IsWritable(), qPrintable(store.Problem()));
        // The damaged file is moved to a separate file, and the new journal holds what could still
        // be read.
        QVERIFY(QFileInfo(store.MovedAsidePath()).isFile());
        QVERIFY2(store.RecoveredCount() >= 980 && store.RecoveredCount() < 1000,
                 qPrintable(QString::number(store.RecoveredCount())));
        QCOMPARE(store.Count(), store.RecoveredCount());
        // The problem text names how many rows were recovered.
        QVERIFY(store.Problem().contains(QString::number(store.RecoveredCount())));
        JournalIndex index;
        QVERIFY(store.Load(index));
        QCOMPARE(index.Count(FoldedTerm(u"marker-0500")), 0);
        QCOMPARE(index.Count(FoldedTerm(u"marker-0001")), 1); // before the damage
        QCOMPARE(index.Count(FoldedTerm(u"marker-1000")), 1); // and after it
        // Rows(1) gives just the newest row, reading 1000, whose cast must match the helper's
        // stones.
        const std::optional<JournalEntry> last = store.Entry(store.Rows(1).value(0).id);
        QVERIFY(last);
        QCOMPARE(last->name, QStringLiteral("Reader 1000"));
        QCOMPARE(last->stones, Reading(QString(), QString()).stones);
    }

    void readOnlyLeftoversOfAnEarlierSessionAreMended() {
        // SQLite's side files left read-only (as a read-only session leaves them) would refuse
        // every write. Root may write anything, so as root the journal is used by an ordinary
        // user in a child process.
        const QString folder = m_dir.filePath(QStringLiteral("leftovers"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/journal.sqlite");
        {
            JournalStore store(path);
            QVERIFY(store.Add(Reading(QStringLiteral("Before"), QStringLiteral("Q"))) > 0);
        }
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // Creates an empty -wal and a zero-filled -shm beside the journal, then makes both
        // read-only.
        for (const char* suffix : {"-wal", "-shm"}) {
            QFile leftover(path + QLatin1String(suffix));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            if (QLatin1String(suffix) == QLatin1String("-shm")) leftover.write(QByteArray(32768, '\0'));
            leftover.close();
            QVERIFY(leftover.setPermissions(readOnly));
        }
        // Success means the store opens writable, adds one reading and counts 2: the earlier
        // reading plus this one.
        const auto useIt = [&path] {
            JournalStore store(path);
            return store.IsWritable() && store.Add(Reading(QStringLiteral("After"), QStringLiteral("Q"))) > 0 &&
                   store.Count() == 2;
        };
        // Without root, the read-only leftovers already refuse this user's writes, so the check
        // runs directly in this process.
        if (::geteuid() != 0) {
            QVERIFY(useIt());
            return;
        }
        constexpr uid_t Nobody = 65534;
        // Lets other users pass through the temporary dir so the child can reach the folder.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther));
        // The folder becomes the child's, so the child may replace entries in it even though the
        // leftover files stay root's.
        QCOMPARE(::chown(qPrintable(folder), Nobody, Nobody), 0);
        QCOMPARE(::chown(qPrintable(path), Nobody, Nobody), 0); // the leftovers stay root's own
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // setgid must come before setuid; once the uid is dropped, the process can no longer
            // change its group.
            const bool ok = ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0 && useIt();
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        // The child exits 0 only if every step succeeded, so the parent requires a normal exit
        // with that status.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void aDeletedReadingLeavesNoTraceInTheFileOrItsLog() {
        const QString path = m_dir.filePath(QStringLiteral("scrub.sqlite"));
        const QString secret = QStringLiteral("Zebediah Quillfeather");
        JournalStore store(path);
        QVERIFY(store.IsWritable());
        for (int i = 0; i < 50; ++i)
            QVERIFY(store.Add(Reading(QStringLiteral("Other %1").arg(i), QStringLiteral("Q"))) > 0);
        // The marker text goes into name, question and notes, and SetNotes rewrites the notes, so
        // copies of it sit in several places.
        JournalEntry entry = Reading(secret, QStringLiteral("Will %1 come back?").arg(secret));
        entry.notes = QStringLiteral("Notes on ") + secret;
        const qint64 id = store.Add(entry);
        QVERIFY(id > 0);
        QVERIFY(store.SetNotes(id, QStringLiteral("More on ") + secret));
        const auto traces = [&](const QString& file) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) return 0;
            const QByteArray bytes = f.readAll();
            // As written and as the search text folds it.
            return int(bytes.count(secret.toUtf8()) + bytes.count(secret.toLower().toUtf8()));
        };
        QVERIFY(traces(path) + traces(path + QStringLiteral("-wal")) > 0); // the check can see it
        QVERIFY(store.Remove(id));
        // After Remove, neither the main file nor its -wal file may hold the text in either case
        // form.
        QCOMPARE(traces(path), 0);
        QCOMPARE(traces(path + QStringLiteral("-wal")), 0);
        QCOMPARE(store.Count(), 50);
    }

    void aBackUpHoldsWhatStillSitsInTheLogAndOpensAsAJournal() {
        const QString path = m_dir.filePath(QStringLiteral("live.sqlite"));
        const QString target = m_dir.filePath(QStringLiteral("copy.sqlite"));
        {
            QFile old(target); // an older backup is replaced
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older backup");
        }
        JournalStore store(path);
        for (int i = 0; i < 20; ++i)
            QVERIFY(store.Add(Reading(QStringLiteral("R%1").arg(i), QStringLiteral("Q"))) > 0);
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0); // the readings sit in the log
        // BackUp returns an empty string on success and a message otherwise.
        QCOMPARE(store.BackUp(target), QString());
        // A target equal to the journal's own path gives a message instead of a copy.
        QCOMPARE(store.BackUp(path).isEmpty(), false); // never over the journal itself
        // No hidden files named like .copy.sqlite.* may remain in the folder after the backup.
        QVERIFY(QDir(m_dir.path()).entryList({QStringLiteral(".copy.sqlite.*")}, QDir::Hidden | QDir::Files).isEmpty());
        JournalStore copy(target);
        QVERIFY2(copy.IsWritable(), qPrintable(copy.Problem()));
        QCOMPARE(copy.Count(), 20);
        // Matching uids show the copy holds the same readings, including those that were still
        // only in the log.
        QCOMPARE(copy.Uids(), store.Uids());
        // A folder where the copy should go is refused, and nothing is left behind.
        QVERIFY(!store.BackUp(m_dir.path()).isEmpty());
    }

    // The parent path runs through a plain file, so the folder cannot be made. The store stays
    // unopened, Add returns 0 and Rows is empty.
    void aFolderThatCannotBeMadeIsReported() {
        const QString blocker = m_dir.filePath(QStringLiteral("plain-file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        JournalStore store(blocker + QStringLiteral("/sub/journal.sqlite"));
        QVERIFY(!store.IsOpen());
        QVERIFY(store.Problem().contains(QStringLiteral("cannot be created")));
        QCOMPARE(store.Add(Reading(QStringLiteral("X"), QStringLiteral("Q"))), 0);
        QVERIFY(store.Rows().isEmpty());
    }

private:
    // Created once with the test object and removed with everything in it when that object is
    // destroyed.
    QTemporaryDir m_dir;
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(tst_JournalStore)
#include "tst_JournalStore.moc"
