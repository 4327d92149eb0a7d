/*
 * Builds a rune's library page as a QTextDocument, and the one builder serves the screen,
 * printing, PDF and the plain text the search reads. PageWriter writes the rune's gathered data in
 * a fixed order: names beside the large stone, today's box, meanings, astrology, numerology and
 * tarot. Each section sits in borderless two-column tables whose narrow left cell holds pictures
 * or a number. A PageStyle decides what goes in (pictures, links, the large stone, today's facing,
 * colours, picture scale); PrintPage and PageText each set one up. The free functions also name
 * rune sets, fit colours to the screen, and turn sign links into addresses such as
 * "astrology:Taurus" and back.
 */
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

#include <functional>

namespace library {

using modRunesReading::Facing;

namespace {

using PagedDocument::BodyPoints;
using PagedDocument::Paragraph;
using PagedDocument::Text;
// Printed pictures are painted at three times their screen size, sharp on paper.
constexpr qreal PrintScale = 3.0;
// The stone beside each meaning, against its nominal 113 x 151.
constexpr qreal SmallStone = 0.5;
// The column those pictures stand in, as wide as a small stone lying on its side, so that the
// words beside every picture line up.
constexpr qreal PictureColumn = 151 * SmallStone;

QStringList ParagraphsOf(QStringView text) {
    return PagedDocument::Paragraphs(text);
}

QString SignName(SunSign sign) {
    return modRunicAstrology::SunSignName(sign).toString();
}

// "Taurus", "Taurus and Libra", "Taurus, Gemini, Virgo and Libra"
QString Listed(const QStringList& items) {
    // An empty list gives an empty string through value(0) and one item comes back as it is; for
    // three items the first two are joined with commas and the last follows " and ", with no comma
    // before it.
    if (items.size() <= 1) return items.value(0);
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.back();
}

// The tables keep their lists of gods and colours as "Odin,Freya,Dwarves", which the programs
// show as they stand; a page of our own writes them as a list is written.
QString SpacedList(QStringView list) {
    // Each item is trimmed, so a table that already writes "Odin, Freya" does not come out with
    // two spaces. An empty input splits to one empty item and joins to an empty string, which
    // Labelled then skips.
    QStringList items;
    for (QStringView item : list.split(u','))
        items << item.trimmed().toString();
    return items.join(QStringLiteral(", "));
}

// Only a comma in the table text decides whether the label beside it is singular or plural.
bool IsList(QStringView list) {
    return list.contains(u',');
}

// The image is null when pictures are off, but the size is still used to set the width of the
// picture column, so the words line up the same way with or without pictures.
struct PagePicture {
    QImage image;
    QSizeF size; // on the page
    QString title;
};

// Keeps references to the document and the rune, so both must outlive the writer; WritePage builds
// and uses it in a single expression. The style is held as a copy.
class PageWriter {
public:
    PageWriter(QTextDocument& document, const LibraryRune& rune, const PageStyle& style)
        : m_document(document), m_rune(rune), m_style(style), m_cursor(&document) {}

    void Write() {
        // The document is cleared first, so the same document can be written again for another
        // rune.
        m_document.clear();
        m_document.setDefaultFont(QFont(QStringLiteral("Verdana"), int(BodyPoints)));
        m_document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Rune Library - ") + m_rune.name);
        m_cursor = QTextCursor(&m_document);
        // Only the print style has the large stone, so only printed pages get this title line.
        // m_first is set to false because the document's first block now holds the title, and the
        // next Block must start a new block.
        if (m_style.withLargeStone) {
            m_cursor.setBlockFormat(Paragraph(0, 6));
            m_cursor.insertText(QStringLiteral("Rune Library"), Text(16, true, m_style.colours.heading));
            m_cursor.insertBlock(Paragraph(0, 0));
            m_first = false;
        }
        WriteNames();
        WriteToday();
        WriteMeanings();
        WriteAstrology();
        WriteNumerology();
        WriteTarot();
        // Closes the page with a note when the rune has no sign, planet, destiny number or card,
        // so the page does not simply end after its meanings.
        if (m_rune.signs.isEmpty() && m_rune.planets.isEmpty() && !m_rune.destinyNumber && m_rune.cards.isEmpty()) {
            Block(10);
            m_cursor.insertText(QStringLiteral("The astrology, numerology and tarot programs do not use this rune."),
                                Text(BodyPoints, false, m_style.colours.muted));
        }
    }

private:
    // m_first is true while the cursor sits in a block that nothing has been written into yet, at
    // the document's start or in a fresh table cell. That block is given the format in place of
    // inserting a new one, so no empty paragraph leads the page or a cell.
    void Block(double before = 0, double after = 6) {
        if (m_first) {
            m_cursor.setBlockFormat(Paragraph(before, after));
            m_first = false;
        } else {
            m_cursor.insertBlock(Paragraph(before, after));
        }
    }

