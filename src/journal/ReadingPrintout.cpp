#include "journal/ReadingPrintout.h"

#include "assets/Pictures.h"
#include "astrology/SignProfile.h"
#include "numerology/modRunesNumerology.h"
#include "reading/modRunesReading.h"
#include "shell/SafeFile.h"
#include "tarot/modRunicTarot.h"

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

// Pictures are painted at three times their screen size, which keeps them sharp on paper.
constexpr qreal PrintScale = 3.0;
constexpr double BodyPoints = 10;
const QColor Ink(20, 20, 20);
const QColor Heading(128, 64, 0); // the brown of the reading's spread heading
const QColor RuneBlue(0, 0, 160);
const QColor Muted(90, 90, 90);

// One picture with its words beside it.
struct Section {
    QImage picture;       // null for a section of words alone
    QSizeF pictureSize;   // on the page, in the document's pixels
    QString pictureTitle; // what the picture shows
    QString heading;
    QString subheading;
    QStringList paragraphs;
};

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

// Paragraphs of table text arrive with CR LF or LF between them.
QStringList ParagraphsOf(QStringView text) {
    QString plain = text.toString();
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList paragraphs;
    for (const QString& part : plain.split(u'\n')) {
        if (!part.trimmed().isEmpty()) paragraphs << part.trimmed();
    }
    return paragraphs;
}

QString FacingWord(int facing) {
    switch (modRunesReading::Facing(facing)) {
    case modRunesReading::Facing::Upright:
        return QStringLiteral("Upright");
    case modRunesReading::Facing::Merkstave:
        return QStringLiteral("Merkstave");
    case modRunesReading::Facing::Reversed:
        return QStringLiteral("Reversed");
    }
    return {};
}

QString ReadingDate(const JournalEntry& entry) {
    return ReadingTimeText(entry.time);
}

