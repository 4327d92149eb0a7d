/*
 * Casts a reading for a spread. `VisibleSlots` gives the spread's grid slots in casting order, and
 * `CastReading` walks them. For each slot it draws a rune not already in `slots`, then a facing
 * for that rune, and records both. All draws use one generator, so the seed fixes the whole cast.
 */
#include "reading/Casting.h"

namespace modRunesReading {

// A function-local static, built on first use and shared by every caller.
ReadingRandom& ReadingGenerator() {
    static ReadingRandom generator;
    return generator;
}

std::span<const int> VisibleSlots(SpreadKind spread) {
    // The grid is numbered row by row: 0 1 2 / 3 4 5 / 6 7 8.
    static constexpr std::array cross{1, 3, 4, 5, 7};
    static constexpr std::array diamond{1, 3, 5, 7};
    static constexpr std::array fork{3, 5, 7};
    static constexpr std::array norn{3, 4, 5};
    static constexpr std::array single{4};
    switch (spread) {
    case SpreadKind::Cross:
        return cross;
    case SpreadKind::Diamond:
        return diamond;
    case SpreadKind::Fork:
        return fork;
    case SpreadKind::Norn:
        return norn;
    case SpreadKind::Single:
        return single;
    case SpreadKind::ChooseLater:
        break;
    }
    // ChooseLater has no slots, so `CastReading` returns an empty cast.
    return {};
}

bool CanBeReversed(int rune) {
    return rune >= 1 && rune <= RuneCount && rune != BlankRuneNumber && !ReversedMeanings[size_t(rune - 1)].isEmpty();
}

qint32 DrawRune(std::span<const qint32> slots, ReadingRandom& random) {
    qint32 rune = 0;
    do {
        // Next() is in [0, 1), so r * 25 + 1 truncates to 1..25; 0.99 gives 25.75, which becomes
        // 25.
        rune = qint32(random.Next() * RuneCount + 1);
    } while (IsValueInArray(rune, slots));
    return rune;
}

Facing DrawFacing(qint32 rune, ReadingRandom& random) {
    if (rune == BlankRuneNumber) return Facing::Upright;
    // With two choices, int(r * 2) is 0 or 1, so the draw never reaches Reversed, the highest
    // facing.
    const int facings = CanBeReversed(rune) ? 3 : 2;
    return Facing(int(random.Next() * facings));
}

std::vector<CastRune> CastReading(SpreadKind spread, std::array<qint32, 9>& slots, ReadingRandom& random) {
    std::vector<CastRune> cast;
    for (int slot : VisibleSlots(spread)) {
        const qint32 rune = DrawRune(slots, random);
        const Facing facing = DrawFacing(rune, random);
        // The rune is stored before the next draw, so later slots skip it and every rune in a cast
        // is different.
        slots[size_t(slot)] = rune;
        cast.push_back({slot, rune, facing});
    }
    return cast;
}

} // namespace modRunesReading
