#pragma once

#include "reading/modRunesReading.h"

#include <QString>

#include <array>

// Program-wide state of a rune reading: what the entry and selection windows gathered, and the
// runes the result window cast. A new entry overwrites it; nothing clears it in between.
// (The person's name is modShared::UserName.)
namespace modRunesReading {

inline QString ReadingBirthDate;
inline QString ReadingQuestion;
inline RuneSet SelectedRuneSet = RuneSet::ChooseLater;
inline SpreadKind SelectedSpread = SpreadKind::ChooseLater;

inline constexpr int SlotCount = 9;
// Rune number cast into each slot of the result grid; 0 = nothing cast there.
inline std::array<qint32, SlotCount> SlotRunes{};
inline qint32 CurrentRune = 0;
inline Facing CurrentFacing = Facing::Upright;
inline bool ReadingTextWritten = false;

} // namespace modRunesReading
