#include "shell/PagedDocument.h"

#include "shell/SafeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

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

// Cuts `document` into pages of `paint` (the document's units, pixels at 96 dpi) so that a table
// that would straddle a page break starts on the next page; one taller than a page is left to
// run on.
void KeepTablesWhole(QTextDocument& document, const QSizeF& paint) {
    document.setPageSize(paint);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    document.rootFrame()->setFrameFormat(root);
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        const QRectF box = document.documentLayout()->frameBoundingRect(table);
        const bool straddles = int(box.top() / paint.height()) != int((box.bottom() - 1) / paint.height());
        if (straddles && box.height() < paint.height()) {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
        }
    }
}

} // namespace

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
    KeepTablesWhole(document, paint);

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
    if (!SafeFile::IsCompletePdf(bytes)) return QStringLiteral("The document could not be made.");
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
