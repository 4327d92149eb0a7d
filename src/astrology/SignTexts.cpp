#include "astrology/SignTexts.h"

// Stand-in texts until the readings are written.
namespace modRunicAstrology {

const std::array<QStringView, 12> RuneAboutTexts = {
    u"Text about Fehu.\r\nSecond paragraph about Fehu.",
    u"Text about Uruz.",
    u"Text about Ehwaz.",
    u"Text about Algiz.",
    u"Text about Wunjo.",
    u"Text about Berkano.",
    u"Text about Tiwaz.",
    u"Text about Eihwaz.",
    u"Text about Raidho.",
    u"Text about Nauthiz.",
    u"Text about Hagalaz.",
    u"Text about Gebo.",
};

const std::array<QStringView, 12> PositiveTraitsTexts = {
    u"Strengths of Aries.",       u"Strengths of Taurus.",    u"Strengths of Gemini.",   u"Strengths of Cancer.",
    u"Strengths of Leo.",         u"Strengths of Virgo.",     u"Strengths of Libra.",    u"Strengths of Scorpio.",
    u"Strengths of Sagittarius.", u"Strengths of Capricorn.", u"Strengths of Aquarius.", u"Strengths of Pisces.",
};

const std::array<QStringView, 12> NegativeTraitsTexts = {
    u"Weaknesses of Aries.",       u"Weaknesses of Taurus.",    u"Weaknesses of Gemini.",   u"Weaknesses of Cancer.",
    u"Weaknesses of Leo.",         u"Weaknesses of Virgo.",     u"Weaknesses of Libra.",    u"Weaknesses of Scorpio.",
    u"Weaknesses of Sagittarius.", u"Weaknesses of Capricorn.", u"Weaknesses of Aquarius.", u"Weaknesses of Pisces.",
};

const std::array<QStringView, 12> FamousPersonalitiesTexts = {
    u"People born under Aries",     u"People born under Taurus",   u"People born under Gemini",
    u"People born under Cancer",    u"People born under Leo",      u"People born under Virgo",
    u"People born under Libra",     u"People born under Scorpio",  u"People born under Sagittarius",
    u"People born under Capricorn", u"People born under Aquarius", u"People born under Pisces",
};

const std::array<QStringView, 6> PlanetRuneAboutTexts = {
    u"Text about Ansuz.",  u"Text about Isa.",     u"Text about Jera.",
    u"Text about Mannaz.", u"Text about Perthro.", u"Text about Thurisaz.",
};

} // namespace modRunicAstrology