    void HeadingBlock(double before, double after) {
        Block(before, after);
        // The keep-with-next mark is added after Block has chosen the block, so it lands on the
        // heading's own block and not on the one before it.
        QTextBlockFormat format = m_cursor.blockFormat();
        PagedDocument::KeepWithNext(format);
        m_cursor.setBlockFormat(format);
    }

    void SectionHeading(const QString& text) {
        HeadingBlock(12, 4);
        m_cursor.insertText(text, Text(12, true, m_style.colours.heading));
    }

    void SubHeading(const QString& text, double before = 4) {
        HeadingBlock(before, 3);
        m_cursor.insertText(text, Text(11, true, m_style.colours.name));
    }

    void Body(const QString& text) {
        Block();
        m_cursor.insertText(text, Text(BodyPoints, false, m_style.colours.ink));
    }

    void Labelled(const QString& label, const QString& value) {
        // An empty value writes nothing at all, not even the label; missing keywords, colours or
        // gods simply drop out this way.
        if (value.isEmpty()) return;
        Block(0, 3);
        m_cursor.insertText(label + QStringLiteral(": "), Text(BodyPoints, true, m_style.colours.ink));
        m_cursor.insertText(value, Text(BodyPoints, false, m_style.colours.ink));
    }

    void Link(const QString& text, const PageLink& link) {
        // Without links the words stay bold in ink, so the printed page and the search text say
        // the same thing as the screen page.
        if (!m_style.withLinks) {
            m_cursor.insertText(text, Text(BodyPoints, true, m_style.colours.ink));
            return;
        }
        QTextCharFormat format = Text(BodyPoints, true, m_style.colours.link);
        format.setAnchor(true);
        // The address comes from LinkAddress, which ParseLink reads back when the link is
        // followed.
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
            // Separators go before every sign but the first: one sign has none, two get " and ",
            // and three read "A, B and C".
            if (i > 0)
                m_cursor.insertText(i == signs.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", "),
                                    Text(BodyPoints, false, m_style.colours.ink));
            Link(SignName(signs[i]), {program, signs[i]});
        }
    }

    // A row of two columns: `left` fills the narrow left one, `words` writes beside it with the
    // page's own paragraph calls.
    void Row(qreal columnWidth, const std::function<void(QTextCursor&)>& left, const std::function<void()>& words) {
        QTextTableFormat table;
        table.setBorder(0);
        table.setCellPadding(4);
        table.setCellSpacing(0);
        // The table fills the width; the left column is fixed at 12 points more than the picture
        // width, and the right column takes the rest.
        table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table.setColumnWidthConstraints(
            {QTextLength(QTextLength::FixedLength, columnWidth + 12), QTextLength(QTextLength::VariableLength, 0)});
        table.setTopMargin(4);
        QTextTable* row = m_cursor.insertTable(1, 2, table);
        // The left cell is filled through a cursor of its own, so m_cursor and m_first are still
        // untouched while `left` runs.
        QTextCursor cell = row->cellAt(0, 0).firstCursorPosition();
        left(cell);
        // m_cursor moves into the right cell and m_first becomes true, so the first Block inside
        // `words` reuses the cell's empty block.
        m_cursor = row->cellAt(0, 1).firstCursorPosition();
        m_first = true;
        words();
        // Writing always goes on at the document's end, so End takes the cursor out of the table;
        // m_first is false so the next Block inserts a new paragraph below the table.
        m_cursor.movePosition(QTextCursor::End);
        m_first = false;
    }

