#include "library/RunePage.h"

#include "assets/Pictures.h"
#include "astrology/SignProfile.h"
#include "numerology/modRunesNumerology.h"
#include "shell/Look.h"
#include "shell/PagedDocument.h"
#include "tarot/modRunicTarot.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTransform>
#include <QUrl>

namespace library {

using modRunesReading::Facing;

namespace {

using PagedDocument::BodyPoints;
using PagedDocument::Paragraph;
using PagedDocument::Text;
// Printed pictures are painted at three times their screen size, sharp on paper.
constexpr qreal PrintScale = 3.0;
// The stone beside each meaning, against the nominal 113 x 151.
constexpr qreal SmallStone = 0.5;

QStringList ParagraphsOf(QStringView text) {
    return PagedDocument::Paragraphs(text);
}

QString SignName(SunSign sign) {
    return modRunicAstrology::SunSignName(sign).toString();
}

// "Taurus", "Taurus and Libra", "Taurus, Gemini, Virgo and Libra"
QString Listed(const QStringList& items) {
    if (items.size() <= 1) return items.value(0);
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.back();
}

class PageWriter {
public:
    PageWriter(QTextDocument& document, const LibraryRune& rune, const PageStyle& style)
        : m_document(document), m_rune(rune), m_style(style), m_cursor(&document) {}

    void Write() {
        m_document.clear();
        m_document.setDefaultFont(QFont(QStringLiteral("Verdana"), int(BodyPoints)));
        m_document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Rune Library - ") + m_rune.name);
        m_cursor = QTextCursor(&m_document);
        if (m_style.withLargeStone) {
            m_cursor.setBlockFormat(Paragraph(0, 6));
            m_cursor.insertText(QStringLiteral("Rune Library"), Text(16, true, m_style.colours.heading));
            m_cursor.insertBlock(Paragraph(0, 0));
            m_first = false;
        }
        WriteNames();
        WriteToday();
        WriteMeanings();
        WriteSigns();
        WritePlanets();
        WriteDestiny();
        WriteCards();
        if (m_rune.signs.isEmpty() && m_rune.planets.isEmpty() && !m_rune.destinyNumber && m_rune.cards.isEmpty()) {
            Block(10);
            m_cursor.insertText(QStringLiteral("The astrology, numerology and tarot programs do not use this rune."),
                                Text(BodyPoints, false, m_style.colours.muted));
        }
    }

private:
    void Block(double before = 0, double after = 6) {
        if (m_first) {
            m_cursor.setBlockFormat(Paragraph(before, after));
            m_first = false;
        } else {
            m_cursor.insertBlock(Paragraph(before, after));
        }
    }

    void SectionHeading(const QString& text) {
        Block(12, 4);
        m_cursor.insertText(text, Text(12, true, m_style.colours.heading));
    }

    void Body(const QString& text) {
        Block();
        m_cursor.insertText(text, Text(BodyPoints, false, m_style.colours.ink));
    }

    void Labelled(const QString& label, const QString& value) {
        if (value.isEmpty()) return;
        Block(0, 3);
        m_cursor.insertText(label + QStringLiteral(": "), Text(BodyPoints, true, m_style.colours.ink));
        m_cursor.insertText(value, Text(BodyPoints, false, m_style.colours.ink));
    }

    void Link(const QString& text, const PageLink& link) {
        if (!m_style.withLinks) {
            m_cursor.insertText(text, Text(BodyPoints, true, m_style.colours.ink));
            return;
        }
        QTextCharFormat format = Text(BodyPoints, true, m_style.colours.link);
        format.setAnchor(true);
        format.setAnchorHref(LinkAddress(link));
        format.setFontUnderline(true);
        format.setToolTip(link.program == LinkProgram::Astrology
                              ? QStringLiteral("Open the Runic Astrology reading of %1").arg(SignName(link.sign))
                              : QStringLiteral("Open the Runic Tarot reading of %1").arg(SignName(link.sign)));
        m_cursor.insertText(text, format);
    }

    // "Taurus and Libra", each a link to that program's reading of the sign.
    void SignLinks(const QList<SunSign>& signs, LinkProgram program) {
        for (int i = 0; i < signs.size(); ++i) {
            if (i > 0)
                m_cursor.insertText(i == signs.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", "),
                                    Text(BodyPoints, false, m_style.colours.ink));
            Link(SignName(signs[i]), {program, signs[i]});
        }
    }

