/*
 * Tests printing journal entries. WritePdf output is read back with the poppler tools pdftotext,
 * pdfinfo and pdfimages to check text order, paper size, picture count and the footer of each
 * page. The spread picture and the images held as QTextDocument resources are inspected pixel by
 * pixel for captions, stone placement and reversed stones. Further tests cover minimum margins,
 * replacing an existing file, suggested file names, the day source for undated entries, and
 * CastOf's check of a stored cast. initTestCase registers every program first, because
 * FindKeptProgram and the printout rely on that registration.
 */
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "astrology/KeptSignReading.h"
#include "astrology/SignProfile.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingPrintout.h"
#include "numerology/KeptNumerology.h"
#include "numerology/modRunesNumerology.h"
#include "reading/Casting.h"
#include "reading/KeptReading.h"
#include "reading/modRunesReading.h"
#include "shell/TodayAndSeed.h"
#include "tarot/modRunicTarot.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace journal;
using namespace modRunesReading;

namespace {

// A fixed time keeps the footer date and the suggested file names predictable; the non-ASCII name
// checks that such letters come through into the PDF text.
JournalEntry ReadingOf(const QList<JournalStone>& stones, SpreadKind spread = SpreadKind::Cross) {
    JournalEntry entry;
    entry.time = QDateTime(QDate(2026, 2, 3), QTime(21, 15));
    entry.program = JournalProgram::RunesReading;
    entry.name = QStringLiteral("Åsa Lindqvist");
    entry.birthDate = QStringLiteral("March/3/1981");
    entry.question = QStringLiteral("Shall we sail before the equinox?");
    entry.runeSet = int(RuneSet::Jade);
    entry.spread = int(spread);
    entry.stones = stones;
    entry.notes = QStringLiteral("We waited, and the weather turned.");
    return entry;
}

// Cross: slots 1 3 4 5 7, one of each facing among them.
const QList<JournalStone> CrossStones = {{1, 8, 0}, {3, 25, 2}, {4, 13, 1}, {5, 4, 0}, {7, 19, 2}};

// Runs a poppler tool and gives its output; the test fails where the tool is missing.
QString Run(const QString& tool, const QStringList& arguments) {
    // A missing tool yields empty text. InOrder then returns -1 for any non-empty word list, and
    // the count checks fail too.
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
        qWarning("%s is missing; scripts/deps.sh installs poppler-utils", qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(tool, arguments);
    // The wait is capped at 30000 ms; on timeout the output is treated as empty.
    if (!process.waitForFinished(30000)) return {};
    // The page's font joins some letter pairs; the text extracted keeps those as one character.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QChar(0xFB01), QLatin1String("fi"))
        .replace(QChar(0xFB02), QLatin1String("fl"));
}

// Where each of `words` first appears in `text`, each searched after the one before; -1 when
// one is missing or out of order.
qsizetype InOrder(const QString& text, const QStringList& words) {
    // Each search starts just past the previous match. For text "a b c" and words {"b", "a"}, "b"
    // is found at 2 and the search moves to 3, where no "a" follows, so the result is -1. An empty
    // word list returns 0 and passes.
    qsizetype at = 0;
    for (const QString& word : words) {
        at = text.indexOf(word, at);
        if (at < 0) return -1;
        at += word.size();
    }
    return at;
}

} // namespace

class tst_ReadingPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without this, lookups of programs by JournalProgram would find nothing to print.
    void initTestCase() { RegisterAllPrograms(); }

