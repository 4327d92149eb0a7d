#include "shell/PagedDocument.h"

#include "shell/SafeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <optional>

namespace PagedDocument {

namespace {

// Never closer to the edge than this, whatever the printer says it can reach: the footer sits in
// the bottom margin, and a page held in the hand needs room at its edges.
constexpr qreal LeastMarginMm = 18;

// Sets the margins to at least the least margin; returns the page layout then in force.
QPageLayout WithRoomAtTheEdges(QPagedPaintDevice& device) {
    QPageLayout page = device.pageLayout();
    const QMarginsF given = page.margins(QPageLayout::Millimeter);
    const QMarginsF margins(std::max(given.left(), LeastMarginMm), std::max(given.top(), LeastMarginMm),
                            std::max(given.right(), LeastMarginMm), std::max(given.bottom(), LeastMarginMm));
    if (margins != given) {
        device.setPageMargins(margins, QPageLayout::Millimeter);
        page = device.pageLayout();
    }
    return page;
}

// Set on a heading's paragraph: QTextBlockFormat has no keep-with-next of its own.
constexpr int KeepWithNextProperty = QTextFormat::UserProperty + 0x4b57;

// One paragraph of the document's top level as it lies on the pages.
struct LaidBlock {
    int number = 0;    // the block's number, the same in the document and its laid-out copy
    int firstPage = 0; // page of its first line
    int lastPage = 0;  // page of its last line
    int lines = 0;
    int linesOnFirstPage = 0;
    int linesOnLastPage = 0;
    int secondLastLineStart = 0; // where its second-last line starts, within the block
};

std::optional<LaidBlock> Laid(const QTextBlock& block, qreal pageHeight) {
    const QTextLayout* text = block.layout();
    if (!text || text->lineCount() == 0 || block.text().trimmed().isEmpty()) return std::nullopt;
    LaidBlock laid;
    laid.number = block.blockNumber();
    laid.lines = text->lineCount();
    const auto pageOf = [text, pageHeight](int line) {
        return int((text->position().y() + text->lineAt(line).y() + 0.5) / pageHeight);
    };
    laid.firstPage = pageOf(0);
    laid.lastPage = pageOf(laid.lines - 1);
    for (int i = 0; i < laid.lines; ++i) {
        laid.linesOnFirstPage += pageOf(i) == laid.firstPage;
        laid.linesOnLastPage += pageOf(i) == laid.lastPage;
    }
    laid.secondLastLineStart = laid.lines >= 2 ? text->lineAt(laid.lines - 2).textStart() : 0;
    return laid;
}

void BreakBefore(QTextBlock block) {
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
}

// Takes the last two lines of `laid` onto the next page: a short paragraph moves whole, a longer
// one is parted where its second-last line starts, which is where the line broke anyway.
void TakeTailOver(QTextDocument& document, const LaidBlock& laid) {
    const QTextBlock block = document.findBlockByNumber(laid.number);
    if (laid.lines <= 3) {
        BreakBefore(block);
        return;
    }
    QTextBlockFormat tail = block.blockFormat();
    tail.setTopMargin(0);
    tail.setTextIndent(0);
    tail.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + laid.secondLastLineStart);
    cursor.insertBlock(tail, cursor.charFormat());
}

bool InRootFrame(const QTextBlock& block) {
    return QTextCursor(block).currentFrame() == block.document()->rootFrame();
}

// Empty paragraphs at the end take no room, so that none of them starts a page of its own. Those
// that can go, go; those that must follow a closing table become lines of no height.
void DropTrailingEmptyBlocks(QTextDocument& document) {
    QTextBlock first = document.lastBlock();
    if (!first.text().trimmed().isEmpty()) return;
    while (first.previous().isValid() && first.previous().text().trimmed().isEmpty() && InRootFrame(first.previous()))
        first = first.previous();
    const QTextBlock before = first.previous();
    if (before.isValid() && InRootFrame(before)) {
        QTextCursor cursor(&document);
        cursor.setPosition(before.position() + before.length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return;
    }
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        QTextBlockFormat none = block.blockFormat();
        none.setTopMargin(0);
        none.setBottomMargin(0);
        none.setLineHeight(0, QTextBlockFormat::FixedHeight);
        QTextCursor(block).setBlockFormat(none);
    }
}

} // namespace

