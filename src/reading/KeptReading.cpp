#include "reading/KeptReading.h"

#include "assets/Pictures.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingPrintout.h"
#include "reading/modRunesReading.h"

#include <algorithm>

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

// The question, then the spread with its stones: "Cross: Fehu (upright), Isa (merkstave)".
QStringList Details(const JournalEntry& entry) {
    QStringList lines;
    if (!entry.question.trimmed().isEmpty()) lines << QStringLiteral("Question: ") + entry.question.simplified();
    QStringList stones;
    for (const JournalStone& stone : entry.stones) {
        if (stone.rune < 1 || stone.rune > RuneCount || !KnownFacing(stone.facing)) continue;
        stones << RuneNames[size_t(stone.rune - 1)].toString() + QStringLiteral(" (") +
                      FacingWord(Facing(stone.facing)).toLower() + u')';
    }
    if (KnownSpread(entry))
        lines << SpreadNames[size_t(entry.spread)].toString() + QStringLiteral(": ") +
                     stones.join(QStringLiteral(", "));
    return lines;
}

// The spread's description, then every stone as the result window showed it, with its meaning.
journal::PrintedPage Page(const JournalEntry& entry) {
    journal::PrintedPage page;
    page.fields = {{QStringLiteral("Born"), entry.birthDate}, {QStringLiteral("Question"), entry.question}};
    if (KnownSpread(entry)) {
        page.introHeading = SpreadNames[size_t(entry.spread)].toString() + QStringLiteral(" spread");
        page.intro = journal::PrintedParagraphs(SpreadDescriptions[size_t(entry.spread)]);
    }
    const QSize nominal = assets::PictureSize(assets::PictureList::StonesGold);
    for (const JournalStone& stone : entry.stones) {
        if (stone.rune < 1 || stone.rune > RuneCount) continue;
        const auto index = size_t(stone.rune - 1);
        journal::PrintedSection section;
        section.heading = RuneNames[index].toString();
        section.subheading = KnownFacing(stone.facing) ? FacingWord(Facing(stone.facing)) : QString();
        section.pictureTitle = section.heading + QStringLiteral(", ") + section.subheading.toLower();
        const QStringView meaning = stone.facing == int(Facing::Reversed)    ? ReversedMeanings[index]
                                    : stone.facing == int(Facing::Merkstave) ? MerkstaveMeanings[index]
                                                                             : RuneMeanings[index];
        section.paragraphs = journal::PrintedParagraphs(meaning);
        if (entry.runeSet >= 0 && entry.runeSet < RuneSetCount) {
            section.picture =
                assets::PictureImage(assets::PictureList(entry.runeSet), stone.rune, journal::PrintPictureScale);
            // A reversed stone lies upside down, as the result window shows it.
            if (stone.facing == int(Facing::Reversed)) section.picture = section.picture.mirrored(false, true);
            section.pictureSize = QSizeF(nominal);
        }
        page.sections.push_back(std::move(section));
    }
    return page;
}

} // namespace

journal::KeptProgram KeptRuneReadings() {
    journal::KeptProgram kept;
    kept.title = QStringLiteral("Runes Reading");
    kept.summary = Summary;
    kept.details = Details;
    kept.printedPage = Page;
    return kept;
}

} // namespace modRunesReading
