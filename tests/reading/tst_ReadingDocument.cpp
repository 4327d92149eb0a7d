/*
 * Checks the rich text that a reading writes into a QTextDocument: the header with name, birth
 * date, question and spread, a block for each cast rune, and the rule line that separates the
 * parts. Each test calls StartReadingDocument before writing and, where the final formatting
 * matters, FinishReadingDocument afterwards. runsOf and linesOf flatten the document into format
 * runs and block texts. Two tests lay the document out and paint it to check the rule's underline
 * and the tab width in pixels.
 */
#include "reading/ReadingDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

using namespace modRunesReading;

namespace {
// One fragment of a block: its text and the character format shared by all of it.
struct Run {
    QString text;
    QTextCharFormat format;
};

// The document as its runs, with paragraph breaks as "\n" runs of their own.
QList<Run> runsOf(const QTextDocument& document) {
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The separator carries the next block's char format rather than that of any written text,
        // which is why runeBlockForEachFacing skips "\n" runs.
        if (block != document.begin()) runs.append({QStringLiteral("\n"), block.charFormat()});
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append({it.fragment().text(), it.fragment().charFormat()});
    }
    return runs;
}

// The paragraphs as written (plain-text export would turn the rule's no-break spaces into spaces).
QStringList linesOf(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

const QColor Blue(0, 0, 255);
} // namespace

class tst_ReadingDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerRunByRun() {
        QTextDocument document;
        StartReadingDocument(document);
        WriteReadingHeader(document, QStringLiteral("Ann"), QStringLiteral("1 January 1980"),
                           QStringLiteral("Will it rain?"), SpreadKind::Norn);
        const QString description = SpreadDescriptions[size_t(SpreadKind::Norn)].toString();
        // The header starts and ends with an empty line. "Question:" has no space after its colon,
        // while the name and birth date labels do.
        QCOMPARE(linesOf(document), (QStringList{"", "Name: Ann", "DoB: 1 January 1980", "Question:Will it rain?", "",
                                                 RuleText(), "Norn: " + description, ""}));

