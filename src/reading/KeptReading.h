#pragma once

#include "journal/JournalEntry.h"
#include "reading/Casting.h"

#include <optional>
#include <vector>

namespace journal {
struct KeptProgram;
}

// A rune reading as the journal keeps it: the entry made from a cast, the way back from an entry
// to the cast, and what the journal shows and prints of it.
namespace modRunesReading {

// A rune reading as the result window cast it, stones in casting order, stamped with the time now.
journal::JournalEntry RuneReadingEntry(const QString& name, const QString& birthDate, const QString& question,
                                       RuneSet runeSet, SpreadKind spread, const std::vector<CastRune>& casts);

// The cast of a kept rune reading, in casting order. Nothing when the entry is not a rune reading
// or does not hold a cast its spread could have made (the file is the person's own and may have
// been edited or damaged, so nothing in it is taken on trust).
std::optional<std::vector<CastRune>> CastOf(const journal::JournalEntry& entry);

// Where a stone lay and what that place stands for in its spread ("Past (left)"); empty for a
// place the spread does not use.
QString StonePosition(int spread, int slot);

// The title, summary, details and printed page of kept rune readings; the caller adds how to
// show one again.
journal::KeptProgram KeptRuneReadings();

} // namespace modRunesReading
