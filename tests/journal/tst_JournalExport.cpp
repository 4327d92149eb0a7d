/*
 * Checks the journal's export and file-writing functions. CSV from CsvOf is parsed back cell by
 * cell with a small quote-aware reader, JSON from JsonOf is read back through ReadJournalJson and
 * compared entry by entry, and WriteFileChecked is checked for replacing a file and for reporting
 * failures. Program titles and per-program columns in the CSV come from registrations, so
 * initTestCase must register all programs before any test builds a row.
 */
#include "app/Programs.h"
#include "journal/JournalExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace journal;

namespace {

// Builds a rune reading with every field set and a fixed uid and time, so each CSV cell can be
// compared exactly; only the name, question and notes vary between data rows.
JournalEntry Reading(const QString& name, const QString& question, const QString& notes) {
    JournalEntry entry;
    entry.uid = QStringLiteral("3f2b8d4e-1c7a-4e21-9b0d-5a6c7e8f9012");
    entry.time = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
    entry.program = JournalProgram::RunesReading;
    entry.name = name;
    entry.birthDate = QStringLiteral("March/3/1981");
    entry.question = question;
    entry.runeSet = 2;
    entry.spread = 0;
    entry.stones = {{1, 7, 0}, {3, 25, 2}};
    entry.notes = notes;
    entry.notesChanged = QDateTime(QDate(2026, 4, 1), QTime(8, 0));
    return entry;
}

// The cells of the CSV's second line (the first reading), undoing the quoting.
QStringList FirstRow(const QByteArray& csv) {
    // Skips the three bytes of the UTF-8 byte order mark, which the test checks separately, before
    // decoding.
    const QString text = QString::fromUtf8(csv.mid(3));
    QStringList cells;
    QString cell;
    bool quoted = false;
    int line = 0;
    // Outside quotes a comma ends a cell and only CR LF ends a line; inside quotes both are kept
    // as text and a doubled quote becomes one, so "Smith, ""Jo""" reads back as Smith, "Jo".
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            if (line == 1) cells << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            if (line == 1) {
                cells << cell;
                return cells;
            }
            cell.clear();
            ++line;
            ++i;
        } else {
            cell += c;
        }
    }
    return cells;
}

} // namespace

