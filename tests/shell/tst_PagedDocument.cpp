/*
 * Checks PagedDocument::KeepTogether on documents of a fixed page size by reading where each line
 * falls once Qt has laid the document out. Fill builds the document, PageOf maps a line to its
 * page, and Splits and LastTextPage sum those pages up for the tests to compare. Every test calls
 * Fill first, then KeepTogether, and only then forces layout and reads positions, so the positions
 * seen are those after KeepTogether has run.
 */
#include "shell/PagedDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace {

// Must match the height given to setPageSize in Fill; PageOf and LastTextPage divide y positions
// by it to get page numbers.
constexpr qreal PageHeight = 240;

// A document laid out in pages of 300 x 240 pixels: `before` one-line paragraphs, then the
// paragraphs whose lines are counted, then `after` more one-line paragraphs and `emptyAtEnd`
// empty ones.
void Fill(QTextDocument& document, int before, const QList<int>& words, int after, int emptyAtEnd) {
    // A named font and size fix how many words fit on a line of the 300 pixel page, and so how
    // many lines each paragraph wraps to.
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setPageSize(QSizeF(300, PageHeight));
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    // With no root frame margin, page 0 starts at y 0 and every page break lies at a multiple of
    // PageHeight, which PageOf relies on.
    root.setMargin(0);
    document.rootFrame()->setFrameFormat(root);
    QTextCursor cursor(&document);
    // A new QTextDocument already holds one empty block, so the first paragraph is typed into it;
    // without this the document would open with an empty paragraph.
    bool first = true;
    const auto paragraph = [&](const QString& text) {
        if (!first) cursor.insertBlock();
        first = false;
        cursor.insertText(text);
    };
    for (int i = 0; i < before; ++i)
        paragraph(QStringLiteral("Line %1 before").arg(i + 1));
    // Each entry of words becomes one paragraph of that many words, long enough to wrap over
    // several lines.
    for (int count : words) {
        QStringList text;
        for (int w = 0; w < count; ++w)
            text << QStringLiteral("word%1").arg(w);
        paragraph(text.join(u' '));
    }
    for (int i = 0; i < after; ++i)
        paragraph(QStringLiteral("Line %1 after").arg(i + 1));
    for (int i = 0; i < emptyAtEnd; ++i)
        paragraph(QString());
}

int PageOf(const QTextLayout* layout, int line) {
    // The 0.5 rounds a fractional top edge, so a line whose top is at 239.5 or more already counts
    // on page 1. For example, a layout at y 230 with its line at 12 gives (242 + 0.5) / 240, which
    // is page 1.
    return int((layout->position().y() + layout->lineAt(line).y() + 0.5) / PageHeight);
}

// How many lines of each paragraph lie on each page it touches, for the paragraphs that run
// over a page break: "3+2".
QStringList Splits(const QTextDocument& document) {
    document.pageCount(); // laid out
    QStringList splits;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // One-line paragraphs and those wholly on one page cannot be split, so they are left out
        // of the result.
        if (layout->lineCount() < 2 || PageOf(layout, 0) == PageOf(layout, layout->lineCount() - 1)) continue;
        // One count per page from the first line's page to the last line's; lines on pages 2, 2,
        // 2, 3, 3 give the counts 3 and 2, joined as "3+2".
        QList<int> perPage(PageOf(layout, layout->lineCount() - 1) - PageOf(layout, 0) + 1, 0);
        for (int line = 0; line < layout->lineCount(); ++line)
            ++perPage[PageOf(layout, line) - PageOf(layout, 0)];
        QStringList counts;
        for (int count : perPage)
            counts << QString::number(count);
        splits << counts.join(u'+');
    }
    return splits;
}

int LastTextPage(const QTextDocument& document) {
    document.pageCount(); // laid out
    int page = 0;
    // Only the root frame's direct children are visited: a table counts as one frame, and its cell
    // text is not looked at line by line.
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            const QRectF box = document.documentLayout()->frameBoundingRect(frame);
            // The bottom edge is pulled up one pixel so a frame ending exactly on a break stays on
            // the page above: a bottom at 480 gives 479 / 240, page 1 and not 2.
            page = std::max(page, int((box.bottom() - 1) / PageHeight));
        } else if (!it.currentBlock().text().isEmpty()) {
            const QTextLayout* layout = it.currentBlock().layout();
            page = std::max(page, PageOf(layout, layout->lineCount() - 1));
        }
    }
    return page;
}

} // namespace

