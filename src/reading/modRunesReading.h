#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <span>

// Tables and shared enumerations of the Runes Reading program.
//
// Runes are addressed two ways: the rune index 0..24 addresses the tables below, the rune number
// 1..25 (index + 1) is what a draw produces and selects picture n of a rune-set picture list.
namespace modRunesReading {

inline constexpr int RuneCount = 25;
inline constexpr int RuneSetCount = 5;
inline constexpr int SpreadCount = 5;
inline constexpr int BlankRuneNumber = 4;

enum class RuneSet : qint16 { Gold, Ice, Jade, Spirit, Stone, ChooseLater };
enum class SpreadKind : qint32 { Cross, Diamond, Fork, Norn, Single, ChooseLater };
enum class Facing : qint32 { Upright, Merkstave, Reversed };

// Colour values as the reading stores them: &H00BBGGRR for a fixed colour, &H80000000 + index
// for a colour of the user's scheme (resolved when drawn).
using ColourValue = quint32;

extern const std::array<QStringView, RuneCount> RuneNames;
extern const std::array<QStringView, RuneCount> RuneMeanings;
extern const std::array<QStringView, RuneCount> ReversedMeanings;
extern const std::array<QStringView, RuneCount> MerkstaveMeanings;
extern const std::array<ColourValue, RuneSetCount> RuneSetColours;
extern const std::array<QStringView, SpreadCount> SpreadNames;
extern const std::array<QStringView, SpreadCount> SpreadDescriptions;

// How a stone lies, in words: "Upright", "Merkstave" or "Reversed" (lower-case it inside a sentence).
QString FacingWord(Facing facing);

// The tables are constant data; this is the point at which the main window relies on them and
// it confirms they are complete. Safe to call more than once.
void LoadReadingTables();
bool ReadingTablesLoaded();

// True when `value` equals any element of `values`, scanning from the first element.
bool IsValueInArray(qint32 value, std::span<const qint32> values);

} // namespace modRunesReading
