#pragma once

#include "reading/modRunesReading.h"

#include <QRandomGenerator>

#include <array>
#include <span>
#include <vector>

// Casting the runes of a reading: which slots a spread uses, the draw of distinct runes and the
// facing each one lands with. Pure functions of the spread and a generator.
namespace modRunesReading {

// Uniform numbers in [0, 1), seeded once per reading.
class ReadingRandom {
public:
    explicit ReadingRandom(quint32 seed = 1) : m_engine(seed) {}
    void Seed(quint32 seed) { m_engine.seed(seed); }
    double Next() { return m_engine.generateDouble(); }

private:
    QRandomGenerator m_engine;
};

// The generator the reading windows share; seeded when a result window loads and on
// "Start Again".
ReadingRandom& ReadingGenerator();

// Slots of the 3 x 3 grid a spread uses, in casting order.
std::span<const int> VisibleSlots(SpreadKind spread);

// Whether the draw may show rune number `rune` reversed: Blank never turns, and neither do the
// runes that have no reversed meaning.
bool CanBeReversed(int rune);

struct CastRune {
    int slot;
    qint32 rune; // rune number 1..25
    Facing facing;
};

// Draws a rune number not yet in `slots`: n = Int(r * 25 + 1), drawn again while taken.
qint32 DrawRune(std::span<const qint32> slots, ReadingRandom& random);
// The facing of rune number `rune`: Blank upright without a draw; runes without a reversed
// meaning upright or merkstave; the others any of the three, with equal chances.
Facing DrawFacing(qint32 rune, ReadingRandom& random);

// Casts one rune into every slot of the spread, in order, writing each into `slots`.
std::vector<CastRune> CastReading(SpreadKind spread, std::array<qint32, 9>& slots, ReadingRandom& random);

} // namespace modRunesReading