    void aPrintedReadingReadsBackInOrder_data() {
        // The paper size is carried as an int and turned back into QPageSize::PageSizeId in the
        // test.
        QTest::addColumn<JournalEntry>("entry");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("pictures");
        QStringList runeWords{QStringLiteral("Runes Reading"), QStringLiteral("Åsa Lindqvist"),
                              QStringLiteral("Shall we sail before the equinox?"), QStringLiteral("Cross spread")};
        // Each stone says where it lay.
        for (const JournalStone& stone : CrossStones)
            runeWords << RuneNames[size_t(stone.rune - 1)].toString() << StonePosition(0, stone.slot);
        // The notes come last, after every stone's rune name and its place in the spread.
        runeWords << QStringLiteral("We waited, and the weather turned.");
        // Six pictures: the five Cross stones plus the spread as they lay.
        QTest::newRow("rune reading on A4") << ReadingOf(CrossStones) << int(QPageSize::A4) << runeWords << 6;
        QTest::newRow("rune reading on Letter") << ReadingOf(CrossStones) << int(QPageSize::Letter) << runeWords << 6;

        // The padded name checks that the printout trims it, since "Petra" is then searched
        // between the title and the destiny line.
        JournalEntry numerology = modRunesNumerology::NumerologyEntry(QStringLiteral("  Petra  "));
        numerology.time = QDateTime(QDate(2026, 2, 3), QTime(9, 0));
        // A null row fails the data function, so the test never reads through a null pointer.
        const modRunesNumerology::DestinyRow* row = modRunesNumerology::FindDestinyRow(numerology.destinyNumber);
        QVERIFY(row);
        QTest::newRow("numerology") << numerology << int(QPageSize::A4)
                                    << QStringList{QStringLiteral("Runes Numerology"),
                                                   QStringLiteral("Petra"),
                                                   QStringLiteral("Destiny number %1").arg(numerology.destinyNumber),
                                                   row->RuneName.toString(),
                                                   QStringLiteral("Significance"),
                                                   QStringLiteral("Interpretation")}
                                    << 1;

        modRunicAstrology::BirthEntry birth{QStringLiteral("Leif"), 14, QStringLiteral("February"), 1976,
                                            QStringLiteral("Aquarius")};
        const modRunicAstrology::SignProfile* sign = modRunicAstrology::FindSignProfile(birth.Sign);
        QVERIFY(sign);
        QTest::newRow("astrology") << modRunicAstrology::SignEntry(JournalProgram::RunicAstrology, birth)
                                   << int(QPageSize::Letter)
                                   << QStringList{QStringLiteral("Runic Astrology"),  QStringLiteral("Leif"),
                                                  QStringLiteral("14 February 1976"), QStringLiteral("Aquarius"),
                                                  sign->RuneStone.toString(),         sign->PlanetRune.toString()}
                                   << 3;
        const std::optional<modRunicTarot::TarotProfile> cards = modRunicTarot::FindTarotProfile(birth.Sign);
        QVERIFY(cards);
        QTest::newRow("tarot") << modRunicAstrology::SignEntry(JournalProgram::RunicTarot, birth) << int(QPageSize::A4)
                               << QStringList{QStringLiteral("Runic Tarot"), QStringLiteral("Leif"),
                                              cards->RuneStone.toString(),   cards->TarotCard.toString(),
                                              cards->PlanetRune.toString(),  cards->PlanetTarotCard.toString()}
                               << 4;
        // The Emperor's two passages run together in the tarot window; the printed page parts them.
        const modRunicAstrology::BirthEntry aries{QStringLiteral("Leif"), 2, QStringLiteral("April"), 1980,
                                                  QStringLiteral("Aries")};
        // "Guide you. Your competitive" is matched after simplified(), so it only needs some
        // whitespace between the two passages on the page, whatever kind it is.
        QTest::newRow("tarot with the Emperor")
            << modRunicAstrology::SignEntry(JournalProgram::RunicTarot, aries) << int(QPageSize::A4)
            << QStringList{QStringLiteral("Emperor"), QStringLiteral("guide you. Your competitive")} << 4;
    }
    void aPrintedReadingReadsBackInOrder() {
        QFETCH(JournalEntry, entry);
        QFETCH(int, paper);
        QFETCH(QStringList, words);
        QFETCH(int, pictures);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reading.pdf"));
        // WritePdf returns an empty string on success and error text otherwise.
        QCOMPARE(WritePdf(entry, path, QPageSize(QPageSize::PageSizeId(paper))), QString());

        // simplified() folds line breaks into single spaces, so a phrase wrapped across lines
        // still matches.
        const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
        QVERIFY2(InOrder(text, words) >= 0, qPrintable(text.left(600)));

        // The paper asked for, and every stone or card as a picture of its own.
        const QString info = Run(QStringLiteral("pdfinfo"), {path});
        // Either form of the size is accepted: rounded to whole points, or the exact values as
        // QString::arg prints them.
        const QSizeF points = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point);
        QVERIFY2(
            info.contains(QStringLiteral("%1 x %2 pts").arg(qRound(points.width())).arg(qRound(points.height()))) ||
                info.contains(QStringLiteral("%1 x %2 pts").arg(points.width()).arg(points.height())),
            qPrintable(info));
        // In pdfimages -list output only picture rows begin with a page number, an image number
        // and the type "image". Header lines and mask rows are not counted, so a picture with
        // transparency counts once.
        const QStringList images =
            Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(u'\n', Qt::SkipEmptyParts);
        int shown = 0;
        for (const QString& line : images)
            shown += line.contains(QRegularExpression(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image"))) ? 1 : 0;
        QCOMPARE(shown, pictures); // the stones and, for a rune reading, the spread as they lay

        // Every page carries the reading's name, its date and "page N of M".
        const int pages = Run(QStringLiteral("pdfinfo"), {path})
                              .section(QStringLiteral("Pages:"), 1)
                              .section(u'\n', 0, 0)
                              .trimmed()
                              .toInt();
        QVERIFY(pages >= 1);
        // Each page is extracted on its own with -f and -l, so a footer on one page cannot satisfy
        // the check for another.
        for (int page = 1; page <= pages; ++page) {
            const QString one =
                Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                  QString::number(page), path, QStringLiteral("-")})
                    .simplified();
            QVERIFY2(one.contains(QStringLiteral("page %1 of %2").arg(page).arg(pages)), qPrintable(one.right(200)));
            QVERIFY(one.contains(entry.name.simplified()));
            QVERIFY(one.contains(ReadingTimeText(entry.time)));
        }
    }

    // Under each stone of the spread as it lay, the name of its place on one line, within its
    // own place of the grid ("Against you" used to wrap under its stone).
    void placeNamesUnderTheStonesKeepToOneLine_data() {
        QTest::addColumn<int>("spread");
        for (int spread = 0; spread < SpreadCount; ++spread)
            QTest::newRow(qPrintable(SpreadNames[size_t(spread)].toString())) << spread;
    }
    void placeNamesUnderTheStonesKeepToOneLine() {
        QFETCH(int, spread);
        // One stone goes in each visible slot, with runes numbered 1, 2, 3, … and all upright, so
        // every slot the spread uses has a caption.
        const std::span<const int> slots = VisibleSlots(SpreadKind(spread));
        QList<JournalStone> stones;
        int rune = 1;
        for (int slot : slots)
            stones.append({slot, rune++, 0});
        const JournalEntry entry = ReadingOf(stones, SpreadKind(spread));
        const PrintedPage page = FindKeptProgram(JournalProgram::RunesReading)->printedPage(entry);
        const QImage picture = page.introPicture.convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        // The picture is treated as a 3 × 3 grid of equal places; slot n lies in column n % 3 and
        // row n / 3, so slot 5 is column 2, row 1.
        const int cellWidth = picture.width() / 3;
        const int rowHeight = picture.height() / 3;
        // A line of the 9-pixel face is under 14 pixels high, at print scale.
        const int lineHeight = qRound(14 * PrintPictureScale);
        for (int slot = 0; slot < 9; ++slot) {
            const bool used = std::find(slots.begin(), slots.end(), slot) != slots.end();
            // The dark ink in the caption band of this place, below its stone.
            const QRect place((slot % 3) * cellWidth, (slot / 3) * rowHeight, cellWidth, rowHeight);
            int top = -1, bottom = -1;
            // Only the lower 28% of each place is scanned, from 72% of the row height down, where
            // the caption sits under the stone. Any pixel with gray 110 or below counts as ink.
            for (int y = place.top() + rowHeight * 72 / 100; y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if (qGray(picture.pixel(x, y)) > 110) continue;
                    if (top < 0) top = y;
                    bottom = y;
                }
            }
            const QString name = used ? StonePosition(spread, slot) : QStringLiteral("empty place %1").arg(slot);
            // A place in use has its name on one line; an empty one has none spilled into it.
            QVERIFY2(used == (top >= 0), qPrintable(name));
            // A caption that wraps spans two lines of ink, so its top-to-bottom height reaches
            // lineHeight and the check fails.
            if (used) QVERIFY2(bottom - top < lineHeight, qPrintable(name));
        }
    }

    void marginsAreNeverUnder18mm() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("narrow.pdf"));
        {
            QPdfWriter pdf(path);
            // 300 dpi with 3.5 mm margins requested. The margins are read back after PrintReading,
            // so the check shows that printing itself widened them to at least 18 mm.
            pdf.setResolution(300);
            // What a printer might report: 3.5 mm at every edge.
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(3.5, 3.5, 3.5, 3.5), QPageLayout::Millimeter));
            // The writer's scope ends right after this, which closes the PDF before pdftotext
            // reads it.
            PrintReading(ReadingOf(CrossStones), pdf);
            const QMarginsF margins = pdf.pageLayout().margins(QPageLayout::Millimeter);
            QVERIFY(margins.left() >= 18 && margins.top() >= 18 && margins.right() >= 18 && margins.bottom() >= 18);
        }
        // And the ink agrees: nothing is drawn in the outer 17 mm of the page, but for the footer,
        // which sits in the bottom margin, still well clear of the edge.
        const QString box = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        const QRegularExpression word(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
        // 17 mm in points is 17 / 25.4 × 72 ≈ 48.2, one millimetre inside the 18 mm margin. The
        // footer limit, 8 mm, is ≈ 22.7 points.
        const qreal edge = 17 / 25.4 * 72;
        const qreal footerEdge = 8 / 25.4 * 72;
        const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
        int words = 0;
        for (auto it = word.globalMatch(box); it.hasNext(); ++words) {
            const auto m = it.next();
            // pdftotext -bbox measures from the top-left corner, so left and top are compared with
            // edge, and right and bottom with the page size minus a margin. The bottom only has to
            // stay clear of the footer edge.
            QVERIFY(m.captured(1).toDouble() >= edge && m.captured(2).toDouble() >= edge);
            QVERIFY(m.captured(3).toDouble() <= a4.width() - edge);
            QVERIFY(m.captured(4).toDouble() <= a4.height() - footerEdge);
        }
        // This also makes sure the regular expression really matched the tool's output, rather
        // than the loop passing on nothing.
        QVERIFY(words > 50);
    }

    // A reversed stone is printed with its rune upside down in a stone still lit from above, not
    // as the result window's picture turned over with the light coming from below.
    void reversedStonesArePrintedUpsideDown() {
        QTextDocument document;
        WritePrintout(document, ReadingOf(CrossStones));
        // Resources are numbered in stone order: the second stone (Wunjo) lies reversed.
        const QImage upright =
            document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("printout:picture/1"))).value<QImage>();
        const QImage reversed =
            document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("printout:picture/2"))).value<QImage>();
        // The upright picture is only required to exist; the comparisons are all made on the
        // reversed one.
        QVERIFY(!upright.isNull());
        const QImage wunjo = assets::PictureImage(assets::PictureList::StonesJade, 25, 3.0);
        QCOMPARE(
            reversed.convertToFormat(QImage::Format_ARGB32),
            assets::FacingStoneImage(2, 25, assets::StoneFacing::Reversed, 3.0).convertToFormat(QImage::Format_ARGB32));
        // The reversed stone must differ both from the plain stone picture and from that picture
        // flipped top to bottom.
        QVERIFY(reversed.convertToFormat(QImage::Format_ARGB32) != wunjo.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(reversed.convertToFormat(QImage::Format_ARGB32) !=
                wunjo.mirrored(false, true).convertToFormat(QImage::Format_ARGB32));
    }

    // The spread is drawn small beside its description: a stone in each place where one lay,
    // bare paper in the others.
    void theSpreadIsDrawnBesideItsDescription() {
        QTextDocument document;
        // A Fork spread with stones in slots 3, 5 and 7 only, so six places must stay bare.
        WritePrintout(document, ReadingOf({{3, 8, 0}, {5, 25, 2}, {7, 13, 1}}, SpreadKind::Fork));
        const QString name = QStringLiteral("printout:picture/0");
        const QImage spread = document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        QVERIFY(!spread.isNull());
        // Every third pixel of the stone's box is sampled, and a place counts as inked when over a
        // quarter of the samples are not pure white. At a scale of 2 the box is 72 px square: 24 ×
        // 24 = 576 samples, so 145 or more must be non-white.
        const auto inked = [&spread](int slot) {
            // The stone's box in its place of the 3 x 3 grid: 36 px, centred across its place, 8 px
            // below its top (the places are as wide as the names under them need).
            const qreal stone = 36 * PrintPictureScale;
            const qreal width = spread.width() / 3.0;
            const qreal height = spread.height() / 3.0;
            const QRect box(
                QPointF((slot % 3) * width + (width - stone) / 2, (slot / 3) * height + 8 * PrintPictureScale)
                    .toPoint(),
                QSize(int(stone), int(stone)));
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); y += 3)
                for (int x = box.left(); x <= box.right(); x += 3)
                    ink += spread.pixel(x, y) != qRgb(255, 255, 255);
            return ink > (box.width() / 3) * (box.height() / 3) / 4;
        };
        const QList<int> occupied = {3, 5, 7};
        for (int slot = 0; slot < 9; ++slot)
            QVERIFY2(inked(slot) == occupied.contains(slot), qPrintable(QString::number(slot)));

        // It shares a row with the spread's description.
        QString beside;
        // Finds the image fragment named picture/0, requires it to sit in a table, and takes the
        // text of the first row's second cell, the one beside the picture.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().toImageFormat().name() != name) continue;
                QTextCursor at(&document);
                at.setPosition(fragment.fragment().position());
                QVERIFY(at.currentTable());
                const QTextTableCell cell = at.currentTable()->cellAt(0, 1);
                at.setPosition(cell.firstPosition());
                at.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                beside = at.selectedText();
            }
        }
        const QString description = SpreadDescriptions[size_t(SpreadKind::Fork)].toString();
        // Only the first 40 characters are compared, so the check holds however the text in the
        // cell is broken into lines or paragraphs.
        QVERIFY2(!beside.isEmpty() && description.startsWith(beside.left(40)), qPrintable(beside.left(80)));

        // A spread this build does not know has neither description nor picture.
        QTextDocument unknown;
        // 42 is past every spread kind, so the printout must add no picture/0 resource.
        WritePrintout(unknown, ReadingOf(CrossStones, SpreadKind(42)));
        QVERIFY(unknown.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().isNull());
    }

    void aFailedSaveLeavesNothingHalfWritten() {
        QTemporaryDir dir;
        // A missing folder makes WritePdf fail with error text rather than create anything.
        QVERIFY(
            !WritePdf(ReadingOf(CrossStones), dir.filePath(QStringLiteral("no-such-folder/reading.pdf"))).isEmpty());
        // An existing file is only replaced by a complete one.
        const QString path = dir.filePath(QStringLiteral("kept.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        QCOMPARE(WritePdf(ReadingOf(CrossStones), path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file that held "earlier" must now begin with the PDF header, so it was replaced with
        // a whole PDF.
        QVERIFY(file.readAll().startsWith("%PDF"));
    }

    void suggestedFileNamesAreSafe_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Program numbers 0 to 3 give the Reading, Numerology, Astrology and Tarot prefixes. Runs
        // of path, shell and space characters become one hyphen, ends are trimmed, a name with
        // nothing left is dropped, and 300 letters are cut to 40.
        QTest::newRow("plain") << 0 << QStringLiteral("Ann") << QStringLiteral("Runes-Reading_Ann_2026-02-03.pdf");
        QTest::newRow("path and shell characters") << 1 << QStringLiteral("../a/b*c?:\"<x>|;$(rm)")
                                                   << QStringLiteral("Runes-Numerology_a-b-c-x-rm_2026-02-03.pdf");
        QTest::newRow("letters of any language")
            << 2 << QStringLiteral("  Ødegård Ann ") << QStringLiteral("Runic-Astrology_Ødegård-Ann_2026-02-03.pdf");
        QTest::newRow("no name") << 3 << QStringLiteral("...") << QStringLiteral("Runic-Tarot_2026-02-03.pdf");
        QTest::newRow("long name") << 0 << QString(300, u'x')
                                   << QStringLiteral("Runes-Reading_") + QString(40, u'x') +
                                          QStringLiteral("_2026-02-03.pdf");
    }
    void suggestedFileNamesAreSafe() {
        QFETCH(int, program);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        JournalEntry entry;
        entry.program = JournalProgram(program);
        entry.name = name;
        // At 23:59 the date part must still be the entry's own day, 2026-02-03.
        entry.time = QDateTime(QDate(2026, 2, 3), QTime(23, 59));
        QCOMPARE(SuggestedPdfName(entry), expected);
    }

    // An entry without a time of its own is named for today, as the installed source gives it.
    void anUndatedEntryIsNamedForToday() {
        struct FixedDay final : TodayAndSeed {
            QDate Today() override { return QDate(2031, 7, 9); }
            quint32 RandomSeed() override { return 1; }
        } day;
        // The name is taken while FixedDay is installed; installing nullptr again before the
        // comparison keeps a failed check from leaving the fixed day for later tests.
        TodayAndSeed::Install(&day);
        JournalEntry entry;
        // A default entry has program 0, so its name starts with Runes-Reading.
        entry.name = QStringLiteral("Ann");
        const QString name = SuggestedPdfName(entry);
        TodayAndSeed::Install(nullptr);
        QCOMPARE(name, QStringLiteral("Runes-Reading_Ann_2031-07-09.pdf"));
    }

    void onlyACastTheSpreadCouldMakeIsShownAgain_data() {
        QTest::addColumn<JournalEntry>("entry");
        QTest::addColumn<bool>("valid");
        // The invalid rows each change one thing from the valid Cross cast: a stone dropped, a
        // slot outside the spread, a repeated rune, a rune number too large, a facing not allowed,
        // an unknown spread or rune set.
        QTest::newRow("as cast") << ReadingOf(CrossStones) << true;
        QTest::newRow("single") << ReadingOf({{4, 4, 0}}, SpreadKind::Single) << true;
        QTest::newRow("stone missing") << ReadingOf(CrossStones.mid(1)) << false;
        QList<JournalStone> wrongSlot = CrossStones;
        wrongSlot[0].slot = 0;
        QTest::newRow("slot outside the spread") << ReadingOf(wrongSlot) << false;
        QList<JournalStone> twice = CrossStones;
        twice[1].rune = twice[0].rune;
        QTest::newRow("rune twice") << ReadingOf(twice) << false;
        QList<JournalStone> noRune = CrossStones;
        noRune[2].rune = 26;
        QTest::newRow("rune out of range") << ReadingOf(noRune) << false;
        QList<JournalStone> blank = CrossStones;
        blank[3].facing = 2;
        QTest::newRow("Blank reversed") << ReadingOf(blank) << false;
        QList<JournalStone> facing = CrossStones;
        facing[0].facing = 3;
        QTest::newRow("unknown facing") << ReadingOf(facing) << false;
        JournalEntry spread = ReadingOf(CrossStones);
        spread.spread = 5;
        QTest::newRow("unknown spread") << spread << false;
        JournalEntry set = ReadingOf(CrossStones);
        set.runeSet = -1;
        QTest::newRow("no rune set") << set << false;
    }
    void onlyACastTheSpreadCouldMakeIsShownAgain() {
        QFETCH(JournalEntry, entry);
        QFETCH(bool, valid);
        // CastOf gives an empty optional for a cast the spread could not have made.
        const auto cast = CastOf(entry);
        QCOMPARE(cast.has_value(), valid);
        if (!valid) return;
        QCOMPARE(qsizetype(cast->size()), entry.stones.size());
        // The cast must keep the stones in stored order, with the same slot, rune and facing for
        // each.
        for (size_t i = 0; i < cast->size(); ++i) {
            QCOMPARE((*cast)[i].slot, entry.stones[qsizetype(i)].slot);
            QCOMPARE(int((*cast)[i].rune), entry.stones[qsizetype(i)].rune);
            QCOMPARE(int((*cast)[i].facing), entry.stones[qsizetype(i)].facing);
        }
    }
};

QTEST_MAIN(tst_ReadingPrintout)
#include "tst_ReadingPrintout.moc"
