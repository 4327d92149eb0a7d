/*
 * Joins three per-sign field tables and the prose arrays from SignTexts into twelve SignProfile
 * rows. The rows are built once, on the first call to SignProfiles, and kept for the rest of the
 * program. Row i of every table belongs to SunSign(i). The planet prose is reached through each
 * planet row's picture number rather than by row, so signs with the same planet rune get the same
 * text. Profile and FindSignProfile both hand out references into that one static array.
 */
#include "astrology/SignProfile.h"

#include "astrology/SignTexts.h"

namespace modRunicAstrology {

namespace {

// The fields that are not prose, row by row in sign order.
struct RuneFields {
    // stone is the rune's name, shown as RuneStone; the other fields go through unchanged.
    QStringView stone, alternativeNames, keywords, favorableColor, nordicGod;
};
struct PlanetFields {
    QStringView planet, rune, alternativeNames, keywords, god, colour;
    int picture; // also the index + 1 of the rune's text in PlanetRuneAboutTexts
};
struct SignFields {
    QStringView element, luckyNumber, luckyColor, luckyDay, compatibility, birthStone, quality;
};

// Each std::array here is sized SunSignCount, so an extra row will not compile. A missing row
// would silently become a row of empty views.
constexpr std::array<RuneFields, SunSignCount> Runes = {{
    {u"Fehu", u"Faihu, Foeh, Fe", u"Wealth, Mobility, Fulfillment, Intuition", u"Light Red", u"Aesir"},
    {u"Uruz", u"Uraz, Uros, Ur", u"Beginnings, Spirituality, Opportunity, Harmony", u"Dark Green", u"Vanir"},
    {u"Ehwaz", u"Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol", u"Duality, Movement, Partnership, Interaction, Harmony",
     u"White", u"Freya,Freyr,Aclis"},
    {u"Algiz", u"Algis, Elhaz, Eolh, Elgr", u"Spirit, Protection, Sanctuary, Refuge, Power, Divinity", u"Gold",
     u"Valkyrjur"},
    {u"Wunjo", u"Uuinne, Vend, Wynn, Vin", u"Joy, Pleasure, Hope, Fellowship", u"Yellow", u"Freyr,Elves"},
    {u"Berkano", u"Berkana, Bercna, Bjarkan, Beroc",
     u"Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry", u"Dark Green",
     u"Frigg,Nerthus,Hel"},
    {u"Tiwaz", u"Tys, Tyr, Tir, Tiw, Ty", u"Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty",
     u"Bright Red", u"Tyr,Mani"},
    {u"Eihwaz", u"Ezck, Yr, Eo", u"Communication, Death, Regeneration, Knowledge, Dreaming", u"Dark Blue",
     u"Idhunna,Ullr"},
    {u"Raidho", u"Raidha, Rad, Raid", u"Rhythm, Movement, Travel, Spiritual", u"Bright Red", u"Forseti"},
    {u"Nauthiz", u"Noicz, Naud, Naudr, Nied", u"Need, Help, Resistance, Love", u"Black", u"Nornir,Etins"},
    {u"Hagalaz", u"Haal, Hagall, Hagl", u"Transformation, Change, Evolution, Protection", u"Light Blue", u"Ymir"},
    {u"Gebo", u"Geuua, Gipt, Giof, Geofu, Gjof", u"Gift, Exchange, Interaction, Balance", u"Deep Blue", u"Odin,Freya"},
}};

// The planet runes share their names, keywords, god and picture; the colour follows the planet.
constexpr QStringView AnsuzNames = u"Os, Ass, Ansur";
// Kept as shared constants so every planet row using the same rune shows identical wording.
constexpr QStringView AnsuzKeywords = u"Rebirth, Knowledge, Communication, Justice";
constexpr QStringView AnsuzGods = u"Odin,Freya,Dwarves";
constexpr QStringView ThurisazNames = u"Thuith, Thorn, Thurs";
constexpr QStringView ThurisazKeywords = u"Protection, Action, Destruction, Willpower";
constexpr QStringView MannazNames = u"Manna, Madr, Mann, Madur";
constexpr QStringView MannazKeywords = u"Godhood, Humanity, Ancestors";
constexpr QStringView PerthroNames = u"Pertra, Peordh";
constexpr QStringView PerthroKeywords = u"Birth, Wisdom, Kinship, Manifestation, Chance, Luck";

// Rows repeat where signs share a ruling planet. For example, rows 1 and 6 are both Venus with
// Ansuz, differing from the Mercury rows only in colour.
constexpr std::array<PlanetFields, SunSignCount> Planets = {{
    {u"Mars", u"Thurisaz", ThurisazNames, ThurisazKeywords, u"Thor", u"Bright Red", 6},
    {u"Venus", u"Ansuz", AnsuzNames, AnsuzKeywords, AnsuzGods, u"Dark Blue,Light Red", 1},
    {u"Mercury", u"Ansuz", AnsuzNames, AnsuzKeywords, AnsuzGods, u"Dark Blue", 1},
    {u"The Moon", u"Isa", u"Icz, Iss, Is", u"Constraint, Massive Force, Gradual Integration, Delay", u"Rime Thurses",
     u"Black", 2},
    {u"The Sun", u"Jera", u"Gaar, Ar, Ger, Jara", u"Cycles, Right Action, Completion, Fertility, Natural Law",
     u"Freyr,Sol", u"Light Blue,White,Silver", 3},
    {u"Mercury", u"Ansuz", AnsuzNames, AnsuzKeywords, AnsuzGods, u"Dark Blue", 1},
    {u"Venus", u"Ansuz", AnsuzNames, AnsuzKeywords, AnsuzGods, u"Dark Blue,Light Red", 1},
    {u"Pluto and Mars", u"Thurisaz", ThurisazNames, ThurisazKeywords, u"Thor", u"Bright Red", 6},
    {u"Jupiter", u"Mannaz", MannazNames, MannazKeywords, u"Heimdall,Odin", u"Deep Red", 4},
    {u"Saturn", u"Perthro", PerthroNames, PerthroKeywords, u"Nornir", u"Black", 5},
    {u"Uranus and Saturn", u"Perthro", PerthroNames, PerthroKeywords, u"Nornir", u"Black", 5},
    {u"Neptune and Jupiter", u"Mannaz", MannazNames, MannazKeywords, u"Heimdall,Odin", u"Deep Red", 4},
}};

// Numbers are text, so a pair such as "8 and 9" needs no parsing.
constexpr std::array<SignFields, SunSignCount> Signs = {{
    {u"Fire", u"9", u"Red", u"Tuesday", u"Leo and Sagittarius", u"Diamond", u"Cardinal"},
    {u"Earth", u"6", u"Green", u"Friday", u"Capricorn and Virgo", u"Emerald", u"Fixed"},
    {u"Air", u"5", u"Yellow", u"Wednesday", u"Aquarius and Libra", u"Agate", u"Mutable"},
    {u"Water", u"2", u"Silver", u"Monday", u"Pisces and Scorpio", u"Pearl", u"Cardinal"},
    {u"Fire", u"8 and 9", u"Gold", u"Sunday", u"Aries and Sagittarius", u"Ruby", u"Fixed"},
    {u"Earth", u"3 and 5", u"Blue", u"Wednesday", u"Capricorn and Taurus", u"Sapphire", u"Mutable"},
    {u"Air", u"6 and 9", u"Blue", u"Friday", u"Aquarius and Gemini", u"Opal", u"Cardinal"},
    {u"Water", u"2 and 4", u"Burgundy and Black", u"Tuesday", u"Cancer and Pisces", u"Topaz", u"Fixed"},
    {u"Fire", u"5 and 7", u"Purple", u"Thursday", u"Aries and Leo", u"Turquoise", u"Mutable"},
    {u"Earth", u"8 and 2", u"Brown", u"Saturday", u"Taurus and Virgo", u"Garnet", u"Cardinal"},
    {u"Air", u"1 and 7", u"Blue, Violet", u"Wednesday", u"Taurus and Virgo", u"Amethyst", u"Fixed"},
    {u"Water", u"2 and 6", u"Sea green", u"Friday", u"Taurus and Virgo", u"Aquamarine", u"Mutable"},
}};

std::array<SignProfile, SunSignCount> BuildProfiles() {
    // Value-initialised first so every row is complete before it is overwritten in the loop.
    std::array<SignProfile, SunSignCount> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const RuneFields& r = Runes[i];
        const PlanetFields& p = Planets[i];
        const SignFields& s = Signs[i];
        // One number serves as both RunePicture and SignPicture, so for example Aries at i = 0
        // gets picture 1 in both lists.
        const int number = int(i) + 1;
        // The initialiser is positional and must follow SignProfile's field order exactly; adding
        // or moving a field there shifts every later value here. The planet text is
        // PlanetRuneAboutTexts[picture - 1], which for Aries (Mars, picture 6) is index 5. A
        // picture outside 1..6 would index outside that array.
        rows[i] = SignProfile{
            SunSign(i),
            r.stone,
            r.alternativeNames,
            r.keywords,
            r.favorableColor,
            r.nordicGod,
            RuneAboutTexts[i],
            number,
            p.planet,
            p.rune,
            p.alternativeNames,
            p.keywords,
            PlanetRuneAboutTexts[size_t(p.picture - 1)],
            p.god,
            p.colour,
            p.picture,
            s.element,
            s.luckyNumber,
            s.luckyColor,
            s.luckyDay,
            s.compatibility,
            s.birthStone,
            s.quality,
            FamousPersonalitiesTexts[i],
            PositiveTraitsTexts[i],
            NegativeTraitsTexts[i],
            number,
        };
    }
    // Returned by value and copied into the static in SignProfiles. The string views still point
    // at literals with static storage.
    return rows;
}

} // namespace

const std::array<SignProfile, SunSignCount>& SignProfiles() {
    // A function-local static is initialised once, on first use, and C++ makes that initialisation
    // thread-safe.
    static const std::array<SignProfile, SunSignCount> rows = BuildProfiles();
    return rows;
}

const SignProfile& Profile(SunSign sign) {
    // No range check: sign must map to 0..SunSignCount-1.
    return SignProfiles()[size_t(sign)];
}

const SignProfile* FindSignProfile(QStringView signName) {
    // Linear search over twelve rows, with an exact, case-sensitive comparison.
    for (const SignProfile& row : SignProfiles())
        if (row.SignName() == signName) return &row;
    // The returned pointer, when not null, stays valid for the whole program because it points
    // into the static array.
    return nullptr;
}

} // namespace modRunicAstrology
