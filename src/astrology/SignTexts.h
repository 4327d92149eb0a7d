#pragma once

#include <QStringView>

#include <array>

// Prose of the runic-astrology reading, held as constant text.
namespace modRunicAstrology {

// Sign order Aries..Pisces (index 0..11).
// The rune of each sign, in that order: Fehu, Uruz, Ehwaz, Algiz, Wunjo, Berkano, Tiwaz, Eihwaz, Raidho,
// Nauthiz, Hagalaz, Gebo.
extern const std::array<QStringView, 12> RuneAboutTexts;
extern const std::array<QStringView, 12> PositiveTraitsTexts;
extern const std::array<QStringView, 12> NegativeTraitsTexts;
// One line per sign: full names separated by ", ".
extern const std::array<QStringView, 12> FamousPersonalitiesTexts;

// One per planet rune, in the order Ansuz, Isa, Jera, Mannaz, Perthro, Thurisaz; signs that share a planet
// rune share its text.
extern const std::array<QStringView, 6> PlanetRuneAboutTexts;

} // namespace modRunicAstrology