    // A picture in a left column with its words beside it; returns the cursor in the words.
    QTextCursor PictureRow(const QImage& picture, QSizeF size, qreal columnWidth = 0) {
        QTextTableFormat table;
        table.setBorder(0);
        table.setCellPadding(4);
        table.setCellSpacing(0);
        table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table.setColumnWidthConstraints(
            {QTextLength(QTextLength::FixedLength, std::max(columnWidth, size.width()) + 12),
             QTextLength(QTextLength::VariableLength, 0)});
        table.setTopMargin(4);
        QTextTable* row = m_cursor.insertTable(1, 2, table);
        QTextCursor left = row->cellAt(0, 0).firstCursorPosition();
        const QUrl name(QStringLiteral("library:picture/%1").arg(++m_pictures));
        m_document.addResource(QTextDocument::ImageResource, name, picture);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(size.width());
        image.setHeight(size.height());
        left.insertImage(image);
        return row->cellAt(0, 1).firstCursorPosition();
    }

    void AfterRow() { m_cursor.movePosition(QTextCursor::End); }

    void WriteNames() {
        const QSizeF nominal(assets::PictureSize(assets::PictureList::StonesGold));
        QTextCursor saved = m_cursor;
        if (m_style.withLargeStone) {
            const qreal scale = m_style.pictureScale;
            m_cursor = PictureRow(FacingStone(m_rune, m_style.runeSet, Facing::Upright, scale), nominal);
            m_first = true;
        }
        Block(0, 2);
        m_cursor.insertText(m_rune.name, Text(20, true, m_style.colours.name));
        if (!m_rune.otherSpellings.isEmpty()) {
            Block(0, 4);
            m_cursor.insertText(QStringLiteral("Also spelled ") + Listed(m_rune.otherSpellings),
                                Text(BodyPoints, false, m_style.colours.muted));
        }
        if (m_style.withLargeStone) {
            Block(0, 4);
            m_cursor.insertText(RuneSetName(m_style.runeSet) + QStringLiteral(" set"),
                                Text(BodyPoints, false, m_style.colours.muted));
        }
        Labelled(QStringLiteral("Other names"), m_rune.otherNames.join(QStringLiteral(", ")));
        Labelled(QStringLiteral("Keywords"), m_rune.keywords.join(QStringLiteral(", ")));
        if (m_style.withLargeStone) {
            m_cursor = saved;
            AfterRow();
            m_first = false;
        }
    }

    void WriteToday() {
        if (!m_style.todayFacing) return;
        const Facing facing = *m_style.todayFacing;
        QTextTableFormat box;
        box.setBorder(1);
        box.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        box.setBorderBrush(m_style.colours.boxBorder);
        box.setBackground(m_style.colours.boxBack);
        box.setCellPadding(8);
        box.setCellSpacing(0);
        box.setTopMargin(8);
        box.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        QTextTable* table = m_cursor.insertTable(1, 1, box);
        QTextCursor inside = table->cellAt(0, 0).firstCursorPosition();
        inside.setBlockFormat(Paragraph(0, 4));
        inside.insertText(QStringLiteral("Today's rune"), Text(12, true, m_style.colours.heading));
        inside.insertBlock(Paragraph(0, 4));
        const QString day = QLocale::system().toString(m_style.today, QLocale::LongFormat);
        inside.insertText(QStringLiteral("Drawn for %1: %2, %3.")
                              .arg(day, m_rune.name, modRunesReading::FacingWord(facing).toLower()),
                          Text(BodyPoints, true, m_style.colours.ink));
        for (const QString& paragraph : ParagraphsOf(Meaning(m_rune, facing))) {
            inside.insertBlock(Paragraph(0, 4));
            inside.insertText(paragraph, Text(BodyPoints, false, m_style.colours.ink));
        }
        AfterRow();
    }

    void WriteMeanings() {
        SectionHeading(QStringLiteral("Meanings"));
        const QSizeF nominal(assets::PictureSize(assets::PictureList::StonesGold));
        for (const Facing facing : {Facing::Upright, Facing::Merkstave, Facing::Reversed}) {
            const QStringList paragraphs = ParagraphsOf(Meaning(m_rune, facing));
            if (paragraphs.isEmpty()) continue;
            const QImage stone = FacingStone(m_rune, m_style.runeSet, facing, m_style.pictureScale * SmallStone);
            QSizeF size = nominal * SmallStone;
            if (facing == Facing::Merkstave) size.transpose();
            // One column width for all facings, so their texts line up whichever way the stone lies.
            QTextCursor words = PictureRow(stone, size, nominal.height() * SmallStone);
            words.setBlockFormat(Paragraph(0, 4));
            words.insertText(modRunesReading::FacingWord(facing), Text(11, true, m_style.colours.name));
            for (const QString& paragraph : paragraphs) {
                words.insertBlock(Paragraph(0, 6));
                words.insertText(paragraph, Text(BodyPoints, false, m_style.colours.ink));
            }
            AfterRow();
        }
    }

