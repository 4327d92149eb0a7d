#pragma once

#include <QStringView>

#include <array>

// Prose of the runic-tarot reading, held as constant text.
namespace modRunicTarot {

// Alphabetical card order, the order of the card pictures: Chariot, Devil, Emperor, Empress, Hanged Man,
// Hierophant, High Priestess, Justice, Lovers, Magician, Moon, Star, Strength, Sun, Tower, Wheel Of Fortune,
// World.
extern const std::array<QStringView, 17> TarotCardAboutTexts;

} // namespace modRunicTarot