    // Pictures one above the other in the left column, with words beside them.
    void PictureRow(const QList<PagePicture>& pictures, const std::function<void()>& words,
                    qreal columnWidth = PictureColumn) {
        // The column widens to the widest picture. Its default of 151 × 0.5 = 75.5 points fits a
        // merkstave stone lying on its side exactly, and an upright small stone, 56.5 wide, stands
        // in the same column.
        for (const PagePicture& picture : pictures)
            columnWidth = std::max(columnWidth, picture.size.width());
        Row(
            columnWidth,
            [&](QTextCursor& left) {
                for (int i = 0; i < pictures.size(); ++i) {
                    // The gap between pictures is inserted even when pictures are off, before the
                    // skip.
                    if (i > 0) left.insertBlock(Paragraph(6, 0));
                    if (!m_style.withPictures) continue;
                    // Each image gets its own resource name from the running counter,
                    // library:picture/1, /2 and so on, so two pictures in one document never take
                    // the same resource.
                    const QUrl name(QStringLiteral("library:picture/%1").arg(++m_pictures));
                    m_document.addResource(QTextDocument::ImageResource, name, pictures[i].image);
                    QTextImageFormat image;
                    image.setName(name.toString());
                    // The shown size comes from PagePicture.size and not from the image's pixels,
                    // so a stone painted at a pictureScale of 3 for paper prints at its nominal
                    // size with three times the detail.
                    image.setWidth(pictures[i].size.width());
                    image.setHeight(pictures[i].size.height());
                    image.setToolTip(pictures[i].title);
                    left.insertImage(image);
                }
            },
            words);
    }

    // The stone of the rune in `facing`, small, as the reading lays it.
    PagePicture SmallStoneOf(Facing facing) const {
        // The size is half the nominal StonesGold size, whatever the rune set: 113 × 151 gives
        // 56.5 × 75.5, transposed to 75.5 × 56.5 for a merkstave stone lying on its side.
        const QSizeF nominal(assets::PictureSize(assets::PictureList::StonesGold));
        QSizeF size = nominal * SmallStone;
        if (facing == Facing::Merkstave) size.transpose();
        return {m_style.withPictures ? FacingStone(m_rune, m_style.runeSet, facing, m_style.pictureScale * SmallStone)
                                     : QImage(),
                size, m_rune.name + QStringLiteral(", ") + modRunesReading::FacingWord(facing).toLower()};
    }

    // The small pictures made for a page that names what they show beside them.
    PagePicture SmallSign(SunSign sign) const {
        // The picture functions count signs from 1, while SunSign counts from 0.
        const int index = int(sign) + 1;
        return {m_style.withPictures ? assets::SmallSunSignImage(index, m_style.pictureScale) : QImage(),
                QSizeF(assets::SmallSunSignSize), assets::PictureTitle(assets::PictureList::SunSigns, index)};
    }
    PagePicture SmallCard(int card) const {
        return {m_style.withPictures ? assets::SmallTarotCardImage(card, m_style.pictureScale) : QImage(),
                QSizeF(assets::SmallTarotCardSize), assets::PictureTitle(assets::PictureList::TarotCards, card)};
    }

    void WriteNames() {
        const QSizeF nominal(assets::PictureSize(assets::PictureList::StonesGold));
        // The name block goes beside the large upright stone when the style has one, and otherwise
        // stands alone with no table.
        const auto names = [this] {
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
        };
        if (!m_style.withLargeStone) {
            names();
            return;
        }
        const QImage stone = m_style.withPictures
                                 ? FacingStone(m_rune, m_style.runeSet, Facing::Upright, m_style.pictureScale)
                                 : QImage();
        // The large stone's column is as wide as its nominal size rather than PictureColumn; the
        // image is painted at pictureScale but shown at the nominal size.
        PictureRow({{stone, nominal, m_rune.name}}, names, nominal.width());
    }

    void WriteToday() {
        // The box is only written when the style carries today's facing.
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
        // The box is written through a cursor of its own, so m_first is not touched, and m_cursor
        // is moved to End afterwards to leave the table.
        QTextCursor inside = table->cellAt(0, 0).firstCursorPosition();
        inside.setBlockFormat(Paragraph(0, 4));
        inside.insertText(QStringLiteral("Today's rune"), Text(12, true, m_style.colours.heading));
        inside.insertBlock(Paragraph(0, 4));
        // The day is written in the system locale's long date format.
        const QString day = QLocale::system().toString(m_style.today, QLocale::LongFormat);
        inside.insertText(QStringLiteral("Drawn for %1: %2, %3.")
                              .arg(day, m_rune.name, modRunesReading::FacingWord(facing).toLower()),
                          Text(BodyPoints, true, m_style.colours.ink));
        for (const QString& paragraph : ParagraphsOf(Meaning(m_rune, facing))) {
            inside.insertBlock(Paragraph(0, 4));
            inside.insertText(paragraph, Text(BodyPoints, false, m_style.colours.ink));
        }
        m_cursor.movePosition(QTextCursor::End);
    }

