#pragma once

#include <QStringView>

#include <array>

namespace modRunicTarot {

// What each of the seventeen cards tells the person it is drawn for, in alphabetical order of
// the card names (Chariot .. World), the order of the card pictures.
extern const std::array<QStringView, 17> TarotCardAboutTexts;

} // namespace modRunicTarot