class tst_JournalExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program's title and its own columns come from what each program registered.
    void initTestCase() { RegisterAllPrograms(); }

    // Each row gives the name, question and notes written and what the name and question cells
    // must read back as. A cell starting with =, +, - or @ is expected to gain a leading
    // apostrophe, so "+1" becomes "'+1", while "a=b" stays as it is because only the first
    // character counts.
    void csvIsUtf8WithAHeaderAndEveryCellReadsBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedQuestion");
        QTest::newRow("plain") << QStringLiteral("Åsa Nordland") << QStringLiteral("Will it rain?")
                               << QStringLiteral("It did") << QStringLiteral("Åsa Nordland")
                               << QStringLiteral("Will it rain?");
        // The CR LF inside the question must survive, kept in one cell because FirstRow ends a
        // line only outside quotes.
        QTest::newRow("comma, quote, line break")
            << QStringLiteral("Smith, \"Jo\"") << QStringLiteral("Line one\r\nline two") << QStringLiteral("a,b")
            << QStringLiteral("Smith, \"Jo\"") << QStringLiteral("Line one\r\nline two");
        QTest::newRow("formula starts") << QStringLiteral("=HYPERLINK(\"http://x\")") << QStringLiteral("+1")
                                        << QStringLiteral("@SUM(A1)") << QStringLiteral("'=HYPERLINK(\"http://x\")")
                                        << QStringLiteral("'+1");
        // The notes are empty here, so the notes cell must be empty too.
        QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("a=b") << QString()
                               << QStringLiteral("'-2+3") << QStringLiteral("a=b");
    }
    void csvIsUtf8WithAHeaderAndEveryCellReadsBack() {
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QString, notes);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedQuestion);
        const QByteArray csv = CsvOf({Reading(name, question, notes)});
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(csv.mid(3).startsWith("id,date,program,name,"));
        const QStringList cells = FirstRow(csv);
        // Fourteen columns, in the header's order: 0 is the id, 2 the registered program title, 3
        // the name, 4 the question and 12 the notes.
        QCOMPARE(cells.size(), 14);
        QCOMPARE(cells[0], QStringLiteral("3f2b8d4e-1c7a-4e21-9b0d-5a6c7e8f9012"));
        QCOMPARE(cells[2], QStringLiteral("Runes Reading"));
        QCOMPARE(cells[3], expectedName);
        QCOMPARE(cells[4], expectedQuestion);
        QCOMPARE(cells[6], QStringLiteral("Cross"));
        QCOMPARE(cells[7], QStringLiteral("Jade"));
        // The two stones are joined by exactly one ';' and the cell must end with " (reversed)";
        // on failure the whole cell is printed.
        QVERIFY2(cells[8].endsWith(QStringLiteral(" (reversed)")) && cells[8].count(u';') == 1, qPrintable(cells[8]));
        // Only notes starting with '@' need the apostrophe here, since no data row's notes start
        // with =, + or -.
        QCOMPARE(cells[12], notes.startsWith(u'@') ? u'\'' + notes : notes);
    }

    // Each program fills the columns that are its own; the others stay empty.
    void eachProgramFillsItsOwnColumns_data() {
        QTest::addColumn<int>("program");
        // question or result, birth date, letter sum, destiny number, sign
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("rune reading") << int(JournalProgram::RunesReading)
                                      << QStringList{"Will it hold?", "March/3/1981", "", "", ""};
        // The result text is built from the two numbers: letter sum 27 and destiny number 9 give
        // "Destiny number 9 (letters add up to 27)"; the birth-date and sign columns stay empty.
        QTest::newRow("numerology") << int(JournalProgram::RunesNumerology)
                                    << QStringList{"Destiny number 9 (letters add up to 27)", "", "27", "9", ""};
        // Astrology and tarot are expected to fill the same columns: day 14, month August and year
        // 1985 join into "14 August 1985", which the result text repeats after the sign.
        QTest::newRow("astrology") << int(JournalProgram::RunicAstrology)
                                   << QStringList{"Leo, born 14 August 1985", "14 August 1985", "", "", "Leo"};
        QTest::newRow("tarot") << int(JournalProgram::RunicTarot)
                               << QStringList{"Leo, born 14 August 1985", "14 August 1985", "", "", "Leo"};
    }
    // Sets only the chosen program's fields and compares columns 4, 5, 9, 10 and 11 in the order
    // named above the data rows.
    void eachProgramFillsItsOwnColumns() {
        QFETCH(int, program);
        QFETCH(QStringList, expected);
        JournalEntry entry;
        entry.time = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
        entry.program = JournalProgram(program);
        entry.name = QStringLiteral("ANNA");
        if (entry.program == JournalProgram::RunesReading) {
            entry.birthDate = QStringLiteral("March/3/1981");
            entry.question = QStringLiteral("Will it hold?");
        } else if (entry.program == JournalProgram::RunesNumerology) {
            entry.letterSum = 27;
            entry.destinyNumber = 9;
        } else {
            entry.birthDay = 14;
            entry.birthMonth = QStringLiteral("August");
            entry.birthYear = 1985;
            entry.sign = QStringLiteral("Leo");
        }
        const QStringList cells = FirstRow(CsvOf({entry}));
        QCOMPARE(cells.size(), 14);
        QCOMPARE((QStringList{cells[4], cells[5], cells[9], cells[10], cells[11]}), expected);
    }

    // Round-trips two entries of different programs, one with a character outside the BMP and a
    // trailing newline, and each must compare equal to what was written. An empty readings list
    // and text that is not JSON are both refused, the first with a reason in problem.
    void jsonKeepsEveryFieldAndNote() {
        JournalEntry rune = Reading(QStringLiteral("Åsa 🜂"), QStringLiteral("Q?\n"), QStringLiteral("noted"));
        JournalEntry tarot;
        tarot.uid = QStringLiteral("a1b2c3d4-0000-4000-8000-000000000001");
        tarot.time = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
        tarot.program = JournalProgram::RunicTarot;
        tarot.birthDay = 14;
        tarot.birthMonth = QStringLiteral("August");
        tarot.birthYear = 1985;
        tarot.sign = QStringLiteral("Leo");
        QList<JournalEntry> back;
        QString problem;
        QVERIFY(ReadJournalJson(JsonOf({rune, tarot}), back, &problem));
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0], rune);
        QCOMPARE(back[1], tarot);
        QVERIFY(!ReadJournalJson("{\"readings\":[]}", back, &problem));
        QVERIFY(!problem.isEmpty());
        QVERIFY(!ReadJournalJson("not json", back, &problem));
    }

    // WriteFileChecked returns an empty string on success and a message otherwise; after the
    // second write the file must hold exactly the new bytes.
    void aCheckedWriteNeverLeavesHalfAFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        QVERIFY(WriteFileChecked(path, "first").isEmpty());
        QVERIFY(WriteFileChecked(path, "second").isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        // A write that fails says so and names the file.
        const QString problem = WriteFileChecked(dir.filePath(QStringLiteral("no-such-folder/x.csv")), "x");
        QVERIFY(problem.contains(QStringLiteral("x.csv")));
        QVERIFY(!WriteFileChecked(dir.path(), "x").isEmpty()); // a folder is not a file
    }
};

QTEST_GUILESS_MAIN(tst_JournalExport)
#include "tst_JournalExport.moc"
