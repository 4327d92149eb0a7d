#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>

// Name numbers of the Runes Numerology program: letter values, the letter sum of a name, its
// reduction to a destiny number and the destiny table that ties each number to a rune.
namespace modRunesNumerology {

// Value of the letters A..Z (index 0 = A).
extern const std::array<int, 26> LetterValueTable;

struct DestinyRow {
    qint16 Number;
    QStringView RuneName;
    QStringView RuneKeywords;
    QStringView RuneMeaning;
    QStringView Interpretation;
    int Picture; // 1-based index into the numerology picture list
};

extern const std::array<DestinyRow, 10> DestinyTable;
extern const QStringView DestinySignificance;

// Sum of the letter values of `name`; characters other than A..Z (after upper-casing) add nothing.
int NameLetterSum(const QString& name);

// Running-total reduction of the decimal digits of `sum` to 0..9 or 11.
int ReduceToDestinyNumber(int sum);

// First row whose number equals `destinyNumber`, or nullptr.
const DestinyRow* FindDestinyRow(int destinyNumber);

} // namespace modRunesNumerology