class tst_PagedDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A long and a short paragraph pushed down one line at a time, so that the page break falls
    // after each of their lines in turn.
    void noParagraphLeavesOneLineAlone_data() {
        QTest::addColumn<int>("before");
        for (int before = 0; before <= 16; ++before)
            QTest::addRow("%d lines before", before) << before;
    }
    void noParagraphLeavesOneLineAlone() {
        QFETCH(int, before);
        QTextDocument document;
        // Paragraphs of 45, 12 and 30 words follow the lines before, then three one-line
        // paragraphs, so a break can also fall near the end of the last long one.
        Fill(document, before, {45, 12, 30}, 3, 0);
        // Taken before KeepTogether runs; simplified() folds every run of whitespace into one
        // space, so only changes to the words themselves would show in the comparison at the end.
        const QString text = document.toPlainText().simplified();
        PagedDocument::KeepTogether(document, nullptr);
        for (const QString& split : Splits(document)) {
            const QStringList counts = split.split(u'+');
            // The first and last counts are the lines left at the foot of one page and carried to
            // the top of the next; each must be at least two.
            QVERIFY2(counts.front().toInt() >= 2 && counts.back().toInt() >= 2, qPrintable(split));
        }
        // Parted only where the lines broke: the words are all there, in order.
        QCOMPARE(document.toPlainText().simplified(), text);
    }

    void closingLineNeverStandsAlone_data() {
        QTest::addColumn<int>("before");
        for (int before = 10; before <= 16; ++before)
            QTest::addRow("%d lines before", before) << before;
    }
    void closingLineNeverStandsAlone() {
        QFETCH(int, before);
        QTextDocument document;
        // No counted paragraphs: only the lines before, then one line after, which is the
        // document's last block.
        Fill(document, before, {}, 1, 0);
        PagedDocument::KeepTogether(document, nullptr);
        document.pageCount(); // laid out
        const QTextLayout* closing = document.lastBlock().layout();
        const QTextLayout* previous = document.lastBlock().previous().layout();
        // The closing one-line paragraph must share a page with the last line of the paragraph
        // before it.
        QCOMPARE(PageOf(closing, 0), PageOf(previous, previous->lineCount() - 1));
    }

    // A heading goes on with what follows it, alone or in a run of headings, before a paragraph
    // or a table.
    void headingsStayWithWhatFollows_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("headings");
        QTest::addColumn<bool>("thenTable");
        for (int before = 11; before <= 14; ++before) {
            QTest::addRow("%d lines, heading, paragraph", before) << before << 1 << false;
            QTest::addRow("%d lines, two headings, paragraph", before) << before << 2 << false;
            QTest::addRow("%d lines, heading, table", before) << before << 1 << true;
        }
    }
    void headingsStayWithWhatFollows() {
        QFETCH(int, before);
        QFETCH(int, headings);
        QFETCH(bool, thenTable);
        QTextDocument document;
        Fill(document, before, {}, 0, 0);
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        for (int i = 0; i < headings; ++i) {
            // The headings take PagedDocument's heading block format, which is what marks them for
            // KeepTogether.
            cursor.insertBlock(PagedDocument::HeadingParagraph());
            cursor.insertText(QStringLiteral("Heading %1").arg(i + 1));
        }
        if (thenTable) {
            QTextTableFormat format;
            format.setBorder(0);
            // A borderless table of one row; only its second cell gets text, four lines of it, so
            // the row is several lines tall.
            QTextTable* table = cursor.insertTable(1, 2, format);
            QTextCursor cell = table->cellAt(0, 1).firstCursorPosition();
            for (int line = 0; line < 4; ++line) {
                if (line > 0) cell.insertBlock();
                cell.insertText(QStringLiteral("Row line %1").arg(line + 1));
            }
        } else {
            cursor.insertBlock(PagedDocument::Paragraph());
            cursor.insertText(QStringLiteral("word ").repeated(40).trimmed());
        }
        PagedDocument::KeepTogether(document, nullptr);
        document.pageCount(); // laid out
        QTextBlock first = document.begin();
        // The first heading, not the last, must sit on the page of what follows, so a run of two
        // headings is checked as a whole.
        while (!first.text().startsWith(QLatin1String("Heading")))
            first = first.next();
        int next = 0;
        if (thenTable) {
            // Fill and the headings add no frames, so the root frame's only child is the table.
            QTextFrame* table = document.rootFrame()->childFrames().front();
            next = int(document.documentLayout()->frameBoundingRect(table).top() / PageHeight);
        } else {
            // Without a table, the 40-word paragraph is the document's last block.
            next = PageOf(document.lastBlock().layout(), 0);
        }
        QCOMPARE(PageOf(first.layout(), 0), next);
    }

    // Empty paragraphs at the end, after text or after a table, start no page of their own.
    void noPageOfEmptyParagraphs_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("endsWithTable");
        for (int before = 10; before <= 14; ++before) {
            QTest::addRow("%d lines, then text", before) << before << false;
            QTest::addRow("%d lines, then a table", before) << before << true;
        }
    }
    void noPageOfEmptyParagraphs() {
        QFETCH(int, before);
        QFETCH(bool, endsWithTable);
        QTextDocument document;
        Fill(document, before, {}, 0, endsWithTable ? 0 : 3);
        if (endsWithTable) {
            QTextCursor cursor(&document);
            cursor.movePosition(QTextCursor::End);
            cursor.insertTable(1, 1)->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("In a table"));
        }
        PagedDocument::KeepTogether(document, nullptr);
        // The page count Qt reports must end at the last page holding text or the table, so empty
        // paragraphs alone make no trailing page.
        QCOMPARE(document.pageCount(), LastTextPage(document) + 1);
    }
};

QTEST_MAIN(tst_PagedDocument) // documents are laid out with fonts
#include "tst_PagedDocument.moc"
