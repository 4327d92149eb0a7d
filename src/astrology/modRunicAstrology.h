#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

// The birth-date side shared by Runic Astrology and Runic Tarot: the sun signs, the confirmed
// entry each program keeps, the checks of a birth date and the rule that gives its sun sign.
namespace modRunicAstrology {

// In this order everywhere: it is the row order of every per-sign table and the 1-based index of
// every per-sign picture.
enum class SunSign {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

inline constexpr int SunSignCount = 12;

inline constexpr std::array<QStringView, SunSignCount> SunSignNames = {
    u"Aries", u"Taurus",  u"Gemini",      u"Cancer",    u"Leo",      u"Virgo",
    u"Libra", u"Scorpio", u"Sagittarius", u"Capricorn", u"Aquarius", u"Pisces",
};

QStringView SunSignName(SunSign sign);
// The sign of that exact (case-sensitive) name; nothing for any other text.
std::optional<SunSign> SunSignFromName(QStringView name);

// The confirmed entry of one program. It outlives the input window and is overwritten as a whole
// by the next successful generate; only Sign keeps its value when no sign is found.
struct BirthEntry {
    QString UserName;     // as typed, without leading and trailing spaces
    qint16 BirthDay = 0;  // 1..31
    QString BirthMonth;   // "January".."December"
    qint16 BirthYear = 0; // 1900..2050
    QString Sign;         // one of SunSignNames; empty until a sign has been found
};

// The astrology program's entry.
inline BirthEntry Entry;

// What the input window's lists offer.
inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2050;
inline constexpr std::array<QStringView, 12> MonthNames = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December",
};

// Gregorian: every fourth year, except centuries that 400 does not divide.
bool IsLeapYear(int year);

// Which check of a birth entry failed, in the order they are made.
enum class EntryProblem { None, EmptyName, FebruaryDay, ThirtyDayMonth };

// Checks the entry as the input window holds it: the name box's text (untrimmed: only a truly
// empty box fails), the day and month as list indices (0 = day 1, 0 = January) and the year.
// The first failing check wins.
EntryProblem ValidateBirthEntry(const QString& nameText, int dayIndex, int monthIndex, int year);

// The message each problem shows; the two date messages differ only in the space before "!".
inline const QString EmptyNameMessage = QStringLiteral("Please Enter Your Name !");
inline const QString FebruaryDayMessage = QStringLiteral("Please Enter Correct Date Or Month!");
inline const QString ThirtyDayMonthMessage = QStringLiteral("Please Enter Correct Date Or Month !");
inline const QString OnlyLettersMessage = QStringLiteral("Please Enter Only Alphabet !");
QString EntryProblemMessage(EntryProblem problem); // empty for None

// The sun sign of a day (index 0 = day 1) in a month (index 0 = January). The year plays no part.
// Every month's 20th (19 January, 18 February) still belongs to the earlier sign. Indices outside
// the lists are taken as the nearest list item, so every call names a sign.
SunSign SunSignFor(int monthIndex, int dayIndex);

// The name key filter: a letter is taken in capitals, Backspace, Enter and Space pass as they
// are, anything else is refused (nothing).
std::optional<QChar> FilterNameKey(QChar key);
// Pasted or dropped text may hold only what typing could have put there: letters and spaces.
bool IsAcceptableNameText(QStringView text);

} // namespace modRunicAstrology

// The tarot program confirms its entries through the same input window but keeps them apart.
namespace modRunicTarot {
using modRunicAstrology::BirthEntry;
inline BirthEntry Entry;
} // namespace modRunicTarot
