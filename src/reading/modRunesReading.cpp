#include "reading/modRunesReading.h"

#include <algorithm>

namespace modRunesReading {

const std::array<QStringView, RuneCount> RuneNames = {
    u"Algiz",   u"Ansuz",  u"Berkano", u"Blank",    u"Dagaz", u"Ehwas", u"Eihwas", u"Fehu",    u"Gebo",
    u"Hagalaz", u"Ingwaz", u"Isa",     u"Jera",     u"Kenaz", u"Laguz", u"Mannaz", u"Nauthiz", u"Othala",
    u"Perthro", u"Raidho", u"Sowilo",  u"Thurisaz", u"Tiwas", u"Uruz",  u"Wunjo",
};

const std::array<ColourValue, RuneSetCount> RuneSetColours = {
    0x0000FFFF, // Gold: yellow
    0x80000011, // Ice: the scheme's grey-text colour
    0x0000FF00, // Jade: green
    0x000000FF, // Spirit: red
    0x00000000, // Stone: black
};

const std::array<QStringView, SpreadCount> SpreadNames = {u"Cross", u"Diamond", u"Fork", u"Norn", u"Single"};

QString FacingWord(Facing facing) {
    switch (facing) {
    case Facing::Upright:
        return QStringLiteral("Upright");
    case Facing::Merkstave:
        return QStringLiteral("Merkstave");
    case Facing::Reversed:
        return QStringLiteral("Reversed");
    }
    return {};
}

namespace {
bool tablesLoaded = false;
}

void LoadReadingTables() {
    // Every table is compiled in; all that is left is to make sure none of them has a hole, so
    // a reading can never show an empty name or description.
    const bool complete =
        std::none_of(RuneNames.begin(), RuneNames.end(), [](QStringView s) { return s.isEmpty(); }) &&
        std::none_of(SpreadDescriptions.begin(), SpreadDescriptions.end(), [](QStringView s) { return s.isEmpty(); });
    Q_ASSERT(complete);
    tablesLoaded = complete;
}

bool ReadingTablesLoaded() {
    return tablesLoaded;
}

bool IsValueInArray(qint32 value, std::span<const qint32> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace modRunesReading
