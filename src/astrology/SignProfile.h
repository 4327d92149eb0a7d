#pragma once

#include "astrology/modRunicAstrology.h"

#include <QStringView>

#include <array>

namespace modRunicAstrology {

// The content of a runic-astrology reading for one sun sign: the rune stone of the sign, the
// sign's favourable planet with the rune, god and colour that go with it, and the sign's
// characteristics. Pictures are 1-based indices: RunePicture and SignPicture into the stone and
// sun-sign lists (both the sign's own number), PlanetRunePicture into the planet-stone list.
struct SignProfile {
    SunSign Sign;

    QStringView RuneStone;
    QStringView RuneAlternativeNames;
    QStringView RuneKeywords;
    QStringView RuneFavorableColor;
    QStringView RuneNordicGod;
    QStringView RuneAbout; // paragraphs separated by CR LF
    int RunePicture;

    QStringView FavorablePlanet;
    QStringView PlanetRune;
    QStringView PlanetRuneAlternativeNames;
    QStringView PlanetRuneKeywords;
    QStringView PlanetRuneAbout;
    QStringView PlanetGod;
    QStringView PlanetColor;
    int PlanetRunePicture;

    QStringView Element;
    QStringView LuckyNumber; // text: "8 and 9"
    QStringView LuckyColor;
    QStringView LuckyDay;
    QStringView Compatibility;
    QStringView BirthStone;
    QStringView Quality;
    QStringView FamousPersonalities;
    QStringView PositiveTraits;
    QStringView NegativeTraits;
    int SignPicture;

    QStringView SignName() const { return SunSignName(Sign); }
};

// All twelve rows, in sign order.
const std::array<SignProfile, SunSignCount>& SignProfiles();
const SignProfile& Profile(SunSign sign);
// The row whose sign has exactly that name, or nullptr: the entry's Sign is matched this way.
const SignProfile* FindSignProfile(QStringView signName);

} // namespace modRunicAstrology