void KeepTogether(QTextDocument& document, const PrintLayout& layout) {
    DropTrailingEmptyBlocks(document);
    // Every change moves text later, so each walk goes on from the last change (a heading that
    // goes with what follows it may lie before that, but moves once at most); the bound only
    // guards against a layout that never settles.
    int from = 0;
    for (int pass = 0; pass < 200; ++pass) {
        const std::unique_ptr<QTextDocument> copy = layout ? layout(document) : nullptr;
        const QTextDocument& laidOut = copy ? *copy : document;
        const qreal pageHeight = laidOut.pageSize().height();
        if (pageHeight <= 0 || laidOut.pageCount() < 2) return;
        const QAbstractTextDocumentLayout* pages = laidOut.documentLayout();
        bool changed = false;
        // The last two paragraphs with text, for the closing one.
        std::optional<LaidBlock> last, beforeLast;
        // The headings (the first of a run of them) right before what is looked at now.
        std::optional<LaidBlock> heading;
        // Starts a page with the headings right before what is looked at, when there are any.
        const auto headingsGoToo = [&] {
            if (!heading) return false;
            const QTextBlock block = document.findBlockByNumber(heading->number);
            if (block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore) return false;
            BreakBefore(block);
            from = block.position() + 1;
            return true;
        };
        for (QTextFrame::iterator it = laidOut.rootFrame()->begin(); !it.atEnd() && !changed; ++it) {
            if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                last.reset();
                beforeLast.reset();
                const QRectF box = pages->frameBoundingRect(table);
                const int top = int(box.top() / pageHeight);
                const bool straddles = top != int((box.bottom() - 1) / pageHeight);
                if (heading && top > heading->lastPage) {
                    changed = headingsGoToo();
                } else if (straddles && box.height() < pageHeight && table->firstPosition() >= from) {
                    QTextCursor cursor(&document);
                    cursor.setPosition(table->firstPosition());
                    QTextTable* own = cursor.currentTable();
                    if (!headingsGoToo() && own &&
                        own->format().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
                        QTextTableFormat format = own->format();
                        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                        own->setFormat(format);
                        from = table->firstPosition() + 1;
                    }
                    changed = true;
                }
                heading.reset();
                continue;
            }
            if (it.currentFrame()) continue;
            const std::optional<LaidBlock> laid = Laid(it.currentBlock(), pageHeight);
            if (!laid) continue;
            const QTextBlock block = document.findBlockByNumber(laid->number);
            if (heading && laid->firstPage > heading->lastPage && headingsGoToo()) {
                changed = true;
                continue;
            }
            const int position = block.position();
            if (position >= from && laid->lines >= 2 && laid->lastPage > laid->firstPage) {
                const bool startsAPage = block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;
                if (laid->linesOnFirstPage == 1 && !startsAPage) {
                    if (!headingsGoToo()) {
                        BreakBefore(block);
                        from = position + 1;
                    }
                    changed = true;
                } else if (laid->linesOnLastPage == 1) {
                    TakeTailOver(document, *laid);
                    from = position + 1;
                    changed = true;
                }
                if (changed) continue;
            }
            // Headings in a row go together, with what follows the last of them.
            if (!block.blockFormat().boolProperty(KeepWithNextProperty))
                heading.reset();
            else if (!heading)
                heading = laid;
            beforeLast = last;
            last = laid;
        }
        if (changed) continue;
        // The closing paragraph alone at the head of the last page takes the end of the one
        // before it along.
        if (!last || !beforeLast || last->firstPage <= beforeLast->lastPage || last->lines > 2) return;
        const QTextBlock closing = document.findBlockByNumber(last->number);
        const QTextBlock before = document.findBlockByNumber(beforeLast->number);
        if (closing.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore || before.position() < from)
            return;
        from = before.position() + 1;
        TakeTailOver(document, *beforeLast);
    }
}

