#include "journal/ReadingPrintout.h"

#include "assets/Pictures.h"
#include "journal/KeptPrograms.h"
#include "shell/SafeFile.h"
#include "shell/TodayAndSeed.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace journal {

namespace {

constexpr double BodyPoints = 10;
const QColor Ink(20, 20, 20);
const QColor Heading(128, 64, 0); // the brown of the reading's spread heading
const QColor RuneBlue(0, 0, 160);
const QColor Muted(90, 90, 90);

QTextCharFormat Text(double points = BodyPoints, bool bold = false, const QColor& colour = Ink) {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Verdana")});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(colour);
    return format;
}

QTextBlockFormat Paragraph(double spaceBefore = 0, double spaceAfter = 4) {
    QTextBlockFormat format;
    format.setTopMargin(spaceBefore);
    format.setBottomMargin(spaceAfter);
    return format;
}

QString ReadingDate(const JournalEntry& entry) {
    return ReadingTimeText(entry.time);
}

// The program's part of the page, with the name and date every page starts with.
PrintedPage PageOf(const JournalEntry& entry) {
    const KeptProgram* kept = FindKeptProgram(entry.program);
    PrintedPage page = kept && kept->printedPage ? kept->printedPage(entry) : PrintedPage{};
    page.fields.prepend({QStringLiteral("Date"), ReadingDate(entry)});
    page.fields.prepend({QStringLiteral("Name"), entry.name});
    return page;
}

void WriteSection(QTextDocument& document, QTextCursor& cursor, const PrintedSection& section, int number) {
    QTextTableFormat table;
    table.setBorder(0);
    table.setCellPadding(6);
    table.setCellSpacing(0);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, section.picture.isNull() ? 0 : section.pictureSize.width() + 16),
         QTextLength(QTextLength::VariableLength, 0)});
    table.setTopMargin(6);
    QTextTable* row = cursor.insertTable(1, 2, table);

    QTextCursor left = row->cellAt(0, 0).firstCursorPosition();
    if (!section.picture.isNull()) {
        const QUrl name(QStringLiteral("printout:picture/%1").arg(number));
        document.addResource(QTextDocument::ImageResource, name, section.picture);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(section.pictureSize.width());
        image.setHeight(section.pictureSize.height());
        image.setToolTip(section.pictureTitle);
        left.insertImage(image);
    }

    QTextCursor right = row->cellAt(0, 1).firstCursorPosition();
    bool first = true;
    if (!section.heading.isEmpty()) {
        right.setBlockFormat(Paragraph(0, 2));
        right.insertText(section.heading, Text(13, true, RuneBlue));
        first = false;
    }
    if (!section.subheading.isEmpty()) {
        right.insertBlock(Paragraph(0, 6));
        right.insertText(section.subheading, Text(BodyPoints, true, Muted));
        first = false;
    }
    for (const QString& paragraph : section.paragraphs) {
        if (first)
            right.setBlockFormat(Paragraph(0, 6));
        else
            right.insertBlock(Paragraph(0, 6));
        first = false;
        right.insertText(paragraph, Text());
    }
    cursor.movePosition(QTextCursor::End);
}

} // namespace

QStringList PrintedParagraphs(QStringView text) {
    QString plain = text.toString();
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList paragraphs;
    for (const QString& part : plain.split(u'\n')) {
        if (!part.trimmed().isEmpty()) paragraphs << part.trimmed();
    }
    return paragraphs;
}

PrintedSection PictureSection(assets::PictureList list, int picture, const QString& heading, const QString& subheading,
                              const QStringList& paragraphs) {
    PrintedSection section;
    section.heading = heading;
    section.subheading = subheading;
    section.paragraphs = paragraphs;
    section.picture = assets::PictureImage(list, picture, PrintPictureScale);
    section.pictureSize = QSizeF(assets::PictureSize(list));
    section.pictureTitle = assets::PictureTitle(list, picture);
    return section;
}

QString JoinedFields(std::initializer_list<std::pair<const char*, QStringView>> labelled) {
    QStringList parts;
    for (const auto& [label, value] : labelled) {
        if (!value.isEmpty()) parts << QLatin1String(label) + QStringLiteral(": ") + value.toString();
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

namespace {
// The locale's short time without seconds: a reading is known to the minute.
QString ClockTime(const QLocale& locale, QTime time) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time, format);
}
} // namespace

QString PageFooter(const JournalEntry& entry, int page, int pages) {
    QStringList parts{ProgramTitle(entry.program)};
    if (!entry.name.trimmed().isEmpty()) parts << entry.name.simplified();
    if (entry.time.isValid()) parts << ReadingTimeText(entry.time);
    return parts.join(QStringLiteral(" \u00b7 ")) + QStringLiteral("   page %1 of %2").arg(page).arg(pages);
}

QString ReadingTimeText(const QDateTime& time) {
    const QLocale locale = QLocale::system();
    return locale.toString(time.date(), QLocale::LongFormat) + QStringLiteral(", ") + ClockTime(locale, time.time());
}

QString ShortReadingTimeText(const QDateTime& time) {
    const QLocale locale = QLocale::system();
    return locale.toString(time.date(), QLocale::ShortFormat) + u' ' + ClockTime(locale, time.time());
}

