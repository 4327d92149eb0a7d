#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <array>

class QPagedPaintDevice;
class QTextDocument;

// The printable report of an astrology or tarot reading (the tarot program's tables are its own,
// in tarot/TarotReport.h): the person's entry, then two titled
// groups of "label :-value" lines copied from the result window, between two credit lines.
// The document is written run by run, each run in its own style, so that what prints is
// exactly what the report window shows.
namespace ReportDocument {

// One line of a group: the label in bold black, the value straight after it.
struct Pair {
    QString label;
    QString value;
};

struct Group {
    QString heading;
    QList<Pair> pairs;
};

struct Values {
    QString webAddress; // the credit lines name it
    QString userName;
    QString birthDate; // as the input window's lists show it: "January/1/1900"
    Group first;
    Group second;
    QString title; // the document's title, which a PDF of it carries
};

struct Colours {
    QColor value;
    QColor heading;
};

inline const Colours AstrologyColours{QColor(255, 255, 255), QColor(255, 255, 0)};

// Where each value of a report comes from: a label and the object name of the result-window
// control whose caption or text follows it.
struct Source {
    const char* label;
    const char* control;
};

inline constexpr const char* AstrologyFirstHeading = "Corresponding Rune Stone";
inline constexpr const char* AstrologySecondHeading = "Sun Sign Characteristics";
inline constexpr std::array<Source, 14> AstrologyFirstSources{{
    {"Your Sun Sign :-", "lblSunSign"},
    {"Corresponding Rune Stone :-", "lblCorrespondingRuneStone"},
    {"Alternative Name :-", "lblAlternativeName"},
    {"Favorable Color :-", "lblFavorableColor"},
    {"Nordic God :-", "lblNordicGod"},
    {"Key Wards :-", "lblKeywards"},
    {"About Your Rune Stone :-", "txtAboutYourRuneStone"},
    {"Your Favorable Planet is :-", "lblFavorablePlanet"},
    {"God Associated With Planet :-", "lblGodWithPlanet"},
    {"Color Associated With Planet :-", "lblColorWithPlanet"},
    {"Stone Associated With Planet :-", "lblStoneWithPlanet"},
    {"Alternative Names :-", "lblAlternativeNameWithPlanet"},
    {"Keywords :-", "lblKeywardsWithPlanet"},
    {"About Your Rune Stone Associate With Planet :-", "txtAboutYourRuneStoneWithPlanet"},
}};
inline constexpr std::array<Source, 10> AstrologySecondSources{{
    {"Element :-", "lblSunSignElement"},
    {"Lucky Number :-", "lblSunSignNumber"},
    {"Lucky Color :-", "lblSunSignColor"},
    {"Lucky Day :-", "lblSunSignDay"},
    {"Compatibility :-", "lblSunSignCompatibility"},
    {"Birth Stone :-", "lblSunSignBirthStone"},
    {"Quality :-", "lblSunSignQuality"},
    {"Famous Personalities born under this sign :-", "lblSunSignFamousPersonBorn"},
    {"Positive Traits :-", "txtSunSignPositiveTraits"},
    {"Negative Traits :-", "txtSunSignNegativeTraits"},
}};

// "January/1/1900": month, day and year as the lists show them.
QString BirthDateText(const QString& month, const QString& day, const QString& year);

// Empties `document`, gives it the report's font and tab stops, and writes the report.
void Write(QTextDocument& document, const Values& values, const Colours& colours);

// A copy of the document, or of the part from `start` to `end` when they differ, made to be
// printed on white paper: text too light to read there (the astrology report's white and
// yellow, shown on a green box) prints in black, and the group headings print larger than the
// bold labels under them.
QTextDocument* PrintCopy(const QTextDocument& document, int start, int end);

// Lays `copy` out as QTextDocument::print will on `device` and moves its page breaks so that no
// page holds only its number, no paragraph leaves one line alone at the foot or head of a page,
// and the closing credit line never starts a page on its own.
void KeepLinesTogether(QTextDocument& copy, const QPagedPaintDevice& device);

} // namespace ReportDocument
