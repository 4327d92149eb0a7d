/*
 * Tests the SavedEntryFile functions that turn a four-field Entry (name, day, month, year) into
 * bytes and back. ScrambleText and UnscrambleText reverse each field and move every code by
 * ScrambleShift. Format joins the scrambled fields with CRLF and Parse undoes that, while Write
 * and Read add the file system around them and report failure as a non-empty error string. Golden
 * byte rows pin the saved layout. Other cases probe cut-off lines, huge or random input,
 * permissions, replacement of an existing file, which names can be stored, and the case-sensitive
 * file extensions.
 */
#include "astrology/SavedEntryFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Registers Entry with the meta-type system so it can be a QTest data column read back with
// QFETCH; QCOMPARE on it relies on Entry's own equality.
Q_DECLARE_METATYPE(SavedEntryFile::Entry)

using namespace SavedEntryFile;

namespace {
// Yields an empty array when the file cannot be opened, so a missing file fails any comparison
// against non-empty expected bytes instead of stopping the test.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes raw bytes with no scrambling, for files that Read must cope with although Write would
// never produce them; the size check catches a short write.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Shared fixture: its formatted bytes are the golden "Anna" row below and the base that parse_data
// cuts apart.
const Entry Anna{QStringLiteral("ANNA"), QStringLiteral("7"), QStringLiteral("March"), QStringLiteral("1990")};
} // namespace