        const QList<Run> runs = runsOf(document);
        const auto runWith = [&runs](const QString& text) {
            for (const Run& r : runs)
                if (r.text == text) return r.format;
            // qFatal aborts the run, so the lambda never returns without a format.
            qFatal("no run %s", qPrintable(text));
        };
        const QTextCharFormat name = runWith(QStringLiteral("Name: Ann"));
        QVERIFY(name.fontWeight() == QFont::Bold && !name.fontUnderline());
        QVERIFY(!name.hasProperty(QTextFormat::ForegroundBrush)); // the box's own text colour
        const QTextCharFormat rule = runWith(RuleText());
        QVERIFY(rule.fontWeight() == QFont::Bold && rule.fontUnderline());
        const QTextCharFormat spread = runWith(QStringLiteral("Norn: "));
        QVERIFY(spread.fontWeight() == QFont::Bold);
        // The spread label is bold in (128, 64, 0), and its description is plain in (1, 0, 0).
        QCOMPARE(spread.foreground().color(), QColor(128, 64, 0));
        const QTextCharFormat text = runWith(description);
        QVERIFY(text.fontWeight() != QFont::Bold && !text.fontUnderline());
        QCOMPARE(text.foreground().color(), QColor(1, 0, 0));
        for (const Run& r : runs) {
            // Every run, labels and text alike, uses Verdana at 10 points.
            QCOMPARE(r.format.fontFamilies().toStringList(), QStringList{"Verdana"});
            QCOMPARE(r.format.fontPointSize(), 10.0);
        }
    }

    void emptyNameAndQuestionEndTheirLines() {
        QTextDocument document;
        StartReadingDocument(document);
        // A date that does not exist is written exactly as given.
        WriteReadingHeader(document, QString(), QStringLiteral("31 February 2020"), QString(), SpreadKind::Single);
        const QStringList lines = linesOf(document);
        QCOMPARE(lines[1], QStringLiteral("Name: "));
        QCOMPARE(lines[2], QStringLiteral("DoB: 31 February 2020"));
        QCOMPARE(lines[3], QStringLiteral("Question:"));
    }

    void runeBlockForEachFacing_data() {
        QTest::addColumn<int>("rune");
        QTest::addColumn<int>("facing");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("statement"); // the bold line of a turned stone
        // The tables are indexed from 0 while runes are numbered from 1.
        const auto text = [](const std::array<QStringView, RuneCount>& table, int rune) {
            return table[size_t(rune - 1)].toString();
        };
        // An upright stone gets a tab before its meaning and an empty line after it. A merkstave
        // or reversed stone instead gets a bold statement line, then the meaning from its own
        // table after one space, and no empty line.
        QTest::newRow("upright Algiz") << 1 << int(Facing::Upright)
                                       << QStringList{"", "Algiz", "\t" + text(RuneMeanings, 1), "", RuleText(), ""}
                                       << QString();
        QTest::newRow("merkstave Gebo")
            << 9 << int(Facing::Merkstave)
            << QStringList{"", "Gebo", "The stone is Merkstaved.", " " + text(MerkstaveMeanings, 9), RuleText(), ""}
            << "The stone is Merkstaved.";
        QTest::newRow("reversed Perthro")
            << 19 << int(Facing::Reversed)
            << QStringList{"", "Perthro", "The stone is Reversed.", " " + text(ReversedMeanings, 19), RuleText(), ""}
            << "The stone is Reversed.";
        // Rune 4 is written as Blank and laid out like any upright rune.
        QTest::newRow("upright Blank") << 4 << int(Facing::Upright)
                                       << QStringList{"", "Blank", "\t" + text(RuneMeanings, 4), "", RuleText(), ""}
                                       << QString();
    }
    void runeBlockForEachFacing() {
        QFETCH(int, rune);
        QFETCH(int, facing);
        QFETCH(QStringList, lines);
        QFETCH(QString, statement);
        QTextDocument document;
        StartReadingDocument(document);
        WriteRuneBlock(document, rune, Facing(facing));
        QCOMPARE(linesOf(document), lines);

        for (const Run& r : runsOf(document)) {
            if (r.text == QLatin1String("\n")) continue;
            // Every visible run in a rune block is (0, 0, 255).
            QCOMPARE(r.format.foreground().color(), Blue);
            const bool isName = r.text == RuneNames[size_t(rune - 1)];
            const bool isRule = r.text == RuleText();
            // Only the name and the rule are underlined, and only the name and the statement are
            // bold. An upright stone's empty statement never equals a run's text.
            QCOMPARE(r.format.fontUnderline(), isName || isRule);
            QCOMPARE(r.format.fontWeight() == QFont::Bold, isName || r.text == statement);
        }
    }

    void twoParagraphMeaningsBreakWhereTheyShould() {
        QTextDocument document;
        StartReadingDocument(document);
        // Runes 8 and 24 sit at indexes 7 and 23 of RuneMeanings.
        WriteRuneBlock(document, 8, Facing::Upright);  // Fehu: CR LF and a tab
        WriteRuneBlock(document, 24, Facing::Upright); // Uruz: CR LF alone
        const QStringList lines = linesOf(document);
        const QStringList fehu = RuneMeanings[7].toString().split(QStringLiteral("\r\n"));
        const QStringList uruz = RuneMeanings[23].toString().split(QStringLiteral("\r\n"));
        QCOMPARE(fehu.size(), 2);
        QCOMPARE(uruz.size(), 2);
        // A CR LF in a meaning becomes a block break. The first paragraph gets the tab prefix, and
        // the second keeps whatever it starts with: a tab for Fehu, nothing for Uruz.
        QVERIFY(lines.contains("\t" + fehu[0]) && lines.contains(fehu[1]) && fehu[1].startsWith(u'\t'));
        QVERIFY(lines.contains("\t" + uruz[0]) && lines.contains(uruz[1]) && !uruz[1].startsWith(u'\t'));
        // No CR survives into the document's text.
        QVERIFY(!document.toPlainText().contains(u'\r'));
    }

    void everyParagraphKeepsTheIndent() {
        QTextDocument document;
        StartReadingDocument(document);
        WriteReadingHeader(document, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), SpreadKind::Cross);
        WriteRuneBlock(document, 2, Facing::Reversed);
        FinishReadingDocument(document);
        // Every block, whether header, rune or rule, has a left margin of ParagraphIndentTwips
        // converted at 15 twips per pixel.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QCOMPARE(block.blockFormat().leftMargin(), ParagraphIndentTwips / 15.0);
    }

    void finishingKeepsAttributesAndSetsTheFont() {
        QTextDocument document;
        StartReadingDocument(document);
        WriteReadingHeader(document, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), SpreadKind::Cross);
        WriteRuneBlock(document, 14, Facing::Merkstave);
        const QList<Run> before = runsOf(document);
        FinishReadingDocument(document);
        const QList<Run> after = runsOf(document);
        // Finishing must neither split nor merge runs; it keeps each run's weight, underline and
        // colour, and leaves every run at 10 points.
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].text, before[i].text);
            QCOMPARE(after[i].format.fontWeight(), before[i].format.fontWeight());
            QCOMPARE(after[i].format.fontUnderline(), before[i].format.fontUnderline());
            QCOMPARE(after[i].format.foreground(), before[i].format.foreground());
            QCOMPARE(after[i].format.fontPointSize(), 10.0);
        }
    }

    // The rule is one underline across the box, clipped at its edge, not a stack of wrapped
    // underlines; the paragraphs around it still wrap at the box width.
    void theRuleDrawsOneLineAcrossTheBox() {
        QTextDocument document;
        StartReadingDocument(document);
        WriteReadingHeader(document, QStringLiteral("Ann"), QStringLiteral("1 January 1980"), QString(),
                           SpreadKind::Cross);
        WriteRuneBlock(document, 1, Facing::Upright);
        WriteRuneBlock(document, 9, Facing::Merkstave);
        // 360 pixels is the box width used for both layout and painting.
        constexpr int width = 360;
        document.setTextWidth(width);
        // The image is filled white, so dark pixels can only come from text or underline.
        QImage image(document.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            document.drawContents(&painter);
        }

        int rules = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            // Every block other than a rule must fit each line within the width, and a block of
            // more than 100 characters must wrap to at least three lines.
            if (block.text() != RuleText()) {
                // Everything else wraps inside the box.
                for (int i = 0; i < layout->lineCount(); ++i)
                    QVERIFY2(layout->lineAt(i).naturalTextWidth() <= width, qPrintable(block.text().left(30)));
                if (block.text().size() > 100) QVERIFY(layout->lineCount() > 2);
                continue;
            }
            ++rules;
            // The rule must not wrap.
            QCOMPARE(layout->lineCount(), 1);
            // Underlined, and drawn over the whole width of the box (underlined ordinary spaces
            // would draw nothing at all).
            const QRectF area = document.documentLayout()->blockBoundingRect(block);
            int darkColumns = 0;
            QSet<int> darkRows;
            // For each column only the first dark pixel from the top of the rule's block is taken,
            // so each column counts at most once.
            for (int x = 0; x < width; ++x) {
                for (int y = int(area.top()); y < int(area.bottom()) && y < image.height(); ++y) {
                    if (qGray(image.pixel(x, y)) < 160) {
                        ++darkColumns;
                        darkRows.insert(y);
                        break;
                    }
                }
            }
            // More than 270 of the 360 columns must show ink, and those first dark pixels must
            // fall on at most two rows, as a single underline would.
            QVERIFY2(darkColumns > width * 3 / 4, qPrintable(QString::number(darkColumns)));
            QVERIFY2(darkRows.size() <= 2, qPrintable(QString::number(darkRows.size())));
        }
        // One rule comes from the header and one from each of the two rune blocks.
        QCOMPARE(rules, 3);
    }

    // Tab stops every half inch (48 pixels), not Qt's 80.
    void theTabBeforeAMeaningIsHalfAnInch() {
        QTextDocument document;
        StartReadingDocument(document);
        WriteRuneBlock(document, 1, Facing::Upright);
        document.setTextWidth(360);
        // Block 0 is empty and block 1 holds the rune name, so block 2 is the meaning with its
        // leading tab.
        const QTextBlock meaning = document.findBlockByNumber(2);
        QVERIFY(meaning.text().startsWith(u'\t'));
        // The block has no lines until it is laid out, which this call does.
        document.documentLayout()->blockBoundingRect(meaning); // lays the block out
        const QTextLine line = meaning.layout()->lineAt(0);
        // cursorToX(1) is the x just after the tab, so subtracting the line's own x gives the
        // tab's width from the margin. It must be within a pixel of TabStopTwips divided by 15.
        const qreal tabEnd = line.cursorToX(1) - line.x();
        QVERIFY2(qAbs(tabEnd - TabStopTwips / 15.0) < 1, qPrintable(QString::number(tabEnd)));
    }
};

QTEST_MAIN(tst_ReadingDocument)
#include "tst_ReadingDocument.moc"