// Each stone of a rune reading as it lay: a 3 x 3 grid with the stones of the spread in their
// places, small, each with the name of its place beneath it. Pixels at 96 dpi times PrintScale.
QImage SpreadPicture(const JournalEntry& entry, QSizeF* size) {
    constexpr int Cell = 52;    // a place in the grid
    constexpr int Stone = 36;   // the stone in it
    constexpr int Caption = 24; // its name beneath, on up to two lines
    const QSizeF nominal(3 * Cell, 3 * (Cell + Caption));
    *size = nominal;
    QImage image((nominal * PrintScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(PrintScale, PrintScale);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(9);
    painter.setFont(font);
    for (const JournalStone& stone : entry.stones) {
        if (stone.slot < 0 || stone.slot > 8 || stone.rune < 1 || stone.rune > modRunesReading::RuneCount) continue;
        const QRectF place((stone.slot % 3) * Cell, (stone.slot / 3) * (Cell + Caption), Cell, Cell + Caption);
        const QRectF box(place.center().x() - Stone / 2.0, place.top() + (Cell - Stone) / 2.0, Stone, Stone);
        if (entry.runeSet >= 0 && entry.runeSet < modRunesReading::RuneSetCount) {
            QImage picture = assets::PictureImage(assets::PictureList(entry.runeSet), stone.rune, PrintScale);
            if (stone.facing == int(modRunesReading::Facing::Reversed)) picture = picture.mirrored(false, true);
            painter.drawImage(box, picture);
        } else {
            painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
            painter.drawRoundedRect(box, 6, 6);
        }
        QString caption = StonePosition(entry.spread, stone.slot);
        caption = caption.left(caption.indexOf(QStringLiteral(" (")) < 0 ? caption.size()
                                                                         : caption.indexOf(QStringLiteral(" (")));
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.drawText(QRectF(place.left(), place.top() + Cell - 4, Cell, Caption + 4),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
    }
    return image;
}

struct Page {
    QList<std::pair<QString, QString>> fields; // label, value
    QImage introPicture;                       // beside the intro: the spread as it lay
    QSizeF introPictureSize;
    QString introPictureTitle;
    QString introHeading;
    QStringList intro;
    std::vector<Section> sections;
    QList<std::pair<QString, QStringList>> closing; // heading, paragraphs
};

Page RuneReadingPage(const JournalEntry& entry) {
    using namespace modRunesReading;
    Page page;
    page.fields = {{QStringLiteral("Name"), entry.name},
                   {QStringLiteral("Date"), ReadingDate(entry)},
                   {QStringLiteral("Born"), entry.birthDate},
                   {QStringLiteral("Question"), entry.question}};
    if (entry.spread >= 0 && entry.spread < SpreadCount) {
        page.introHeading = SpreadNames[size_t(entry.spread)].toString() + QStringLiteral(" spread");
        page.intro = ParagraphsOf(SpreadDescriptions[size_t(entry.spread)]);
        page.introPicture = SpreadPicture(entry, &page.introPictureSize);
        page.introPictureTitle = page.introHeading + QStringLiteral(" as the stones lay");
    }
    const QSize nominal = assets::PictureSize(assets::PictureList::StonesGold);
    for (const JournalStone& stone : entry.stones) {
        if (stone.rune < 1 || stone.rune > RuneCount) continue;
        const auto index = size_t(stone.rune - 1);
        Section section;
        section.heading = RuneNames[index].toString();
        section.subheading = FacingWord(stone.facing);
        section.pictureTitle = section.heading + QStringLiteral(", ") + section.subheading.toLower();
        // Where it lay, so that "which stone is my past?" can be answered from the page.
        const QString position = StonePosition(entry.spread, stone.slot);
        if (!position.isEmpty()) section.subheading = position + QStringLiteral(" \u00b7 ") + section.subheading;
        const QStringView meaning = stone.facing == int(Facing::Reversed)    ? ReversedMeanings[index]
                                    : stone.facing == int(Facing::Merkstave) ? MerkstaveMeanings[index]
                                                                             : RuneMeanings[index];
        section.paragraphs = ParagraphsOf(meaning);
        if (entry.runeSet >= 0 && entry.runeSet < RuneSetCount) {
            section.picture = assets::PictureImage(assets::PictureList(entry.runeSet), stone.rune, PrintScale);
            // A reversed stone lies upside down, as the result window shows it.
            if (stone.facing == int(Facing::Reversed)) section.picture = section.picture.mirrored(false, true);
            section.pictureSize = QSizeF(nominal);
        }
        page.sections.push_back(std::move(section));
    }
    return page;
}

Page NumerologyPage(const JournalEntry& entry) {
    using namespace modRunesNumerology;
    Page page;
    page.fields = {{QStringLiteral("Name"), entry.name}, {QStringLiteral("Date"), ReadingDate(entry)}};
    page.introHeading = QStringLiteral("Destiny number %1").arg(entry.destinyNumber);
    page.intro = {QStringLiteral("The letters of the name add up to %1.").arg(entry.letterSum)};
    const DestinyRow* row = FindDestinyRow(entry.destinyNumber);
    if (!row) return page;
    Section section;
    section.heading = row->RuneName.toString();
    section.subheading = row->RuneKeywords.toString();
    section.paragraphs = ParagraphsOf(row->RuneMeaning);
    section.picture = assets::PictureImage(assets::PictureList::NumerologyStones, row->Picture, PrintScale);
    section.pictureSize = QSizeF(assets::PictureSize(assets::PictureList::NumerologyStones));
    section.pictureTitle = assets::PictureTitle(assets::PictureList::NumerologyStones, row->Picture);
    page.sections.push_back(std::move(section));
    page.closing = {{QStringLiteral("Significance"), ParagraphsOf(DestinySignificance)},
                    {QStringLiteral("Interpretation"), ParagraphsOf(row->Interpretation)}};
    return page;
}

Section PictureSection(assets::PictureList list, int picture, const QString& heading, const QString& subheading,
                       const QStringList& paragraphs) {
    Section section;
    section.heading = heading;
    section.subheading = subheading;
    section.paragraphs = paragraphs;
    section.picture = assets::PictureImage(list, picture, PrintScale);
    section.pictureSize = QSizeF(assets::PictureSize(list));
    section.pictureTitle = assets::PictureTitle(list, picture);
    return section;
}

QString Joined(std::initializer_list<std::pair<const char*, QStringView>> labelled) {
    QStringList parts;
    for (const auto& [label, value] : labelled) {
        if (!value.isEmpty()) parts << QLatin1String(label) + QStringLiteral(": ") + value.toString();
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

Page SignPage(const JournalEntry& entry) {
    using namespace assets;
    Page page;
    page.fields = {{QStringLiteral("Name"), entry.name},
                   {QStringLiteral("Date"), ReadingDate(entry)},
                   {QStringLiteral("Born"),
                    QStringLiteral("%1 %2 %3").arg(entry.birthDay).arg(entry.birthMonth).arg(entry.birthYear)},
                   {QStringLiteral("Sign"), entry.sign}};
    if (entry.program == JournalProgram::RunicAstrology) {
        const modRunicAstrology::SignProfile* row = modRunicAstrology::FindSignProfile(entry.sign);
        if (!row) return page;
        page.sections.push_back(
            PictureSection(PictureList::SunSigns, row->SignPicture, row->SignName().toString(),
                           Joined({{"Element", row->Element}, {"Quality", row->Quality}, {"Lucky day", row->LuckyDay}}),
                           {Joined({{"Lucky number", row->LuckyNumber},
                                    {"Lucky colour", row->LuckyColor},
                                    {"Birth stone", row->BirthStone},
                                    {"Compatible with", row->Compatibility}}),
                            QStringLiteral("Strengths: ") + row->PositiveTraits.toString(),
                            QStringLiteral("Weaknesses: ") + row->NegativeTraits.toString(),
                            QStringLiteral("Born under this sign: ") + row->FamousPersonalities.toString()}));
        QStringList rune{Joined({{"Also called", row->RuneAlternativeNames},
                                 {"Colour", row->RuneFavorableColor},
                                 {"God", row->RuneNordicGod}})};
        rune += ParagraphsOf(row->RuneAbout);
        page.sections.push_back(PictureSection(PictureList::AstrologyStones, row->RunePicture,
                                               row->RuneStone.toString(), row->RuneKeywords.toString(), rune));
        QStringList planet{Joined({{"Planet", row->FavorablePlanet},
                                   {"Also called", row->PlanetRuneAlternativeNames},
                                   {"God", row->PlanetGod},
                                   {"Colour", row->PlanetColor}})};
        planet += ParagraphsOf(row->PlanetRuneAbout);
        page.sections.push_back(PictureSection(PictureList::AstrologyPlanetStones, row->PlanetRunePicture,
                                               row->PlanetRune.toString(), row->PlanetRuneKeywords.toString(), planet));
        return page;
    }
    const std::optional<modRunicTarot::TarotProfile> tarot = modRunicTarot::FindTarotProfile(entry.sign);
    if (!tarot) return page;
    QStringList rune{Joined({{"Also called", tarot->RuneAlternativeNames},
                             {"Colour", tarot->RuneFavorableColor},
                             {"God", tarot->RuneNordicGod}})};
    rune += ParagraphsOf(tarot->RuneAbout);
    page.sections.push_back(PictureSection(PictureList::AstrologyStones, tarot->RunePicture,
                                           tarot->RuneStone.toString(), tarot->RuneKeywords.toString(), rune));
    page.sections.push_back(PictureSection(PictureList::TarotCards, tarot->TarotCardPicture,
                                           tarot->TarotCard.toString(), QStringLiteral("The card of your sign"),
                                           ParagraphsOf(tarot->TarotCardAbout)));
    QStringList planet{Joined({{"Planet", tarot->FavorablePlanet},
                               {"Also called", tarot->PlanetRuneAlternativeNames},
                               {"God", tarot->PlanetGod},
                               {"Colour", tarot->PlanetColor}})};
    planet += ParagraphsOf(tarot->PlanetRuneAbout);
    page.sections.push_back(PictureSection(PictureList::AstrologyPlanetStones, tarot->PlanetRunePicture,
                                           tarot->PlanetRune.toString(), tarot->PlanetRuneKeywords.toString(), planet));
    page.sections.push_back(PictureSection(PictureList::TarotCards, tarot->PlanetTarotCardPicture,
                                           tarot->PlanetTarotCard.toString(), QStringLiteral("The card of your planet"),
                                           ParagraphsOf(tarot->PlanetTarotCardAbout)));
    return page;
}

Page PageOf(const JournalEntry& entry) {
    switch (entry.program) {
    case JournalProgram::RunesReading:
        return RuneReadingPage(entry);
    case JournalProgram::RunesNumerology:
        return NumerologyPage(entry);
    case JournalProgram::RunicAstrology:
    case JournalProgram::RunicTarot:
        return SignPage(entry);
    }
    return {};
}

void WriteSection(QTextDocument& document, QTextCursor& cursor, const Section& section, int number) {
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

namespace {
// The locale's short time without seconds: a reading is known to the minute.
QString ClockTime(const QLocale& locale, QTime time) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time, format);
}
} // namespace

QString StonePosition(int spread, int slot) {
    // What each place of a spread stands for, as the spread's description tells it; the grid is
    // numbered row by row: 0 1 2 / 3 4 5 / 6 7 8.
    using modRunesReading::SpreadKind;
    struct Place {
        SpreadKind spread;
        int slot;
        const char* name;
    };
    static constexpr Place places[] = {
        {SpreadKind::Cross, 3, "Past (left)"},
        {SpreadKind::Cross, 4, "Present (middle)"},
        {SpreadKind::Cross, 1, "For you (top)"},
        {SpreadKind::Cross, 7, "Against you (bottom)"},
        {SpreadKind::Cross, 5, "Outcome (right)"},
        {SpreadKind::Diamond, 7, "Root (bottom)"},
        {SpreadKind::Diamond, 3, "First force (left)"},
        {SpreadKind::Diamond, 5, "Second force (right)"},
        {SpreadKind::Diamond, 1, "Outcome (top)"},
        {SpreadKind::Fork, 3, "First way (left)"},
        {SpreadKind::Fork, 5, "Second way (right)"},
        {SpreadKind::Fork, 7, "Deciding factor (bottom)"},
        {SpreadKind::Norn, 3, "Subject and past (left)"},
        {SpreadKind::Norn, 4, "Present course (middle)"},
        {SpreadKind::Norn, 5, "Outcome (right)"},
        {SpreadKind::Single, 4, "Answer"},
    };
    for (const Place& place : places) {
        if (int(place.spread) == spread && place.slot == slot) return QString::fromLatin1(place.name);
    }
    return {};
}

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
    const Page page = PageOf(entry);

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
        Section intro;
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
    for (const Section& section : page.sections)
        WriteSection(document, cursor, section, ++number);

    QList<std::pair<QString, QStringList>> closing = page.closing;
    if (!entry.notes.trimmed().isEmpty()) closing.append({QStringLiteral("Notes"), ParagraphsOf(entry.notes)});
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
    const QDate date = entry.time.isValid() ? entry.time.date() : QDate::currentDate();
    parts << date.toString(Qt::ISODate);
    return parts.join(u'_') + QStringLiteral(".pdf");
}

} // namespace journal