    // The reading's meanings, each with the stone as it lies. Where merkstave and reversed read
    // alike the text is written once, beside both stones; the meaning of today's draw is in its
    // box above and is not written twice.
    void WriteMeanings() {
        SectionHeading(QStringLiteral("Meanings"));
        // Upright always has a group. Merkstave and reversed share one group only when merkstave
        // has text and reversed says exactly the same; otherwise each has its own group, and one
        // without text is skipped below.
        QList<QList<Facing>> groups{{Facing::Upright}};
        const QStringView merkstave = Meaning(m_rune, Facing::Merkstave);
        if (!merkstave.isEmpty() && merkstave == Meaning(m_rune, Facing::Reversed))
            groups.append({Facing::Merkstave, Facing::Reversed});
        else
            groups << QList<Facing>{Facing::Merkstave} << QList<Facing>{Facing::Reversed};
        for (const QList<Facing>& group : groups) {
            // Within a merged group both facings have the same text, so the first facing's text
            // stands for both.
            const QStringList paragraphs = ParagraphsOf(Meaning(m_rune, group.front()));
            if (paragraphs.isEmpty()) continue;
            QList<PagePicture> stones;
            for (Facing facing : group)
                stones << SmallStoneOf(facing);
            // When today's facing is in the group, the stones are still shown but the text is
            // replaced by a pointer to the box; in a merged group a reversed draw is enough.
            const bool drawnToday = m_style.todayFacing && group.contains(*m_style.todayFacing);
            PictureRow(stones, [&] {
                Block(0, 4);
                m_cursor.insertText(group.size() > 1 ? QStringLiteral("Merkstave or reversed")
                                                     : modRunesReading::FacingWord(group.front()),
                                    Text(11, true, m_style.colours.name));
                if (drawnToday) {
                    Block(0, 6);
                    m_cursor.insertText(QStringLiteral("Today's rune lies this way; its meaning is in the box above."),
                                        Text(BodyPoints, false, m_style.colours.muted));
                    return;
                }
                for (const QString& paragraph : paragraphs)
                    Body(paragraph);
            });
        }
    }

    // What the astrology program says, which the tarot program shows as well: the sign whose rune
    // it is, or the planets whose rune it is, with that program's keywords and text.
    void WriteAstrology() {
        // Returns before the heading, so a rune with no sign and no planet gets no empty section.
        if (m_rune.signs.isEmpty() && m_rune.planets.isEmpty()) return;
        SectionHeading(QStringLiteral("Runic Astrology"));
        for (SunSign sign : m_rune.signs) {
            const modRunicAstrology::SignProfile& row = modRunicAstrology::Profile(sign);
            PictureRow({SmallSign(sign)}, [&] {
                SubHeading(SignName(sign), 0);
                Block(0, 4);
                m_cursor.insertText(QStringLiteral("The rune of "), Text(BodyPoints, false, m_style.colours.ink));
                SignLinks({sign}, LinkProgram::Astrology);
                m_cursor.insertText(QStringLiteral(" in Runic Astrology and Runic Tarot."),
                                    Text(BodyPoints, false, m_style.colours.ink));
                Labelled(QStringLiteral("Keywords"), row.RuneKeywords.toString());
                Labelled(IsList(row.RuneFavorableColor) ? QStringLiteral("Favourable colours")
                                                        : QStringLiteral("Favourable colour"),
                         SpacedList(row.RuneFavorableColor));
                Labelled(IsList(row.RuneNordicGod) ? QStringLiteral("Nordic gods") : QStringLiteral("Nordic god"),
                         SpacedList(row.RuneNordicGod));
                for (const QString& paragraph : ParagraphsOf(row.RuneAbout))
                    Body(paragraph);
            });
        }
        // The planets share one row with an empty left cell, after any sign rows.
        if (m_rune.planets.isEmpty()) return;
        // No picture of its own: the words keep to the column of the others.
        Row(
            PictureColumn, [](QTextCursor&) {},
            [&] {
                SubHeading(m_rune.planets.size() == 1 ? QStringLiteral("Favourable planet")
                                                      : QStringLiteral("Favourable planets"),
                           0);
                // Gather adds a sign to each planet as soon as it creates it, so signs.front()
                // always exists. The keywords and text below come only from the profile of the
                // first sign of the first planet.
                const modRunicAstrology::SignProfile& first =
                    modRunicAstrology::Profile(m_rune.planets.front().signs.front());
                for (const PlanetLink& planet : m_rune.planets) {
                    Block(0, 3);
                    m_cursor.insertText(planet.planet, Text(BodyPoints, true, m_style.colours.ink));
                    m_cursor.insertText(QStringLiteral(", the favourable planet of "),
                                        Text(BodyPoints, false, m_style.colours.ink));
                    SignLinks(planet.signs, LinkProgram::Astrology);
                    // Each planet's gods and colours are taken from the profile of its first sign.
                    const modRunicAstrology::SignProfile& row = modRunicAstrology::Profile(planet.signs.front());
                    m_cursor.insertText(
                        QStringLiteral(" (%1: %2; %3: %4)")
                            .arg(IsList(row.PlanetGod) ? QStringLiteral("gods") : QStringLiteral("god"),
                                 SpacedList(row.PlanetGod),
                                 IsList(row.PlanetColor) ? QStringLiteral("colours") : QStringLiteral("colour"),
                                 SpacedList(row.PlanetColor)),
                        Text(BodyPoints, false, m_style.colours.ink));
                }
                Labelled(QStringLiteral("Keywords"), first.PlanetRuneKeywords.toString());
                for (const QString& paragraph : ParagraphsOf(first.PlanetRuneAbout))
                    Body(paragraph);
            });
    }

