#pragma once

#include "journal/JournalEntry.h"

namespace journal {
struct KeptProgram;
}

// A numerology reading as the journal keeps it.
namespace modRunesNumerology {

// The numerology of a name, as the numerology window works it out (surrounding blanks ignored).
journal::JournalEntry NumerologyEntry(const QString& name);

// The title, summary and printed page of kept numerology readings; the caller adds how to show
// one again.
journal::KeptProgram KeptNumerologyReadings();

} // namespace modRunesNumerology