    void WriteSigns() {
        if (m_rune.signs.isEmpty()) return;
        SectionHeading(m_rune.signs.size() == 1 ? QStringLiteral("Sun sign") : QStringLiteral("Sun signs"));
        Block(0, 4);
        m_cursor.insertText(QStringLiteral("The rune of "), Text(BodyPoints, false, m_style.colours.ink));
        SignLinks(m_rune.signs, LinkProgram::Astrology);
        m_cursor.insertText(QStringLiteral(" in Runic Astrology and Runic Tarot."),
                            Text(BodyPoints, false, m_style.colours.ink));
        QStringList shown;
        for (SunSign sign : m_rune.signs) {
            const modRunicAstrology::SignProfile& row = modRunicAstrology::Profile(sign);
            Labelled(QStringLiteral("Favourable colour"), row.RuneFavorableColor.toString());
            Labelled(QStringLiteral("Nordic god"), row.RuneNordicGod.toString());
            const QString about = row.RuneAbout.toString();
            if (shown.contains(about)) continue;
            shown << about;
            for (const QString& paragraph : ParagraphsOf(about))
                Body(paragraph);
        }
    }

    void WritePlanets() {
        if (m_rune.planets.isEmpty()) return;
        SectionHeading(m_rune.planets.size() == 1 ? QStringLiteral("Planet") : QStringLiteral("Planets"));
        QString about;
        for (const PlanetLink& planet : m_rune.planets) {
            Block(0, 3);
            m_cursor.insertText(planet.planet, Text(BodyPoints, true, m_style.colours.ink));
            m_cursor.insertText(QStringLiteral(", the favourable planet of "),
                                Text(BodyPoints, false, m_style.colours.ink));
            SignLinks(planet.signs, LinkProgram::Astrology);
            const modRunicAstrology::SignProfile& row = modRunicAstrology::Profile(planet.signs.front());
            m_cursor.insertText(QStringLiteral(" (god: %1; colour: %2)").arg(row.PlanetGod, row.PlanetColor),
                                Text(BodyPoints, false, m_style.colours.ink));
            if (about.isEmpty()) about = row.PlanetRuneAbout.toString();
        }
        for (const QString& paragraph : ParagraphsOf(about))
            Body(paragraph);
    }

    void WriteDestiny() {
        const modRunesNumerology::DestinyRow* row = modRunesNumerology::FindDestinyRow(m_rune.destinyNumber);
        if (!m_rune.destinyNumber || !row) return;
        SectionHeading(QStringLiteral("Destiny number %1").arg(m_rune.destinyNumber));
        Block(0, 4);
        m_cursor.insertText(QStringLiteral("Runes Numerology gives this rune to a name whose letters come to %1.")
                                .arg(m_rune.destinyNumber),
                            Text(BodyPoints, false, m_style.colours.ink));
        for (const QString& paragraph : ParagraphsOf(row->Interpretation))
            Body(paragraph);
    }

    void WriteCards() {
        if (m_rune.cards.isEmpty()) return;
        SectionHeading(m_rune.cards.size() == 1 ? QStringLiteral("Tarot card") : QStringLiteral("Tarot cards"));
        for (const CardLink& card : m_rune.cards) {
            Block(4, 3);
            m_cursor.insertText(modRunicTarot::TarotCardName(card.card).toString(),
                                Text(11, true, m_style.colours.name));
            Block(0, 3);
            m_cursor.insertText(card.planetCard ? QStringLiteral("Beside this rune as the planet's rune, in the Runic "
                                                                 "Tarot reading of ")
                                                : QStringLiteral("Beside this rune in the Runic Tarot reading of "),
                                Text(BodyPoints, false, m_style.colours.ink));
            SignLinks(card.signs, LinkProgram::Tarot);
            m_cursor.insertText(QStringLiteral("."), Text(BodyPoints, false, m_style.colours.ink));
            for (const QString& paragraph : ParagraphsOf(modRunicTarot::TarotCardAbout(card.card)))
                Body(paragraph);
        }
    }

    QTextDocument& m_document;
    const LibraryRune& m_rune;
    PageStyle m_style;
    QTextCursor m_cursor;
    bool m_first = true;
    int m_pictures = 0;
};

} // namespace

QString RuneSetName(int runeSet) {
    static const std::array<QStringView, modRunesReading::RuneSetCount> names = {u"Gold", u"Ice", u"Jade", u"Spirit",
                                                                                 u"Stone"};
    return runeSet >= 0 && runeSet < int(names.size()) ? names[size_t(runeSet)].toString() : QString();
}