    // What the numerology program says: the destiny number the rune stands for, its own keywords
    // and text of the rune, and what the number means.
    void WriteNumerology() {
        const modRunesNumerology::DestinyRow* row = modRunesNumerology::FindDestinyRow(m_rune.destinyNumber);
        // FindDestinyRow may give null; either a number of 0 or a number missing from the table
        // leaves the section out.
        if (!m_rune.destinyNumber || !row) return;
        SectionHeading(QStringLiteral("Runes Numerology"));
        // The number in the left column, large, as the numerology window shows it.
        const auto number = [this](QTextCursor& left) {
            // The number is centred in the left cell and set at 24 points, larger than the body
            // text beside it.
            QTextBlockFormat centred = Paragraph(0, 0);
            centred.setAlignment(Qt::AlignHCenter);
            left.setBlockFormat(centred);
            left.insertText(QString::number(m_rune.destinyNumber), Text(24, true, m_style.colours.heading));
        };
        Row(PictureColumn, number, [&] {
            Block(0, 4);
            m_cursor.insertText(
                QStringLiteral("In Runes Numerology this rune stands for destiny number %1.").arg(m_rune.destinyNumber),
                Text(BodyPoints, false, m_style.colours.ink));
            Labelled(QStringLiteral("Keywords"), m_rune.numerologyKeywords.join(QStringLiteral(", ")));
            for (const QString& paragraph : ParagraphsOf(m_rune.numerologyMeaning))
                Body(paragraph);
            SubHeading(QStringLiteral("Destiny number %1").arg(m_rune.destinyNumber));
            for (const QString& paragraph : ParagraphsOf(row->Interpretation))
                Body(paragraph);
        });
    }

