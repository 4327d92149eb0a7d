/*
 * Builds the printed page of a journal reading as a QTextDocument and hands it to PagedDocument
 * for the printer or a PDF file. WritePrintout asks the reading's kept program for its part of the
 * page, puts the Name and Date fields in front of it, then writes the title, the fields, a ruler,
 * the intro, one two-column table for each section and the closing headings, with the person's
 * notes last. PrintReading and WritePdf both go through WritePrintout, so paper and PDF get the
 * same page. The time texts use the system locale and leave out seconds.
 */
#include "journal/ReadingPrintout.h"

#include "assets/Pictures.h"
#include "journal/KeptPrograms.h"
#include "shell/PagedDocument.h"
#include "shell/TodayAndSeed.h"

#include <QImage>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace journal {

namespace {

using PagedDocument::BodyPoints;
using PagedDocument::Paragraph;
using PagedDocument::Text;
const QColor Heading(128, 64, 0); // the brown of the reading's spread heading
const QColor RuneBlue(0, 0, 160);
const QColor Muted(90, 90, 90);

QString ReadingDate(const JournalEntry& entry) {
    return ReadingTimeText(entry.time);
}

// The program's part of the page, with the name and date every page starts with.
PrintedPage PageOf(const JournalEntry& entry) {
    const KeptProgram* kept = FindKeptProgram(entry.program);
    // A program with no kept entry, or one without a printedPage function, still prints: its page
    // starts empty and gets only the title, the Name and Date fields and the notes.
    PrintedPage page = kept && kept->printedPage ? kept->printedPage(entry) : PrintedPage{};
    // Date is put in front first and Name second, so the fields end up as Name, Date and then the
    // program's own.
    page.fields.prepend({QStringLiteral("Date"), ReadingDate(entry)});
    page.fields.prepend({QStringLiteral("Name"), entry.name});
    return page;
}

// One section is a borderless one-row table across the whole width: the picture in the left cell,
// heading, subheading and paragraphs in the right. `number` keys the picture in the document's
// resources; the intro passes 0 and the sections count from 1, so no two pictures share a name.
void WriteSection(QTextDocument& document, QTextCursor& cursor, const PrintedSection& section, int number) {
    QTextTableFormat table;
    table.setBorder(0);
    table.setCellPadding(6);
    table.setCellSpacing(0);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Without a picture the left column is fixed at width 0; with one it is the picture's width
    // plus 16 points of gap, e.g. 106 for a picture 90 wide.
    table.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, section.picture.isNull() ? 0 : section.pictureSize.width() + 16),
         QTextLength(QTextLength::VariableLength, 0)});
    table.setTopMargin(6);
    QTextTable* row = cursor.insertTable(1, 2, table);

    QTextCursor left = row->cellAt(0, 0).firstCursorPosition();
    if (!section.picture.isNull()) {
        // The URL is only a key into the document's resources; a second picture added under the
        // same number would take the place of the first.
        const QUrl name(QStringLiteral("printout:picture/%1").arg(number));
        document.addResource(QTextDocument::ImageResource, name, section.picture);
        QTextImageFormat image;
        image.setName(name.toString());
        // The image is drawn at pictureSize, not at its pixel size, so a picture rendered at
        // PrintPictureScale fills the same space with more detail.
        image.setWidth(section.pictureSize.width());
        image.setHeight(section.pictureSize.height());
        image.setToolTip(section.pictureTitle);
        left.insertImage(image);
    }

    QTextCursor right = row->cellAt(0, 1).firstCursorPosition();
    // A new cell already holds one empty block: the first text written takes it over with
    // setBlockFormat, and only later texts open new blocks, so no cell starts with a blank line.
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
    // The cell cursors moved inside the table; moving the outer cursor to the end makes what
    // follows land after the table rather than in its last cell.
    cursor.movePosition(QTextCursor::End);
}

} // namespace

