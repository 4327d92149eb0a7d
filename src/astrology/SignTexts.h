#pragma once

#include <QStringView>

#include <array>

// The prose of the astrology readings. Sign texts are in sign order, Aries to Pisces; the planet
// rune texts are in the order of the planet-stone pictures. Paragraphs are separated by CR LF.
namespace modRunicAstrology {

extern const std::array<QStringView, 12> RuneAboutTexts;
extern const std::array<QStringView, 12> PositiveTraitsTexts;
extern const std::array<QStringView, 12> NegativeTraitsTexts;
extern const std::array<QStringView, 12> FamousPersonalitiesTexts;
extern const std::array<QStringView, 6> PlanetRuneAboutTexts; // Ansuz, Isa, Jera, Mannaz, Perthro, Thurisaz

} // namespace modRunicAstrology