    void WriteTarot() {
        if (m_rune.cards.isEmpty()) return;
        SectionHeading(QStringLiteral("Runic Tarot"));
        // Cards come in the order Gather lists them, the sign's cards first and then the planet's;
        // planetCard only changes the wording.
        for (const CardLink& card : m_rune.cards) {
            PictureRow({SmallCard(card.card)}, [&] {
                SubHeading(modRunicTarot::TarotCardName(card.card).toString(), 0);
                Block(0, 3);
                m_cursor.insertText(card.planetCard ? QStringLiteral("Beside this rune as the planet's rune, in the "
                                                                     "Runic Tarot reading of ")
                                                    : QStringLiteral("Beside this rune in the Runic Tarot reading of "),
                                    Text(BodyPoints, false, m_style.colours.ink));
                SignLinks(card.signs, LinkProgram::Tarot);
                m_cursor.insertText(QStringLiteral("."), Text(BodyPoints, false, m_style.colours.ink));
                for (const QString& paragraph :
                     ParagraphsOf(modRunicTarot::CardTextOnOwnPages(modRunicTarot::TarotCardAbout(card.card))))
                    Body(paragraph);
            });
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
    // Names follow the rune set numbers; a number outside 0..RuneSetCount-1 gives an empty string.
    static const std::array<QStringView, modRunesReading::RuneSetCount> names = {u"Gold", u"Ice", u"Jade", u"Spirit",
                                                                                 u"Stone"};
    return runeSet >= 0 && runeSet < int(names.size()) ? names[size_t(runeSet)].toString() : QString();
}

// Starts from the paper colours of a default PageColours and makes each one readable on the
// screen's page colour, keeping the caller's text colour as the ink.
PageColours ScreenColours(const QColor& text, const QColor& page) {
    PageColours colours;
    colours.ink = text;
    const PageColours paper;
    // The box is tinted only when look::Partner of the page is white. Each channel is then 82%
    // page and 18% paper box border: a page channel of 0.1 with a border channel of 1.0 gives
    // 0.082 + 0.18 = 0.262.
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
    // The heading goes through ReadableOn twice, first against the page and then against the box
    // background, because it stands on both.
    colours.heading = look::ReadableOn(look::ReadableOn(paper.heading, page, Ratio), colours.boxBack, Ratio);
    colours.name = look::ReadableOn(paper.name, page, Ratio);
    colours.muted = look::ReadableOn(paper.muted, page, Ratio);
    colours.link = look::ReadableOn(paper.link, page, Ratio);
    // The box border is a line and not type, so it only needs a 3:1 ratio.
    colours.boxBorder = look::ReadableOn(paper.boxBorder, page, 3.0);
    return colours;
}

QString LinkAddress(const PageLink& link) {
    // The program becomes the scheme and the sign's name the path, such as "tarot:Leo".
    return (link.program == LinkProgram::Astrology ? QStringLiteral("astrology:") : QStringLiteral("tarot:")) +
           SignName(link.sign);
}

std::optional<PageLink> ParseLink(const QUrl& address) {
    const QString scheme = address.scheme();
    PageLink link;
    // Any other scheme, or a path SunSignFromName does not know, gives nullopt, so the caller can
    // handle links that are not the page's own some other way.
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

// The set is clamped, so -1 draws from set 0 and a number past the end draws from the last set.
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
    // A scale of 1 or more is painted directly at that size; below 1 the stone is painted at 1 and
    // scaled down, and a null picture is returned as it is.
    if (scale >= 1) return assets::PictureImage(list, runeNumber, scale);
    const QImage full = assets::PictureImage(list, runeNumber, 1);
    if (full.isNull()) return full;
    return full.scaled((QSizeF(full.size()) * scale).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The search index reads this text, so anything the page writes, headings included, can be found;
// pictures and links are turned off because plain text keeps only words.
QString PageText(const LibraryRune& rune) {
    QTextDocument document;
    PageStyle style;
    style.withPictures = false;
    style.withLinks = false;
    WritePage(document, rune, style);
    return document.toPlainText();
}

// Upright stones go through StoneImage so they can come from the kept screen pictures. Other
// facings are painted lying that way; the Facing value is passed as an int, so the two enums must
// keep the same order.
QImage FacingStone(const LibraryRune& rune, int runeSet, Facing facing, qreal scale) {
    if (facing == Facing::Upright) return StoneImage(runeSet, rune.RuneNumber(), scale);
    // Painted lying that way, still lit from above: only the rune turns.
    return assets::FacingStoneImage(std::clamp(runeSet, 0, modRunesReading::RuneSetCount - 1), rune.RuneNumber(),
                                    assets::StoneFacing(int(facing)), scale);
}

// The writer is a temporary, used only inside this call.
void WritePage(QTextDocument& document, const LibraryRune& rune, const PageStyle& style) {
    PageWriter(document, rune, style).Write();
}

// Sets up the paper page: the large stone and title line, pictures painted at three times their
// size, and plain words instead of links. Each page's footer gives the rune, its set and the page
// number out of the total.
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

// Gives the result of PagedDocument::WritePdf; the pages are drawn by the same PrintPage used for
// paper, and the PDF is titled with the rune's name.
QString WritePdf(const LibraryRune& rune, int runeSet, const QString& path, const QPageSize& pageSize) {
    return PagedDocument::WritePdf(path, pageSize, QStringLiteral("Rune Library - ") + rune.name,
                                   [&rune, runeSet](QPagedPaintDevice& device) { PrintPage(rune, runeSet, device); });
}

// Every character that is not a letter or digit is removed from the name, and the set name follows
// it: rune "Ehwas" in set 0 gives "Rune-Library_Ehwas_Gold.pdf".
QString SuggestedPdfName(const LibraryRune& rune, int runeSet) {
    QString name = rune.name;
    name.removeIf([](QChar ch) { return !ch.isLetterOrNumber(); });
    return QStringLiteral("Rune-Library_%1_%2.pdf").arg(name, RuneSetName(runeSet));
}

} // namespace library
