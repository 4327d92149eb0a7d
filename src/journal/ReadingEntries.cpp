/*
 * Turns what a program has just shown into a JournalEntry stamped with the current time, and turns
 * a kept rune reading back into its cast. Each maker fills only the fields its program uses and
 * leaves the rest as a fresh JournalEntry has them. CastOf checks every stored number against the
 * rune and spread tables before building any CastRune, so a damaged or edited record gives nothing
 * rather than a cast that no spread could make.
 */
#include "journal/ReadingEntries.h"

#include "numerology/modRunesNumerology.h"

#include <algorithm>

namespace journal {

using namespace modRunesReading;

// The rune set, spread, rune and facing are stored as plain ints, and the stones keep the order of
// `casts`.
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

JournalEntry NumerologyEntry(const QString& name) {
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.program = JournalProgram::RunesNumerology;
    // The name is trimmed before the letter sum is taken, so the stored name and its numbers
    // agree.
    entry.name = name.trimmed();
    entry.letterSum = modRunesNumerology::NameLetterSum(entry.name);
    entry.destinyNumber = modRunesNumerology::ReduceToDestinyNumber(entry.letterSum);
    return entry;
}

// Unlike the numerology entry, the user name is kept exactly as given.
JournalEntry SignEntry(JournalProgram program, const modRunicAstrology::BirthEntry& birth) {
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.program = program;
    entry.name = birth.UserName;
    entry.birthDay = birth.BirthDay;
    entry.birthMonth = birth.BirthMonth;
    entry.birthYear = birth.BirthYear;
    entry.sign = birth.Sign;
    return entry;
}

std::optional<std::vector<CastRune>> CastOf(const JournalEntry& entry) {
    if (entry.program != JournalProgram::RunesReading) return std::nullopt;
    // The ranges are checked before the ints are cast back to enums, so VisibleSlots never sees a
    // spread outside its table.
    if (entry.runeSet < 0 || entry.runeSet >= RuneSetCount || entry.spread < 0 || entry.spread >= SpreadCount)
        return std::nullopt;
    // Exactly the spread's slots, in its order, each holding a different rune.
    const std::span<const int> slots = VisibleSlots(SpreadKind(entry.spread));
    // A stone too many or too few rejects the whole record.
    if (size_t(entry.stones.size()) != slots.size()) return std::nullopt;
    std::vector<CastRune> casts;
    for (qsizetype i = 0; i < entry.stones.size(); ++i) {
        const JournalStone& stone = entry.stones[i];
        // A stone is valid when it lies in the spread's slot at the same position, its rune is
        // from 1 to RuneCount, its facing lies between 0 and Reversed, it is reversed only where
        // that rune can be, and the blank rune is upright; a blank rune stored reversed, for
        // instance, fails.
        const bool valid = stone.slot == slots[size_t(i)] && stone.rune >= 1 && stone.rune <= RuneCount &&
                           stone.facing >= 0 && stone.facing <= int(Facing::Reversed) &&
                           (stone.facing != int(Facing::Reversed) || CanBeReversed(stone.rune)) &&
                           (stone.rune != BlankRuneNumber || stone.facing == int(Facing::Upright));
        // A rune that an earlier stone already holds counts as repeated.
        const bool repeated =
            std::any_of(casts.begin(), casts.end(), [&](const CastRune& cast) { return cast.rune == stone.rune; });
        // A single bad or repeated stone rejects the whole cast.
        if (!valid || repeated) return std::nullopt;
        casts.push_back({stone.slot, stone.rune, Facing(stone.facing)});
    }
    return casts;
}

} // namespace journal
