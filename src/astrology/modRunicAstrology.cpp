/*
 * Holds the stateless rules behind the birth-date form. They convert between sign names and signs,
 * and test for a Gregorian leap year. They check a birth entry in a fixed order and give the
 * message for each check. They turn a day of a month into a sun sign through a per-month table,
 * and filter what the name box accepts.
 */
#include "astrology/modRunicAstrology.h"

#include <algorithm>

namespace modRunicAstrology {

QStringView SunSignName(SunSign sign) {
    const auto index = static_cast<size_t>(sign);
    // A value outside the enum's range gives an empty view instead of reading past the table.
    return index < SunSignNames.size() ? SunSignNames[index] : QStringView();
}

std::optional<SunSign> SunSignFromName(QStringView name) {
    for (int i = 0; i < SunSignCount; ++i)
        if (SunSignNames[size_t(i)] == name) return SunSign(i);
    return std::nullopt;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

EntryProblem ValidateBirthEntry(const QString& nameText, int dayIndex, int monthIndex, int year) {
    if (nameText.isEmpty()) return EntryProblem::EmptyName;
    constexpr int February = 1;
    if (monthIndex == February) {
        const int lastDayIndex = IsLeapYear(year) ? 28 : 27;
        // Indices are zero-based, so 28 is the 29th: index 28 passes for 2000 but is refused for
        // 1900.
        if (dayIndex > lastDayIndex) return EntryProblem::FebruaryDay;
    }
    constexpr int April = 3, June = 5, September = 8, November = 10;
    const bool thirtyDays =
        monthIndex == April || monthIndex == June || monthIndex == September || monthIndex == November;
    // Index 30 is the 31st, the one day these four months lack.
    if (thirtyDays && dayIndex == 30) return EntryProblem::ThirtyDayMonth;
    return EntryProblem::None;
}

QString EntryProblemMessage(EntryProblem problem) {
    switch (problem) {
    case EntryProblem::None:
        return {};
    case EntryProblem::EmptyName:
        return EmptyNameMessage;
    case EntryProblem::FebruaryDay:
        return FebruaryDayMessage;
    case EntryProblem::ThirtyDayMonth:
        return ThirtyDayMonthMessage;
    }
    // Reached only for a value outside the enum's named cases.
    return {};
}

namespace {

// Per month: the last day index of the first sign, the first sign, and the sign after it.
struct MonthSplit {
    int lastDayIndexOfFirst;
    SunSign first;
    SunSign second;
};

constexpr std::array<MonthSplit, 12> MonthSplits = {{
    {18, SunSign::Capricorn, SunSign::Aquarius},
    {17, SunSign::Aquarius, SunSign::Pisces},
    {19, SunSign::Pisces, SunSign::Aries},
    {19, SunSign::Aries, SunSign::Taurus},
    {19, SunSign::Taurus, SunSign::Gemini},
    {19, SunSign::Gemini, SunSign::Cancer},
    {19, SunSign::Cancer, SunSign::Leo},
    {19, SunSign::Leo, SunSign::Virgo},
    {19, SunSign::Virgo, SunSign::Libra},
    {19, SunSign::Libra, SunSign::Scorpio},
    {19, SunSign::Scorpio, SunSign::Sagittarius},
    {19, SunSign::Sagittarius, SunSign::Capricorn},
}};

} // namespace

SunSign SunSignFor(int monthIndex, int dayIndex) {
    // Example: March (index 2) splits at 19, so day index 19 (the 20th) is Pisces and index 20
    // (the 21st) Aries; a month index of 15 is clamped to December.
    const MonthSplit& split = MonthSplits[size_t(std::clamp(monthIndex, 0, 11))];
    return dayIndex <= split.lastDayIndexOfFirst ? split.first : split.second;
}

namespace {
bool IsAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
} // namespace

std::optional<QChar> FilterNameKey(QChar key) {
    // Subtracting 32 turns an ASCII lowercase letter into its capital: 'a' (97) becomes 'A' (65).
    if (key >= u'a' && key <= u'z') return QChar(key.unicode() - 32);
    if (key >= u'A' && key <= u'Z') return key;
    if (key == QChar(8) || key == QChar(13) || key == u' ') return key;
    return std::nullopt;
}

bool IsAcceptableNameText(QStringView text) {
    for (QChar c : text)
        if (!IsAsciiLetter(c) && c != u' ') return false;
    return true;
}

} // namespace modRunicAstrology
