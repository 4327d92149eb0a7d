#include "reading/KeptReading.h"

#include "assets/Pictures.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingPrintout.h"
#include "reading/modRunesReading.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

using journal::JournalEntry;
using journal::JournalProgram;
using journal::JournalStone;

namespace modRunesReading {

JournalEntry RuneReadingEntry(const QString& name, const QString& birthDate, const QString& question, RuneSet runeSet,
                              SpreadKind spread, const std::vector<CastRune>& casts) {
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.program = JournalProgram::RunesReading;
    entry.name = name;
    entry.birthDate = birthDate;
    entry.question = question;
    entry.runeSet = int(runeSet);
    entry.spread = int(spread);
    for (const CastRune& cast : casts)
        entry.stones.append({cast.slot, int(cast.rune), int(cast.facing)});
    return entry;
}

std::optional<std::vector<CastRune>> CastOf(const JournalEntry& entry) {
    if (entry.program != JournalProgram::RunesReading) return std::nullopt;
    if (entry.runeSet < 0 || entry.runeSet >= RuneSetCount || entry.spread < 0 || entry.spread >= SpreadCount)
        return std::nullopt;
    // Exactly the spread's slots, in its order, each holding a different rune.
    const std::span<const int> slots = VisibleSlots(SpreadKind(entry.spread));
    if (size_t(entry.stones.size()) != slots.size()) return std::nullopt;
    std::vector<CastRune> casts;
    for (qsizetype i = 0; i < entry.stones.size(); ++i) {
        const JournalStone& stone = entry.stones[i];
        const bool valid = stone.slot == slots[size_t(i)] && stone.rune >= 1 && stone.rune <= RuneCount &&
                           stone.facing >= 0 && stone.facing <= int(Facing::Reversed) &&
                           (stone.facing != int(Facing::Reversed) || CanBeReversed(stone.rune)) &&
                           (stone.rune != BlankRuneNumber || stone.facing == int(Facing::Upright));
        const bool repeated =
            std::any_of(casts.begin(), casts.end(), [&](const CastRune& cast) { return cast.rune == stone.rune; });
        if (!valid || repeated) return std::nullopt;
        casts.push_back({stone.slot, stone.rune, Facing(stone.facing)});
    }
    return casts;
}

QString StonePosition(int spread, int slot) {
    // What each place of a spread stands for, as the spread's description tells it; the grid is
    // numbered row by row: 0 1 2 / 3 4 5 / 6 7 8.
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

namespace {

bool KnownSpread(const JournalEntry& entry) {
    return entry.spread >= 0 && entry.spread < SpreadCount;
}

bool KnownFacing(int facing) {
    return facing >= 0 && facing <= int(Facing::Reversed);
}

// The question, or which spread was laid when none was asked.
QString Summary(const JournalEntry& entry) {
    if (!entry.question.trimmed().isEmpty()) return entry.question.simplified();
    return KnownSpread(entry) ? SpreadNames[size_t(entry.spread)].toString() + QStringLiteral(" spread, no question")
                              : QStringLiteral("No question");
}

// The question, the spread, then each stone where it lay: "Past (left): Fehu (upright)".
QStringList Details(const JournalEntry& entry) {
    QStringList lines;
    if (!entry.question.trimmed().isEmpty()) lines << QStringLiteral("Question: ") + entry.question.simplified();
    if (KnownSpread(entry)) lines << SpreadNames[size_t(entry.spread)].toString() + QStringLiteral(" spread");
    for (const JournalStone& stone : entry.stones) {
        if (stone.rune < 1 || stone.rune > RuneCount || !KnownFacing(stone.facing)) continue;
        const QString position = StonePosition(entry.spread, stone.slot);
        lines << (position.isEmpty() ? QString() : position + QStringLiteral(": ")) +
                     RuneNames[size_t(stone.rune - 1)].toString() + QStringLiteral(" (") +
                     FacingWord(Facing(stone.facing)).toLower() + u')';
    }
    return lines;
}

// A stone of the reading for the printed page: a reversed rune is cut upside down in a stone
// still lit from above (turning the whole picture over, as the result window does, would put the
// light below); merkstave shows unchanged, as there.
QImage PrintedStone(int runeSet, const JournalStone& stone) {
    const auto facing =
        stone.facing == int(Facing::Reversed) ? assets::StoneFacing::Reversed : assets::StoneFacing::Upright;
    return assets::FacingStoneImage(runeSet, stone.rune, facing, journal::PrintPictureScale);
}

// The name of a place in a spread without where it lies: "Against you".
QString PlaceName(int spread, int slot) {
    const QString position = StonePosition(spread, slot);
    const qsizetype bracket = position.indexOf(QStringLiteral(" ("));
    return bracket < 0 ? position : position.left(bracket);
}

// Each stone of a rune reading as it lay: a 3 x 3 grid with the stones of the spread in their
// places, small, each with the name of its place beneath it on one line (the places are as wide
// as the longest name needs). Pixels at 96 dpi times the print scale.
QImage SpreadPicture(const JournalEntry& entry, QSizeF* size) {
    constexpr int Cell = 52;    // a place in the grid, at the least
    constexpr int Stone = 36;   // the stone in it
    constexpr int Caption = 14; // its name beneath
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(9);
    qreal cellWidth = Cell;
    for (const JournalStone& stone : entry.stones)
        cellWidth = std::max(cellWidth,
                             std::ceil(QFontMetricsF(font).horizontalAdvance(PlaceName(entry.spread, stone.slot))) + 8);
    const QSizeF nominal(3 * cellWidth, 3 * (Cell + Caption));
    *size = nominal;
    QImage image((nominal * journal::PrintPictureScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(journal::PrintPictureScale, journal::PrintPictureScale);
    painter.setFont(font);
    for (const JournalStone& stone : entry.stones) {
        if (stone.slot < 0 || stone.slot > 8 || stone.rune < 1 || stone.rune > RuneCount) continue;
        const QRectF place((stone.slot % 3) * cellWidth, (stone.slot / 3) * (Cell + Caption), cellWidth,
                           Cell + Caption);
        const QRectF box(place.center().x() - Stone / 2.0, place.top() + (Cell - Stone) / 2.0, Stone, Stone);
        if (entry.runeSet >= 0 && entry.runeSet < RuneSetCount) {
            // The stone keeps its own proportions, standing the full height of its box.
            const QImage picture = PrintedStone(entry.runeSet, stone);
            const double width = box.height() * picture.width() / std::max(1, picture.height());
            painter.drawImage(QRectF(box.center().x() - width / 2, box.top(), width, box.height()), picture);
        } else {
            painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
            painter.drawRoundedRect(box, 6, 6);
        }
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.drawText(QRectF(place.left(), place.top() + Cell - 4, cellWidth, Caption + 4),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, PlaceName(entry.spread, stone.slot));
    }
    return image;
}

// The spread's description, then every stone as the result window showed it, with its meaning.
journal::PrintedPage Page(const JournalEntry& entry) {
    journal::PrintedPage page;
    page.fields = {{QStringLiteral("Born"), entry.birthDate}, {QStringLiteral("Question"), entry.question}};
    if (KnownSpread(entry)) {
        page.introHeading = SpreadNames[size_t(entry.spread)].toString() + QStringLiteral(" spread");
        page.intro = journal::PrintedParagraphs(SpreadDescriptions[size_t(entry.spread)]);
        page.introPicture = SpreadPicture(entry, &page.introPictureSize);
        page.introPictureTitle = page.introHeading + QStringLiteral(" as the stones lay");
    }
    const QSize nominal = assets::PictureSize(assets::PictureList::StonesGold);
    for (const JournalStone& stone : entry.stones) {
        if (stone.rune < 1 || stone.rune > RuneCount) continue;
        const auto index = size_t(stone.rune - 1);
        journal::PrintedSection section;
        section.heading = RuneNames[index].toString();
        section.subheading = KnownFacing(stone.facing) ? FacingWord(Facing(stone.facing)) : QString();
        section.pictureTitle = section.heading + QStringLiteral(", ") + section.subheading.toLower();
        // Where it lay, so that "which stone is my past?" can be answered from the page.
        const QString position = StonePosition(entry.spread, stone.slot);
        if (!position.isEmpty()) section.subheading = position + QStringLiteral(" \u00b7 ") + section.subheading;
        const QStringView meaning = stone.facing == int(Facing::Reversed)    ? ReversedMeanings[index]
                                    : stone.facing == int(Facing::Merkstave) ? MerkstaveMeanings[index]
                                                                             : RuneMeanings[index];
        section.paragraphs = journal::PrintedParagraphs(meaning);
        if (entry.runeSet >= 0 && entry.runeSet < RuneSetCount) {
            section.picture = PrintedStone(entry.runeSet, stone);
            section.pictureSize = QSizeF(nominal);
        }
        page.sections.push_back(std::move(section));
    }
    return page;
}

// The question, the spread, the rune set and the stones for a CSV export: "Fehu (upright); Isa
// (merkstave)".
QHash<QString, QString> ExportCells(const JournalEntry& entry) {
    static const std::array<QString, RuneSetCount> setNames = {QStringLiteral("Gold"), QStringLiteral("Ice"),
                                                               QStringLiteral("Jade"), QStringLiteral("Spirit"),
                                                               QStringLiteral("Stone")};
    QHash<QString, QString> cells;
    cells.insert(QStringLiteral("question or result"), entry.question);
    if (KnownSpread(entry)) cells.insert(QStringLiteral("spread"), SpreadNames[size_t(entry.spread)].toString());
    if (entry.runeSet >= 0 && entry.runeSet < RuneSetCount)
        cells.insert(QStringLiteral("rune set"), setNames[size_t(entry.runeSet)]);
    QStringList stones;
    for (const JournalStone& stone : entry.stones) {
        if (stone.rune < 1 || stone.rune > RuneCount) continue;
        stones << RuneNames[size_t(stone.rune - 1)].toString() + QStringLiteral(" (") +
                      (KnownFacing(stone.facing) ? FacingWord(Facing(stone.facing)).toLower()
                                                 : QStringLiteral("upright")) +
                      u')';
    }
    cells.insert(QStringLiteral("stones"), stones.join(QStringLiteral("; ")));
    return cells;
}

} // namespace

journal::KeptProgram KeptRuneReadings() {
    journal::KeptProgram kept;
    kept.title = QStringLiteral("Runes Reading");
    kept.fields = journal::KeptFields::Cast;
    kept.summary = Summary;
    kept.details = Details;
    kept.printedPage = Page;
    kept.exportCells = ExportCells;
    return kept;
}

} // namespace modRunesReading
