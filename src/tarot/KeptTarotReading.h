#pragma once

namespace journal {
struct KeptProgram;
}

// A tarot reading as the journal keeps it. Its entry is made like an astrology reading's
// (modRunicAstrology::SignEntry), with the tarot program's mark.
namespace modRunicTarot {

// The title, summary and printed page of kept tarot readings; the caller adds how to show one
// again.
journal::KeptProgram KeptTarotReadings();

} // namespace modRunicTarot
