/*
 * Gives the tarot report its two colours and its two groups of lines. Each group pairs a heading
 * with the caption it prints and the object name of the control in the tarot result window that
 * holds each value, so the report finds its values by name.
 */
#pragma once

#include "astrology/ReportDocument.h"

// The tarot program's report: its colours, and where each of its lines reads its value in the
// tarot result window.
namespace TarotReport {

inline const ReportDocument::Colours Colours{QColor(0, 128, 0), QColor(128, 0, 0)};

inline constexpr const char* FirstHeading = "Runic Tarot Reading for Sun Sign";
inline constexpr const char* SecondHeading = "Runic Tarot Reading for Favorable Planet";
// The eight sun-sign lines, in printed order. Each second string matches an object name given in
// frmRunicTarotDisplay, so renaming a control there means renaming it here too.
inline constexpr std::array<ReportDocument::Source, 8> FirstSources{{
    {"Corresponding Rune Stone :-", "lblCorrespondingRuneStone"},
    {"Alternative Name :-", "lblAlternativeName"},
    {"Favorable Color :-", "lblFavorableColor"},
    {"Nordic God :-", "lblNordicGod"},
    {"Key Wards :-", "lblKeywards"},
    {"About Your Rune Stone :-", "txtAboutYourRuneStone"},
    {"Corresponding Tarot Card :-", "lblTarotCard"},
    {"About Your Tarot Card :-", "lblAboutYourTarotCard"},
}};
// The nine planet lines. The names keep the spellings the controls carry, lblKeywardsWithPlanet
// and lblTarotCardWithPlant included.
inline constexpr std::array<ReportDocument::Source, 9> SecondSources{{
    {"Your Favorable Planet is :-", "lblFavorablePlanet"},
    {"God Associated With Planet :-", "lblGodWithPlanet"},
    {"Color Associated With Planet :-", "lblColorWithPlanet"},
    {"Stone Associated With Planet :-", "lblStoneWithPlanet"},
    {"Alternative Names :-", "lblAlternativeNameWithPlanet"},
    {"Keywords :-", "lblKeywardsWithPlanet"},
    {"About Your Rune Stone Associate With Planet :-", "txtAboutYourRuneStoneWithPlanet"},
    {"Corresponding Tarot Card :-", "lblTarotCardWithPlant"},
    {"About Your Tarot Card :-", "lblAboutYourTarotCardWithPlanet"},
}};

} // namespace TarotReport
