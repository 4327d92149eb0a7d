#pragma once

#include "astrology/modRunicAstrology.h"
#include "journal/JournalStore.h"
#include "reading/Casting.h"

#include <optional>
#include <vector>

// Journal entries made from what a program has just shown, and the way back: a kept rune reading
// turned into the cast it came from.
namespace journal {

// A rune reading as the result window cast it, stones in casting order, stamped with the time now.
JournalEntry RuneReadingEntry(const QString& name, const QString& birthDate, const QString& question,
                              modRunesReading::RuneSet runeSet, modRunesReading::SpreadKind spread,
                              const std::vector<modRunesReading::CastRune>& casts);

// The numerology of a name, as the numerology window works it out (surrounding blanks ignored).
JournalEntry NumerologyEntry(const QString& name);

// An astrology or tarot reading for a confirmed birth entry.
JournalEntry SignEntry(JournalProgram program, const modRunicAstrology::BirthEntry& birth);

// The cast of a kept rune reading, in casting order. Nothing when the entry is not a rune reading
// or does not hold a cast its spread could have made (the file is the person's own and may have
// been edited or damaged, so nothing in it is taken on trust).
std::optional<std::vector<modRunesReading::CastRune>> CastOf(const JournalEntry& entry);

} // namespace journal