QTextCharFormat Text(double points, bool bold, const QColor& colour) {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Verdana")});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(colour);
    return format;
}

QTextBlockFormat Paragraph(double spaceBefore, double spaceAfter) {
    QTextBlockFormat format;
    format.setTopMargin(spaceBefore);
    format.setBottomMargin(spaceAfter);
    return format;
}

QTextBlockFormat HeadingParagraph(double spaceBefore, double spaceAfter) {
    QTextBlockFormat format = Paragraph(spaceBefore, spaceAfter);
    KeepWithNext(format);
    return format;
}

void KeepWithNext(QTextBlockFormat& format) {
    format.setProperty(KeepWithNextProperty, true);
}

QStringList Paragraphs(QStringView text) {
    QString plain = text.toString();
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList paragraphs;
    for (const QString& part : plain.split(u'\n')) {
        if (!part.trimmed().isEmpty()) paragraphs << part.trimmed();
    }
    return paragraphs;
}

void Print(QTextDocument& document, QPagedPaintDevice& device, const std::function<QString(int, int)>& footer) {
    const QPageLayout page = WithRoomAtTheEdges(device);
    const QSizeF paint = page.paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
    document.setPageSize(paint);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    document.rootFrame()->setFrameFormat(root);
    KeepTogether(document, nullptr);

    // Each page by hand, with its footer beneath it.
    QPainter painter(&device);
    if (!painter.isActive()) return;
    const qreal sx = device.logicalDpiX() / 96.0;
    const qreal sy = device.logicalDpiY() / 96.0;
    const int pages = document.pageCount();
    QFont footerFont(QStringLiteral("Verdana"));
    footerFont.setPointSizeF(7.5);
    const qreal footerGap = 6.0 / 25.4 * device.logicalDpiY(); // below the text, within the margin
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage()) break;
        painter.save();
        painter.scale(sx, sy);
        const QRectF view(0, p * paint.height(), paint.width(), paint.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.save();
        painter.setFont(QFont(footerFont, &device));
        painter.setPen(QColor(0x55, 0x55, 0x55));
        const qreal width = paint.width() * sx;
        const qreal top = paint.height() * sy + footerGap;
        painter.drawLine(QPointF(0, top - footerGap / 3), QPointF(width, top - footerGap / 3));
        const QString text = painter.fontMetrics().elidedText(footer(p + 1, pages), Qt::ElideMiddle, int(width));
        painter.drawText(QRectF(0, top, width, painter.fontMetrics().height() * 1.5), Qt::AlignLeft | Qt::AlignTop,
                         text);
        painter.restore();
    }
}

QPageSize DefaultPageSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

QString WritePdf(const QString& path, const QPageSize& pageSize, const QString& title,
                 const std::function<void(QPagedPaintDevice&)>& print) {
    // Drawn in memory first: the PDF writer takes no notice of a device that fails, so the file
    // is written only from a document known to be whole, with every write checked.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                      QMarginsF(LeastMarginMm, LeastMarginMm, LeastMarginMm, LeastMarginMm),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tavren Runes Suite"));
        print(pdf);
    } // the writer finishes the document when it goes
    if (!SafeFile::IsCompletePdf(bytes))
        return QStringLiteral("The PDF could not be drawn, so nothing was written. Try again, or use Print... and "
                              "print to a PDF file instead.");
    return SafeFile::Write(path, bytes);
}

QString FileNamePart(const QString& text, int maxLength) {
    QString out;
    for (const QChar ch : text) {
        if (out.size() >= maxLength) break;
        if (ch.isLetterOrNumber() && !ch.isSurrogate())
            out += ch;
        else if (!out.isEmpty() && !out.endsWith(u'-'))
            out += u'-';
    }
    while (out.endsWith(u'-'))
        out.chop(1);
    return out;
}

} // namespace PagedDocument
