#include "app/Programs.h"
#include "journal/JournalStore.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace journal;

namespace {

JournalEntry Reading(const QString& name, const QString& question, const QDateTime& time = {}) {
    JournalEntry entry;
    entry.program = JournalProgram::RunesReading;
    entry.time = time;
    entry.name = name;
    entry.birthDate = QStringLiteral("March/3/1981");
    entry.question = question;
    entry.runeSet = 2;
    entry.spread = 0;
    entry.stones = {{1, 7, 0}, {3, 25, 2}, {4, 13, 1}, {5, 1, 0}, {7, 19, 2}};
    return entry;
}

// Runs SQL on the file through a connection of its own, as another program would.
class RawFile {
public:
    explicit RawFile(const QString& path) : m_name(QStringLiteral("raw-") + path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QVariant Value(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    bool Exec(const QString& sql) { return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql); }
    QString Name() const { return m_name; }

private:
    QString m_name;
};

// One row per program exactly as the journal writes it: the columns of the file, and the entry
// they stand for. Users' journals hold rows like these, so they must keep reading back the same.
struct GoldenRow {
    const char* program;
    JournalEntry entry;
    QVariantList columns; // created, program, name, question, summary, details, notes
};

QList<GoldenRow> GoldenRows() {
    const QDateTime time(QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC);
    JournalEntry reading = Reading(QStringLiteral("Åsa"), QStringLiteral("Will it  rain?"), time);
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
    JournalEntry tarot = astrology;
    tarot.program = JournalProgram::RunicTarot;
    tarot.birthDay = 5;
    tarot.birthMonth = QStringLiteral("January");
    tarot.birthYear = 1990;
    tarot.sign = QStringLiteral("Capricorn");
    const QString Empty = QStringLiteral(""); // the file holds empty texts, never NULL
    const QString created = QStringLiteral("2026-03-14T09:26:53.589Z");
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

const QString GoldenColumns = QStringLiteral("created, program, name, question, summary, details, notes");

} // namespace

class tst_JournalStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The summaries stored with each entry are the programs' own.
    void initTestCase() { RegisterAllPrograms(); }
    void init() { QVERIFY(m_dir.isValid()); }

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
        JournalEntry tarot = astrology;
        tarot.program = JournalProgram::RunicTarot;
        tarot.sign = QStringLiteral("Capricorn");
        QTest::newRow("tarot") << tarot;
    }
    void everyKindOfEntryComesBackAsStored() {
        QFETCH(JournalEntry, entry);
        entry.time = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".sqlite"));
        qint64 id = 0;
        {
            JournalStore store(path);
            QVERIFY2(store.IsWritable(), qPrintable(store.Problem()));
            QVERIFY(store.Problem().isEmpty());
            id = store.Add(entry);
            QVERIFY(id > 0);
        }
        JournalStore reopened(path); // what was written survives closing the store
        std::optional<JournalEntry> back = reopened.Entry(id);
        QVERIFY(back);
        entry.id = id;
        QCOMPARE(*back, entry);
        QCOMPARE(reopened.Rows().value(0).summary, entry.Summary());
    }

    // The writer puts exactly the golden columns into the file, whatever the program.
    void writesTheGoldenRowOfEveryProgram() {
        const QString path = m_dir.filePath(QStringLiteral("golden-write.sqlite"));
        QList<qint64> ids;
        {
            JournalStore store(path);
            for (const GoldenRow& golden : GoldenRows()) {
                ids.append(store.Add(golden.entry));
                QVERIFY2(ids.back() > 0, golden.program);
                if (!golden.entry.notes.isEmpty()) QVERIFY(store.SetNotes(ids.back(), golden.entry.notes));
            }
        }
        RawFile raw(path);
        const QList<GoldenRow> rows = GoldenRows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            for (qsizetype column = 0; column < rows[i].columns.size(); ++column) {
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

    void listIsNewestFirstAndSearchCoversNameQuestionAndNotes() {
        JournalStore store(m_dir.filePath(QStringLiteral("list.sqlite")));
        const QDateTime start(QDate(2026, 1, 1), QTime(12, 0));
        const qint64 older = store.Add(Reading(QStringLiteral("Ingrid"), QStringLiteral("A new job?"), start));
        const qint64 newer =
            store.Add(Reading(QStringLiteral("Bjorn"), QStringLiteral("50% raise?"), start.addDays(1)));
        const qint64 newest = store.Add(Reading(QStringLiteral("Sigrun"), QString(), start.addDays(2)));
        QVERIFY(store.SetNotes(older, QStringLiteral("the JOB came in spring")));

        auto ids = [&](const QString& filter) {
            QList<qint64> result;
            for (const JournalRow& row : store.Rows(filter))
                result.append(row.id);
            return result;
        };
        QCOMPARE(ids(QString()), (QList<qint64>{newest, newer, older}));
        QCOMPARE(ids(QStringLiteral("bjORN")), QList<qint64>{newer});  // name, any case
        QCOMPARE(ids(QStringLiteral("job")), QList<qint64>{older});    // question and notes
        QCOMPARE(ids(QStringLiteral("spring")), QList<qint64>{older}); // notes alone
        QCOMPARE(ids(QStringLiteral("50%")), QList<qint64>{newer});    // wildcards are plain text
        QCOMPARE(ids(QStringLiteral("_")), QList<qint64>{});
        QCOMPARE(store.Count(QStringLiteral("i")), 3);
        QCOMPARE(store.Rows(QString(), 1, 1).value(0).id, newer); // one screen at a time
        QCOMPARE(store.Rows().value(2).summary, QStringLiteral("A new job?"));
        QCOMPARE(store.Rows().value(0).summary, QStringLiteral("Cross spread, no question"));

        QVERIFY(store.Remove(newer));
        QVERIFY(!store.Remove(newer)); // already gone
        QCOMPARE(ids(QString()), (QList<qint64>{newest, older}));
        QVERIFY(!store.SetNotes(newer, QStringLiteral("lost")));
    }

    void upgradesOlderFilesAndKeepsTheirEntries_data() {
        QTest::addColumn<int>("startVersion");
        QTest::newRow("empty file") << 0;
        QTest::newRow("version 1") << 1;
    }
    void upgradesOlderFilesAndKeepsTheirEntries() {
        QFETCH(int, startVersion);
        const QString path = m_dir.filePath(QStringLiteral("old%1.sqlite").arg(startVersion));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly)); // zero bytes: SQLite takes it as a new database
        }
        if (startVersion == 1) {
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
                QSqlQuery insert(QSqlDatabase::database(raw.Name()));
                insert.prepare(
                    QStringLiteral("INSERT INTO entries (created, program, name, question, summary, details) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"));
                for (int column = 0; column < 6; ++column)
                    insert.addBindValue(golden.columns[column]);
                QVERIFY2(insert.exec(), golden.program);
            }
            QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 1")));
        }

        {
            JournalStore store(path);
            QVERIFY2(store.IsWritable(), qPrintable(store.Problem()));
            const QList<GoldenRow> golden = GoldenRows();
            QCOMPARE(store.Count(), startVersion == 1 ? 1 + golden.size() : 0);
            if (startVersion == 1) {
                for (qsizetype i = 0; i < golden.size(); ++i) {
                    const qint64 id = i + 2;
                    JournalEntry expected = golden[i].entry;
                    expected.id = id;
                    expected.notes.clear();
                    const std::optional<JournalEntry> back = store.Entry(id);
                    QVERIFY2(back && *back == expected, golden[i].program);
                    QCOMPARE(back->time, expected.time.toLocalTime());
                }
                const JournalRow row = store.Rows().value(golden.size()); // the oldest
                QVERIFY(store.SetNotes(row.id, QStringLiteral("noted"))); // the column the upgrade added
                const std::optional<JournalEntry> entry = store.Entry(row.id);
                QVERIFY(entry);
                QCOMPARE(entry->destinyNumber, 7);
                QCOMPARE(entry->name, QStringLiteral("OLAF"));
            }
            QVERIFY(store.Add(Reading(QStringLiteral("New"), QStringLiteral("Q"))) > 0);
        }
        RawFile raw(path);
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), JournalStore::SchemaVersion);
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }

    void aDamagedFileIsMovedAsideAndANewJournalStarted() {
        const QString path = m_dir.filePath(QStringLiteral("damaged.sqlite"));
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
        QVERIFY(store.Problem().contains(QStringLiteral("damaged")));
        QVERIFY(!store.MovedAsidePath().isEmpty());
        QFile aside(store.MovedAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), junk); // kept byte for byte, never deleted
        QVERIFY(store.Add(Reading(QStringLiteral("After"), QStringLiteral("Q"))) > 0);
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
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        JournalStore store(path);
        QVERIFY(store.IsOpen());
        QVERIFY(!store.IsWritable());
        QVERIFY(store.Problem().contains(QStringLiteral("read-only")));
        QCOMPARE(store.Count(), 1);
        QVERIFY(store.Entry(id));
        QCOMPARE(store.Add(Reading(QStringLiteral("New"), QStringLiteral("Q"))), 0);
        QVERIFY(!store.SetNotes(id, QStringLiteral("x")));
        QVERIFY(!store.Remove(id));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void aLockedFileNeitherHangsNorLosesAnything() {
        const QString path = m_dir.filePath(QStringLiteral("locked.sqlite"));
        {
            JournalStore store(path);
            QVERIFY(store.Add(Reading(QStringLiteral("Before"), QStringLiteral("Q"))) > 0);
        }
        RawFile other(path);
        QVERIFY(other.Exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(other.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(other.Exec(QStringLiteral("INSERT INTO entries (created, program) VALUES ('x', 0)")));
        {
            JournalStore store(path);
            QVERIFY(!store.IsWritable());
            QVERIFY2(store.Problem().contains(QStringLiteral("locked")), qPrintable(store.Problem()));
            QCOMPARE(store.Add(Reading(QStringLiteral("During"), QStringLiteral("Q"))), 0);
            QCOMPARE(store.MovedAsidePath(), QString()); // a busy file is not a damaged one
        }
        QVERIFY(other.Exec(QStringLiteral("ROLLBACK")));
    }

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
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_JournalStore)
#include "tst_JournalStore.moc"
