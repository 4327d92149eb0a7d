#include "library/RuneLibrary.h"

#include "assets/RuneGlyphs.h"
#include "astrology/SignProfile.h"
#include "library/RunePage.h"
#include "numerology/modRunesNumerology.h"
#include "reading/Casting.h"
#include "tarot/modRunicTarot.h"

#include <array>

namespace library {

using modRunesReading::Facing;

namespace {

// The tables spell a few names two ways ("Ehwas" in the reading, "Ehwaz" in the astrology
// tables); a final s and z are taken as the same letter when names are matched.
QString NameKey(QStringView name) {
    QString key = name.trimmed().toString().toLower();
    if (key.endsWith(u's')) key.back() = u'z';
    return key;
}

bool SameRune(QStringView a, QStringView b) {
    return NameKey(a) == NameKey(b);
}

void AddDistinct(QStringList& list, QStringView value) {
    const QString text = value.trimmed().toString();
    if (!text.isEmpty() && !list.contains(text)) list << text;
}

void AddList(QStringList& list, QStringView commaList) {
    for (QStringView part : commaList.split(u','))
        AddDistinct(list, part);
}

template <typename T> void AddDistinct(QList<T>& list, const T& value) {
    if (!list.contains(value)) list << value;
}

// The reading's table index of a rune, by any spelling; -1 when it has none.
int ReadingIndexOf(QStringView name) {
    for (int i = 0; i < modRunesReading::RuneCount; ++i) {
        if (SameRune(modRunesReading::RuneNames[size_t(i)], name)) return i;
    }
    return -1;
}

LibraryRune Gather(int readingIndex, int glyph) {
    LibraryRune rune;
    rune.readingIndex = readingIndex;
    rune.glyph = glyph;
    rune.name = modRunesReading::RuneNames[size_t(readingIndex)].toString();
    QStringList spellings{rune.name};
    if (glyph >= 0) AddDistinct(spellings, assets::RuneGlyphs[size_t(glyph)].name);

    for (const modRunicAstrology::SignProfile& row : modRunicAstrology::SignProfiles()) {
        if (SameRune(row.RuneStone, rune.name)) {
            AddDistinct(spellings, row.RuneStone);
            AddList(rune.otherNames, row.RuneAlternativeNames);
            AddList(rune.astrologyKeywords, row.RuneKeywords);
            AddDistinct(rune.signs, row.Sign);
        }
        if (SameRune(row.PlanetRune, rune.name)) {
            AddDistinct(spellings, row.PlanetRune);
            AddList(rune.otherNames, row.PlanetRuneAlternativeNames);
            AddList(rune.astrologyKeywords, row.PlanetRuneKeywords);
            const QString planet = row.FavorablePlanet.toString();
            auto found = std::find_if(rune.planets.begin(), rune.planets.end(),
                                      [&planet](const PlanetLink& link) { return link.planet == planet; });
            if (found == rune.planets.end()) {
                rune.planets.append({planet, {}});
                found = rune.planets.end() - 1;
            }
            AddDistinct(found->signs, row.Sign);
        }
    }

    for (const modRunesNumerology::DestinyRow& row : modRunesNumerology::DestinyTable) {
        if (!SameRune(row.RuneName, rune.name)) continue;
        AddDistinct(spellings, row.RuneName);
        if (rune.destinyNumber) continue;
        rune.destinyNumber = row.Number;
        AddList(rune.numerologyKeywords, row.RuneKeywords);
        rune.numerologyMeaning = row.RuneMeaning;
    }

    // The cards: beside the sign's rune, then beside the planet's rune, each card once with all
    // the signs that show it there.
    const auto addCard = [&rune](int card, bool planetCard, SunSign sign) {
        for (CardLink& link : rune.cards) {
            if (link.card == card && link.planetCard == planetCard) {
                AddDistinct(link.signs, sign);
                return;
            }
        }
        rune.cards.append({card, planetCard, {sign}});
    };
    for (int s = 0; s < modRunicAstrology::SunSignCount; ++s) {
        const modRunicTarot::TarotProfile tarot = modRunicTarot::TarotProfileFor(SunSign(s));
        if (SameRune(tarot.RuneStone, rune.name)) addCard(tarot.TarotCardPicture, false, tarot.Sign);
    }
    for (int s = 0; s < modRunicAstrology::SunSignCount; ++s) {
        const modRunicTarot::TarotProfile tarot = modRunicTarot::TarotProfileFor(SunSign(s));
        if (SameRune(tarot.PlanetRune, rune.name)) addCard(tarot.PlanetTarotCardPicture, true, tarot.Sign);
    }

    spellings.removeFirst();
    rune.otherSpellings = spellings;
    return rune;
}

std::vector<LibraryRune> Gathered() {
    std::vector<LibraryRune> runes;
    runes.reserve(modRunesReading::RuneCount);
    for (int glyph = 0; glyph < assets::RuneGlyphCount; ++glyph) {
        const int index = ReadingIndexOf(assets::RuneGlyphs[size_t(glyph)].name);
        if (index >= 0) runes.push_back(Gather(index, glyph));
    }
    runes.push_back(Gather(modRunesReading::BlankRuneNumber - 1, -1));
    return runes;
}

} // namespace

bool LibraryRune::HasFacing(Facing facing) const {
    return !Meaning(*this, facing).isEmpty();
}

QStringList LibraryRune::Spellings() const {
    return QStringList{name} + otherSpellings;
}

const std::vector<LibraryRune>& Runes() {
    static const std::vector<LibraryRune> runes = Gathered();
    return runes;
}

namespace {

// Text as the search compares it: lower case, every run of anything but letters and digits one
// space, with a space in front so that " word" finds a word's start.
QString Searchable(const QString& text) {
    QString plain;
    plain.reserve(text.size() + 1);
    plain += u' ';
    for (const QChar ch : text) {
        if (ch.isLetterOrNumber())
            plain += ch.toLower();
        else if (!plain.endsWith(u' '))
            plain += u' ';
    }
    return plain;
}

struct SearchEntry {
    QString names; // every spelling and other name
    QString page;  // everything the page says
};

const std::vector<SearchEntry>& SearchIndex() {
    static const std::vector<SearchEntry> index = [] {
        std::vector<SearchEntry> entries;
        for (const LibraryRune& rune : Runes())
            entries.push_back(
                {Searchable((rune.Spellings() + rune.otherNames).join(u' ')), Searchable(PageText(rune))});
        return entries;
    }();
    return index;
}

} // namespace

QList<int> Search(const QString& text) {
    // A word's start: "faih" finds Fehu by Faihu, "force" finds Isa by Massive Force, "isa" finds
    // Isa but not Thurisaz, and "massive force" finds the two words together.
    const QString wanted = Searchable(text).trimmed();
    QList<int> byName, byPage;
    const std::vector<SearchEntry>& index = SearchIndex();
    for (int i = 0; i < int(index.size()); ++i) {
        if (wanted.isEmpty() || index[size_t(i)].names.contains(u' ' + wanted))
            byName << i;
        else if (index[size_t(i)].page.contains(u' ' + wanted))
            byPage << i;
    }
    return byName + byPage;
}

DayRune RuneOfTheDay(const QDate& day) {
    // One seed per calendar day, spread over the generator's range so that neighbouring days do
    // not start alike.
    const quint64 julian = quint64(day.isValid() ? day.toJulianDay() : 0);
    modRunesReading::ReadingRandom random(quint32((julian * 2654435761ULL) ^ (julian >> 7)));
    const std::array<qint32, 9> none{};
    const qint32 number = modRunesReading::DrawRune(none, random);
    DayRune drawn;
    drawn.facing = modRunesReading::DrawFacing(number, random);
    const std::vector<LibraryRune>& runes = Runes();
    for (int i = 0; i < int(runes.size()); ++i) {
        if (runes[size_t(i)].RuneNumber() == number) drawn.position = i;
    }
    return drawn;
}

QStringView Meaning(const LibraryRune& rune, Facing facing) {
    const auto index = size_t(rune.readingIndex);
    switch (facing) {
    case Facing::Upright:
        return modRunesReading::RuneMeanings[index];
    case Facing::Merkstave:
        return modRunesReading::MerkstaveMeanings[index];
    case Facing::Reversed:
        return modRunesReading::ReversedMeanings[index];
    }
    return {};
}

} // namespace library