class tst_SavedEntryFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every row here stays at or below the highest code that still fits after shifting, so no
    // character is dropped and the round trip is exact.
    void scrambleRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("capitals") << QStringLiteral("ANNA");
        QTest::newRow("name with spaces") << QStringLiteral("  MARY ANN  SMITH ");
        QTest::newRow("small letters and digits") << QStringLiteral("abcxyz 0123456789 ABCXYZ");
        QTest::newRow("Latin-1 letters") << QStringLiteral(u"ZOË ÅSA ØRSTED");
        QTest::newRow("month") << QStringLiteral("September");
    }
    void scrambleRoundTrip() {
        QFETCH(QString, text);
        const QString scrambled = ScrambleText(text);
        // Equal length holds only because every character here stays in range;
        // codesPushedOutOfRangeAreLeftOut shows dropped characters shortening the result.
        QCOMPARE(scrambled.size(), text.size());
        QCOMPARE(UnscrambleText(scrambled), text);
        // front() and back() are undefined on an empty string, so the positional checks stop here.
        if (text.isEmpty()) return;
        // Reversed: the first character decides the last one, each raised by the shift.
        QCOMPARE(scrambled.back().unicode(), text.front().unicode() + ScrambleShift);
        QCOMPARE(scrambled.front().unicode(), text.back().unicode() + ScrambleShift);
        // Letters, digits and spaces stay printable ASCII once shifted.
        if (text.front().unicode() < 128) QVERIFY(scrambled.back().unicode() > 32 && scrambled.back().unicode() < 127);
    }

    // Characters whose shifted code would leave the 0–255 range are dropped, not wrapped.
    // Reversing "AþBÿ" gives ÿ, B, þ, A; ÿ and þ are left out, and B and A come out as E and D.
    // Unscrambling drops codes that would fall below zero in the same way, so "D\x01\x02E" gives
    // "BA". A code outside Latin-1 such as Ł gives an empty result.
    void codesPushedOutOfRangeAreLeftOut() {
        QCOMPARE(ScrambleText(QStringLiteral(u"A\u00FEB\u00FF")), QStringLiteral("ED"));
        QCOMPARE(UnscrambleText(QStringLiteral("D\x01\x02"
                                               "E")),
                 QStringLiteral("BA"));
        QCOMPARE(ScrambleText(QStringLiteral(u"\u0141")), QString());
    }

    // The exact bytes of files people have saved: each line reversed and shifted, in the order
    // name, day, month, year. Written and read both ways, so a change to either side shows.
    void goldenFiles_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("bytes");
        // Worked example: "March" reversed is "hcraM", and each character shifted gives "kfudP".
        // Every line ends in CRLF, the last one included.
        QTest::newRow("Anna") << Anna << QByteArray("DQQD\r\n:\r\nkfudP\r\n3<<4\r\n");
        QTest::newRow("Latin-1 name, two-digit day") << Entry{QStringLiteral(u"Åsa Öberg"), QStringLiteral("28"),
                                                              QStringLiteral("December"), QStringLiteral("2007")}
                                                     << QByteArray("juhe\xd9#dv\xc8\r\n;5\r\nuhephfhG\r\n:335\r\n");
    }
    // Format and Parse are checked against the bytes directly, then Write and Read through a real
    // file, so the file layer must add nothing beyond those bytes.
    void goldenFiles() {
        QFETCH(Entry, entry);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Format(entry), bytes);
        QCOMPARE(Parse(bytes), entry);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("golden.run"));
        // An empty string from Write means success.
        QCOMPARE(Write(path, entry), QString());
        QCOMPARE(contentsOf(path), bytes);
        QCOMPARE(Read(path).entry, entry);
    }

    void annaFileHasNoPlainValue() {
        const QByteArray bytes = Format(Anna);
        // Exactly four CRLF, one per field including the last. The plain-value search below fails
        // if any of the four fields is stored unscrambled.
        QCOMPARE(bytes.count("\r\n"), 4);
        QVERIFY(bytes.endsWith("\r\n"));
        for (const char* plain : {"ANNA", "7", "March", "1990"})
            QVERIFY2(!bytes.contains(plain), plain);
        QCOMPARE(Parse(bytes), Anna);
    }

    // Missing lines become empty fields, lines past the fourth are ignored, and both CRLF and bare
    // LF end a line.
    void parse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Entry>("expected");
        const QByteArray anna = Format(Anna);
        QTest::newRow("empty file") << QByteArray() << Entry{};
        // "DQQD\r\n" is six bytes, so searching from index 6 finds the end of the second line
        // ":\r\n", and +2 keeps its CRLF. That leaves nine bytes holding two fields, so month and
        // year stay empty.
        QTest::newRow("two lines") << anna.left(anna.indexOf("\r\n", 6) + 2) << Entry{"ANNA", "7", {}, {}};
        QTest::newRow("no final line end") << anna.chopped(2) << Anna;
        QTest::newRow("bare line feeds") << QByteArray(anna).replace("\r\n", "\n") << Anna;
        QTest::newRow("lines after the fourth ignored") << anna + Format({"BOB", "1", "May", "2000"}) << Anna;
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n\r\n\r\n") << Entry{};
        // A 1000-byte first line is cut to MaxLineBytes before unscrambling, so the name is
        // MaxLineBytes copies of 'A' (each 'D' comes out as 'A'). The three lines after it still
        // parse.
        QByteArray longName(1000, 'D');
        QTest::newRow("long first line cut") << longName + "\r\n" + anna.mid(anna.indexOf("\r\n") + 2)
                                             << Entry{QString(MaxLineBytes, 'A'), "7", "March", "1990"};
    }
    void parse() {
        QFETCH(QByteArray, bytes);
        QFETCH(Entry, expected);
        QCOMPARE(Parse(bytes), expected);
    }

    void binaryAndHugeFilesOpenQuickly() {
        QTemporaryDir dir;
        // Ten MiB of random bytes, read back through the file layer. Read must give no error,
        // finish within 500 ms, and keep every field within MaxLineBytes.
        QByteArray noise(10 * 1024 * 1024, Qt::Uninitialized);
        auto* random = QRandomGenerator::global();
        for (char& c : noise)
            c = char(random->generate());
        const QString path = dir.filePath("noise.run");
        writeFile(path, noise);

        QElapsedTimer timer;
        timer.start();
        const ReadResult result = Read(path);
        QVERIFY(timer.elapsed() < 500);
        QVERIFY(result.error.isEmpty());
        for (const QString* line : {&result.entry.name, &result.entry.day, &result.entry.month, &result.entry.year})
            QVERIFY(line->size() <= MaxLineBytes);

        // One line of ten million characters: the rest of the entry is simply missing.
        writeFile(path, QByteArray(10 * 1024 * 1024, 'D'));
        timer.restart();
        // With no line end at all only the name fills, cut to MaxLineBytes, and the other three
        // fields stay empty.
        QCOMPARE(Read(path).entry, (Entry{QString(MaxLineBytes, 'A'), {}, {}, {}}));
        QVERIFY(timer.elapsed() < 500);
    }

    void unreadableFilesSayWhy() {
        QTemporaryDir dir;
        // A missing file and a directory both fail to open as files; each must give a non-empty
        // reason and leave the entry empty.
        for (const QString& path : {dir.filePath("missing.run"), dir.path()}) {
            const ReadResult result = Read(path);
            QVERIFY2(!result.error.isEmpty(), qPrintable(path));
            QCOMPARE(result.entry, Entry{});
        }
    }

    void readOnlyFileOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.run");
        QCOMPARE(Write(path, Anna), QString());
        // With write permission removed Read must still succeed, so it cannot need write access to
        // open the file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const ReadResult result = Read(path);
        QCOMPARE(result.error, QString());
        QCOMPARE(result.entry, Anna);
    }

    void writeReplacesAnExistingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("twice.run");
        QCOMPARE(Write(path, {"BOB", "1", "May", "2000"}), QString());
        QCOMPARE(Write(path, Anna), QString());
        QCOMPARE(contentsOf(path), Format(Anna));
        // Only the target file remains afterwards, so the temporary file written beside it does
        // not survive a successful write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"twice.run"});
    }

    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        // A name at the length limit of the file system leaves no room for the temporary file
        // written beside it, so the write fails even for a user who may write anywhere.
        const QString path = dir.filePath(QString(251, 'x') + ".run");
        writeFile(path, "old contents");
        const QString error = Write(path, Anna);
        QVERIFY(!error.isEmpty());
        QCOMPARE(contentsOf(path), QByteArray("old contents"));

        // A path whose folder does not exist must also return an error.
        QVERIFY(!Write(dir.filePath("no/such/folder/a.run"), Anna).isEmpty());
    }

    void storableNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("storable");
        QTest::newRow("capitals and spaces") << QStringLiteral("ANNA MARIA") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("Latin-1 letter") << QStringLiteral(u"ZOË") << true;
        QTest::newRow("highest code that fits") << QStringLiteral(u"\u00FC") << true;
        QTest::newRow("shift passes 255") << QStringLiteral(u"\u00FD") << false;
        QTest::newRow("outside Latin-1") << QStringLiteral(u"ŁUKASZ") << false;
        QTest::newRow("Greek") << QStringLiteral(u"ΑΝΝΑ") << false;
        QTest::newRow("would become a line feed") << QStringLiteral("A\aB") << false;
        QTest::newRow("would become a carriage return") << QStringLiteral("A\nB") << false;
        QTest::newRow("longest line") << QString(MaxLineBytes, 'A') << true;
        QTest::newRow("too long") << QString(MaxLineBytes + 1, 'A') << false;
    }
    void storableNames() {
        QFETCH(QString, name);
        QFETCH(bool, storable);
        const Entry entry{name, "7", "March", "1990"};
        QCOMPARE(CannotStoreReason(entry).isEmpty(), storable);
        // Storable names must also survive a Format and Parse round trip unchanged.
        if (storable) QCOMPARE(Parse(Format(entry)), entry);
    }

    // Kind::Astrology matches only ".run" and Kind::Tarot only ".rut", both in lower case and only
    // as the final suffix.
    void extensionIsCaseSensitive_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("astrology");
        QTest::addColumn<bool>("tarot");
        QTest::newRow("run") << "/home/ann/reading.run" << true << false;
        QTest::newRow("rut") << "/home/ann/reading.rut" << false << true;
        QTest::newRow("capitals") << "/home/ann/READING.RUN" << false << false;
        QTest::newRow("mixed case") << "/home/ann/reading.Rut" << false << false;
        QTest::newRow("text file") << "/home/ann/reading.txt" << false << false;
        QTest::newRow("run inside the name") << "/home/ann/reading.run.txt" << false << false;
    }
    void extensionIsCaseSensitive() {
        QFETCH(QString, path);
        QFETCH(bool, astrology);
        QFETCH(bool, tarot);
        QCOMPARE(HasExtension(path, Kind::Astrology), astrology);
        QCOMPARE(HasExtension(path, Kind::Tarot), tarot);
    }
};

QTEST_GUILESS_MAIN(tst_SavedEntryFile)
#include "tst_SavedEntryFile.moc"