PageColours ScreenColours(const QColor& text, const QColor& page) {
    PageColours colours;
    colours.ink = text;
    const PageColours paper;
    if (look::Partner(page) == QColor(Qt::white)) {
        // On a dark page the box of today's rune is the page with a touch of the amber of its edge.
        const auto mix = [](double under, double amber) { return under * 0.82 + amber * 0.18; };
        colours.boxBack =
            QColor::fromRgbF(mix(page.redF(), paper.boxBorder.redF()), mix(page.greenF(), paper.boxBorder.greenF()),
                             mix(page.blueF(), paper.boxBorder.blueF()));
    }
    // With room to spare over 4.5:1: small type, smoothed at its edges, reads a little under the
    // ratio of its colour. Headings stand in the box as well as on the page: they read on both.
    constexpr double Ratio = 6;
    colours.heading = look::ReadableOn(look::ReadableOn(paper.heading, page, Ratio), colours.boxBack, Ratio);
    colours.name = look::ReadableOn(paper.name, page, Ratio);
    colours.muted = look::ReadableOn(paper.muted, page, Ratio);
    colours.link = look::ReadableOn(paper.link, page, Ratio);
    colours.boxBorder = look::ReadableOn(paper.boxBorder, page, 3.0);
    return colours;
}

QString LinkAddress(const PageLink& link) {
    return (link.program == LinkProgram::Astrology ? QStringLiteral("astrology:") : QStringLiteral("tarot:")) +
           SignName(link.sign);
}

std::optional<PageLink> ParseLink(const QUrl& address) {
    const QString scheme = address.scheme();
    PageLink link;
    if (scheme == QLatin1String("astrology"))
        link.program = LinkProgram::Astrology;
    else if (scheme == QLatin1String("tarot"))
        link.program = LinkProgram::Tarot;
    else
        return std::nullopt;
    const std::optional<SunSign> sign = modRunicAstrology::SunSignFromName(address.path());
    if (!sign) return std::nullopt;
    link.sign = *sign;
    return link;
}

QImage StoneImage(int runeSet, int runeNumber, qreal scale) {
    // The stone painter draws at its own size or larger; a smaller stone is painted at its own
    // size and scaled down.
    const int set = std::clamp(runeSet, 0, modRunesReading::RuneSetCount - 1);
    // The screen's own stones are painted once and kept; a stone no larger than those is made
    // from them.
    if (const QPixmap kept = assets::RuneStonePicture(set, runeNumber);
        !kept.isNull() && scale < kept.devicePixelRatio()) {
        const QImage image = kept.toImage();
        return image.scaled((QSizeF(assets::PictureSize(assets::PictureList(set))) * scale).toSize(),
                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const auto list = assets::PictureList(set);
    if (scale >= 1) return assets::PictureImage(list, runeNumber, scale);
    const QImage full = assets::PictureImage(list, runeNumber, 1);
    if (full.isNull()) return full;
    return full.scaled((QSizeF(full.size()) * scale).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage FacingStone(const LibraryRune& rune, int runeSet, Facing facing, qreal scale) {
    if (facing == Facing::Upright) return StoneImage(runeSet, rune.RuneNumber(), scale);
    // Painted lying that way, still lit from above: only the rune turns.
    return assets::FacingStoneImage(std::clamp(runeSet, 0, modRunesReading::RuneSetCount - 1), rune.RuneNumber(),
                                    assets::StoneFacing(int(facing)), scale);
}

void WritePage(QTextDocument& document, const LibraryRune& rune, const PageStyle& style) {
    PageWriter(document, rune, style).Write();
}

void PrintPage(const LibraryRune& rune, int runeSet, QPagedPaintDevice& device) {
    QTextDocument document;
    PageStyle style;
    style.runeSet = runeSet;
    style.pictureScale = PrintScale;
    style.withLargeStone = true;
    style.withLinks = false;
    WritePage(document, rune, style);
    PagedDocument::Print(document, device, [&rune, runeSet](int page, int pages) {
        return QStringLiteral("Rune Library \u00b7 %1 \u00b7 %2 set   page %3 of %4")
            .arg(rune.name, RuneSetName(runeSet))
            .arg(page)
            .arg(pages);
    });
}

QString WritePdf(const LibraryRune& rune, int runeSet, const QString& path, const QPageSize& pageSize) {
    return PagedDocument::WritePdf(path, pageSize, QStringLiteral("Rune Library - ") + rune.name,
                                   [&rune, runeSet](QPagedPaintDevice& device) { PrintPage(rune, runeSet, device); });
}

QString SuggestedPdfName(const LibraryRune& rune, int runeSet) {
    QString name = rune.name;
    name.removeIf([](QChar ch) { return !ch.isLetterOrNumber(); });
    return QStringLiteral("Rune-Library_%1_%2.pdf").arg(name, RuneSetName(runeSet));
}

} // namespace library