QStringList PrintedParagraphs(QStringView text) {
    return PagedDocument::Paragraphs(text);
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
    // A value that is empty drops its label too: {"Spread", "Three"} with {"Deck", ""} gives just
    // "Spread: Three".
    for (const auto& [label, value] : labelled) {
        if (!value.isEmpty()) parts << QLatin1String(label) + QStringLiteral(": ") + value.toString();
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

namespace {
// The locale's short time without seconds: a reading is known to the minute.
QString ClockTime(const QLocale& locale, QTime time) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Taking ":ss" out turns a short format such as "HH:mm:ss" into "HH:mm"; a format that holds
    // no seconds is left as it is.
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time, format);
}
} // namespace

QString PageFooter(const JournalEntry& entry, int page, int pages) {
    QStringList parts{ProgramTitle(entry.program)};
    // The name is trimmed to test it and simplified to print it, so a blank name leaves no empty
    // part between the dots.
    if (!entry.name.trimmed().isEmpty()) parts << entry.name.simplified();
    if (entry.time.isValid()) parts << ReadingTimeText(entry.time);
    // E.g. title, "Ann" and the time join as "<title> · Ann · <time>   page 2 of 5"; an invalid
    // time simply leaves its part out.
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
    // clear() also drops the pictures added for an earlier page, so a document used again starts
    // with no stale resources.
    document.clear();
    document.setDefaultFont(QFont(QStringLiteral("Verdana"), int(BodyPoints)));
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                ProgramTitle(entry.program) + QStringLiteral(" - ") + entry.name);
    const PrintedPage page = PageOf(entry);

    QTextCursor cursor(&document);
    cursor.setBlockFormat(Paragraph(0, 8));
    cursor.insertText(ProgramTitle(entry.program), Text(18, true, Heading));

    for (const auto& [label, value] : page.fields) {
        // Fields with blank values are left out; simplified() folds line breaks in a value into
        // single spaces, so each field stays one line.
        if (value.trimmed().isEmpty()) continue;
        cursor.insertBlock(Paragraph(0, 2));
        cursor.insertText(label + QStringLiteral(": "), Text(BodyPoints, true));
        cursor.insertText(value.simplified(), Text());
    }

    // A ruler under the heading fields.
    QTextBlockFormat ruler = Paragraph(4, 4);
    // A full-width trailing ruler on an otherwise empty block draws the line between the fields
    // and the body.
    ruler.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    cursor.insertBlock(ruler);

    if (!page.introHeading.isEmpty()) {
        cursor.insertBlock(Paragraph(6, 2));
        cursor.insertText(page.introHeading, Text(12, true, Heading));
    }
    // With a picture, the intro paragraphs go into a section table beside it (resource number 0);
    // without one they are written as plain paragraphs under the intro heading.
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

    // The closing list is copied so the notes can be added as the last heading without changing
    // the program's page.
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
    // The document lives only for this one print; the pictures it holds go with it.
    QTextDocument document;
    WritePrintout(document, entry);
    // Each page with the reading's name, its date and "page N of M" beneath it.
    PagedDocument::Print(document, device, [&entry](int page, int pages) { return PageFooter(entry, page, pages); });
}

QPageSize DefaultPageSize() {
    return PagedDocument::DefaultPageSize();
}

QString WritePdf(const JournalEntry& entry, const QString& path, const QPageSize& pageSize) {
    // The PDF writer calls PrintReading on its own device, so the file holds exactly the printed
    // page; the title text is the same one WritePrintout sets as the document title.
    return PagedDocument::WritePdf(path, pageSize, ProgramTitle(entry.program) + QStringLiteral(" - ") + entry.name,
                                   [&entry](QPagedPaintDevice& device) { PrintReading(entry, device); });
}

QString SuggestedPdfName(const JournalEntry& entry) {
    // Letters and digits only, so the name is safe on every file system and in every shell.
    QStringList parts{PagedDocument::FileNamePart(ProgramTitle(entry.program))};
    const QString name = PagedDocument::FileNamePart(entry.name);
    if (!name.isEmpty()) parts << name;
    // A reading without a valid time takes today's date, so the suggested name always ends with a
    // date.
    const QDate date = entry.time.isValid() ? entry.time.date() : TodayAndSeed::Current().Today();
    parts << date.toString(Qt::ISODate);
    // Parts are joined with underscores and the extension added, e.g. three parts give
    // "a_b_2026-01-15.pdf".
    return parts.join(u'_') + QStringLiteral(".pdf");
}

} // namespace journal