void WritePrintout(QTextDocument& document, const JournalEntry& entry) {
    document.clear();
    document.setDefaultFont(QFont(QStringLiteral("Verdana"), int(BodyPoints)));
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                ProgramTitle(entry.program) + QStringLiteral(" - ") + entry.name);
    const PrintedPage page = PageOf(entry);

    QTextCursor cursor(&document);
    cursor.setBlockFormat(Paragraph(0, 8));
    cursor.insertText(ProgramTitle(entry.program), Text(18, true, Heading));

    for (const auto& [label, value] : page.fields) {
        if (value.trimmed().isEmpty()) continue;
        cursor.insertBlock(Paragraph(0, 2));
        cursor.insertText(label + QStringLiteral(": "), Text(BodyPoints, true));
        cursor.insertText(value.simplified(), Text());
    }

    // A ruler under the heading fields.
    QTextBlockFormat ruler = Paragraph(4, 4);
    ruler.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    cursor.insertBlock(ruler);

    if (!page.introHeading.isEmpty()) {
        cursor.insertBlock(Paragraph(6, 2));
        cursor.insertText(page.introHeading, Text(12, true, Heading));
    }
    if (!page.introPicture.isNull()) {
        // The spread as it lay, small, beside its description.
        PrintedSection intro;
        intro.picture = page.introPicture;
        intro.pictureSize = page.introPictureSize;
        intro.pictureTitle = page.introPictureTitle;
        intro.paragraphs = page.intro;
        WriteSection(document, cursor, intro, 0);
    } else {
        for (const QString& paragraph : page.intro) {
            cursor.insertBlock(Paragraph(0, 6));
            cursor.insertText(paragraph, Text());
        }
    }

    int number = 0;
    for (const PrintedSection& section : page.sections)
        WriteSection(document, cursor, section, ++number);

    QList<std::pair<QString, QStringList>> closing = page.closing;
    if (!entry.notes.trimmed().isEmpty()) closing.append({QStringLiteral("Notes"), PrintedParagraphs(entry.notes)});
    for (const auto& [heading, paragraphs] : closing) {
        cursor.insertBlock(Paragraph(10, 2));
        cursor.insertText(heading, Text(12, true, Heading));
        for (const QString& paragraph : paragraphs) {
            cursor.insertBlock(Paragraph(0, 6));
            cursor.insertText(paragraph, Text());
        }
    }
}

void PrintReading(const JournalEntry& entry, QPagedPaintDevice& device) {
    QTextDocument document;
    WritePrintout(document, entry);

    // Never closer to the edge than 18 mm, whatever the printer says it can reach: the footer
    // sits in the bottom margin, and a page held in the hand needs room at its edges.
    constexpr qreal LeastMarginMm = 18;
    QPageLayout page = device.pageLayout();
    const QMarginsF given = page.margins(QPageLayout::Millimeter);
    const QMarginsF margins(std::max(given.left(), LeastMarginMm), std::max(given.top(), LeastMarginMm),
                            std::max(given.right(), LeastMarginMm), std::max(given.bottom(), LeastMarginMm));
    if (margins != given) {
        device.setPageMargins(margins, QPageLayout::Millimeter);
        page = device.pageLayout();
    }
    // The document is cut into pages here, so that a stone never sits on one page and the start
    // of its text on the other: a section that would straddle a page break starts on the next
    // page. Sizes are in the document's units, pixels at 96 dpi.
    const QSizeF paint = page.paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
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

    // Each page by hand, with the reading's name, its date and "page N of M" beneath it.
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
        const QString footer =
            painter.fontMetrics().elidedText(PageFooter(entry, p + 1, pages), Qt::ElideMiddle, int(width));
        painter.drawText(QRectF(0, top, width, painter.fontMetrics().height() * 1.5), Qt::AlignLeft | Qt::AlignTop,
                         footer);
        painter.restore();
    }
}

QPageSize DefaultPageSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

QString WritePdf(const JournalEntry& entry, const QString& path, const QPageSize& pageSize) {
    // Drawn in memory first: the PDF writer takes no notice of a device that fails, so the file
    // is written only from a document known to be whole, with every write checked.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(
            QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(ProgramTitle(entry.program) + QStringLiteral(" - ") + entry.name);
        pdf.setCreator(QStringLiteral("Tavren Runes Suite"));
        PrintReading(entry, pdf);
    } // the writer finishes the document when it goes
    if (!SafeFile::IsCompletePdf(bytes)) return QStringLiteral("The document could not be made.");
    return SafeFile::Write(path, bytes);
}

QString SuggestedPdfName(const JournalEntry& entry) {
    // Anything but a letter or a digit becomes one '-', so the name is safe on every file system
    // and in every shell.
    auto safe = [](const QString& text, int maxLength) {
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
    };
    QStringList parts{safe(ProgramTitle(entry.program), 40)};
    const QString name = safe(entry.name, 40);
    if (!name.isEmpty()) parts << name;
    const QDate date = entry.time.isValid() ? entry.time.date() : TodayAndSeed::Current().Today();
    parts << date.toString(Qt::ISODate);
    return parts.join(u'_') + QStringLiteral(".pdf");
}

} // namespace journal
