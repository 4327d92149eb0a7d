#include "tarot/modRunicTarot.h"

#include "astrology/SignProfile.h"
#include "tarot/CardTexts.h"

#include <QRegularExpression>

namespace modRunicTarot {

namespace {

// The card of the sign and the card of its planet, as picture numbers. The planet's card goes
// with the planet's rune: Thurisaz the Emperor, Ansuz the Chariot, Isa the Star, Jera the Sun,
// Mannaz the Magician, Perthro the Wheel Of Fortune.
struct SignCards {
    int sign;
    int planet;
};
constexpr std::array<SignCards, modRunicAstrology::SunSignCount> Cards = {{
    {15, 3},  // Aries: Tower, Emperor
    {7, 1},   // Taurus: High Priestess, Chariot
    {9, 1},   // Gemini: Lovers, Chariot
    {11, 12}, // Cancer: Moon, Star
    {13, 14}, // Leo: Strength, Sun
    {4, 1},   // Virgo: Empress, Chariot
    {8, 1},   // Libra: Justice, Chariot
    {5, 3},   // Scorpio: Hanged Man, Emperor
    {6, 10},  // Sagittarius: Hierophant, Magician
    {2, 16},  // Capricorn: Devil, Wheel Of Fortune
    {17, 16}, // Aquarius: World, Wheel Of Fortune
    {9, 10},  // Pisces: Lovers, Magician
}};

} // namespace

QStringView TarotCardName(int picture) {
    return picture >= 1 && picture <= TarotCardCount ? TarotCardNames[size_t(picture - 1)] : QStringView();
}

QStringView TarotCardAbout(int picture) {
    return picture >= 1 && picture <= TarotCardCount ? TarotCardAboutTexts[size_t(picture - 1)] : QStringView();
}

QString CardTextOnOwnPages(QStringView text) {
    static const QRegularExpression runTogether(QStringLiteral("([.!?])([A-Z])"));
    return text.toString().replace(runTogether, QStringLiteral("\\1 \\2"));
}

TarotProfile TarotProfileFor(modRunicAstrology::SunSign sign) {
    const modRunicAstrology::SignProfile& s = modRunicAstrology::Profile(sign);
    const SignCards cards = Cards[size_t(sign)];
    TarotProfile p{};
    p.Sign = sign;
    p.RuneStone = s.RuneStone;
    p.RuneAlternativeNames = s.RuneAlternativeNames;
    p.RuneKeywords = s.RuneKeywords;
    p.RuneAbout = s.RuneAbout;
    p.RuneFavorableColor = s.RuneFavorableColor;
    p.RuneNordicGod = s.RuneNordicGod;
    p.RunePicture = s.RunePicture;
    p.TarotCard = TarotCardName(cards.sign);
    p.TarotCardAbout = TarotCardAbout(cards.sign);
    p.TarotCardPicture = cards.sign;
    p.FavorablePlanet = s.FavorablePlanet;
    p.PlanetRune = s.PlanetRune;
    p.PlanetRunePicture = s.PlanetRunePicture;
    p.PlanetRuneAlternativeNames = s.PlanetRuneAlternativeNames;
    p.PlanetRuneKeywords = s.PlanetRuneKeywords;
    p.PlanetRuneAbout = s.PlanetRuneAbout;
    p.PlanetGod = s.PlanetGod;
    p.PlanetColor = s.PlanetColor;
    p.PlanetTarotCard = TarotCardName(cards.planet);
    p.PlanetTarotCardAbout = TarotCardAbout(cards.planet);
    p.PlanetTarotCardPicture = cards.planet;
    return p;
}

std::optional<TarotProfile> FindTarotProfile(QStringView signName) {
    const std::optional<modRunicAstrology::SunSign> sign = modRunicAstrology::SunSignFromName(signName);
    if (!sign) return std::nullopt;
    return TarotProfileFor(*sign);
}

} // namespace modRunicTarot
