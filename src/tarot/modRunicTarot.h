#pragma once

#include "astrology/modRunicAstrology.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace modRunicAstrology {
struct SignProfile;
}

// The content of a Runic Tarot reading: for every sun sign the rune stone and planet of its
// astrology reading, each with a tarot card.
namespace modRunicTarot {

inline constexpr int TarotCardCount = 17;

// The cards in the order of their pictures (alphabetical); card n has picture n.
inline constexpr std::array<QStringView, TarotCardCount> TarotCardNames = {
    u"Chariot",        u"Devil",   u"Emperor", u"Empress",          u"Hanged Man", u"Hierophant",
    u"High Priestess", u"Justice", u"Lovers",  u"Magician",         u"Moon",       u"Star",
    u"Strength",       u"Sun",     u"Tower",   u"Wheel Of Fortune", u"World",
};

// One sign's reading. The rune and planet fields are those of the sign's astrology row (they
// point at the same text); the card fields come from the card tables, so a card shared by
// several signs has one text and one picture. Pictures are 1-based: RunePicture into the stone
// list, PlanetRunePicture into the planet-stone list, the card pictures into the card list.
struct TarotProfile {
    modRunicAstrology::SunSign Sign;

    QStringView RuneStone;
    QStringView RuneAlternativeNames;
    QStringView RuneKeywords;
    QStringView RuneAbout; // paragraphs separated by CR LF
    QStringView RuneFavorableColor;
    QStringView RuneNordicGod;
    int RunePicture;
    QStringView TarotCard;
    QStringView TarotCardAbout;
    int TarotCardPicture;

    QStringView FavorablePlanet;
    QStringView PlanetRune;
    int PlanetRunePicture;
    QStringView PlanetRuneAlternativeNames;
    QStringView PlanetRuneKeywords;
    QStringView PlanetRuneAbout;
    QStringView PlanetGod;
    QStringView PlanetColor;
    QStringView PlanetTarotCard;
    QStringView PlanetTarotCardAbout;
    int PlanetTarotCardPicture;
};

TarotProfile TarotProfileFor(modRunicAstrology::SunSign sign);
// The profile of the sign with exactly that name ("Aries"); nothing for any other text, "aries"
// included.
std::optional<TarotProfile> FindTarotProfile(QStringView signName);

// Name and text of card `picture` (1..17); empty outside the list.
QStringView TarotCardName(int picture);
QStringView TarotCardAbout(int picture);

// A card text as the suite's own pages write it (the journal's printed reading, the rune
// library): the Emperor's two passages, which run together in the reading's windows as the
// reading has always shown them, parted by a space.
QString CardTextOnOwnPages(QStringView text);

} // namespace modRunicTarot
