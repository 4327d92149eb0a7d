#pragma once

#include "astrology/modRunicAstrology.h"
#include "reading/modRunesReading.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Everything the suite says about each rune, gathered from the tables of its four programs: the
// reading's names and meanings, the sun signs and planets of the astrology tables, the destiny
// number of the numerology table and the tarot cards beside the runes. Built once from the
// constant tables; nothing here is written down twice.
namespace library {

using modRunicAstrology::SunSign;

// A planet whose rune this is, and the signs whose favourable planet it is.
struct PlanetLink {
    QString planet; // "Venus", "Pluto and Mars"
    QList<SunSign> signs;
};

// A tarot card shown beside this rune, and the signs whose tarot reading shows it there.
struct CardLink {
    int card = 0;            // 1..17, the card's place in the card list
    bool planetCard = false; // beside the planet's rune rather than the sign's
    QList<SunSign> signs;
};

struct LibraryRune {
    int readingIndex = 0;           // 0..24 into the reading's tables
    int glyph = -1;                 // into assets::RuneGlyphs; -1 for Blank
    QString name;                   // as the reading spells it
    QStringList otherSpellings;     // other spellings of the name in the suite's tables
    QStringList otherNames;         // the alternative names of the astrology tables
    QStringList astrologyKeywords;  // as the astrology and tarot programs give them
    QStringList numerologyKeywords; // as the numerology program gives them, which differ
    QList<SunSign> signs;           // the sun signs whose rune it is
    QList<PlanetLink> planets;
    int destinyNumber = 0;         // 0 when the rune stands for none
    QStringView numerologyMeaning; // the numerology program's text of the rune
    QList<CardLink> cards;

    int RuneNumber() const { return readingIndex + 1; }
    // Whether the reading can give the rune this facing.
    bool HasFacing(modRunesReading::Facing facing) const;
    // Every spelling, the reading's first.
    QStringList Spellings() const;
};

// The 25 runes in futhark order, Blank last.
const std::vector<LibraryRune>& Runes();

// Positions in Runes() of the runes whose page says `text` at the start of a word (any case,
// punctuation ignored): names, signs, planets, gods, colours, cards, keywords and meanings. Runes
// with a name that matches come first, the rest follow in futhark order; all runes for an empty
// text.
QList<int> Search(const QString& text);

// The rune drawn for a day: the same all day, by the reading's casting rule (any rune, and a
// facing the rune can have, with the reading's chances).
struct DayRune {
    int position = 0; // in Runes()
    modRunesReading::Facing facing = modRunesReading::Facing::Upright;
};
DayRune RuneOfTheDay(const QDate& day);

// The reading's meaning of the rune in that facing.
QStringView Meaning(const LibraryRune& rune, modRunesReading::Facing facing);

} // namespace library
