/*
 * Unit tests of the modRunicAstrology functions, run without any window. They cover sign names and
 * their exact reverse lookup, the sign for each month and day, and the leap-year rule. They also
 * cover birth-entry validation and its messages, the key-by-key name filter and the check for
 * pasted text. Data rows give day and month one based for readability, and the test bodies
 * subtract one before calling. SunSignFor and ValidateBirthEntry therefore take zero-based
 * indexes, the same positions the date combos use.
 */
#include "astrology/modRunicAstrology.h"

#include <QTest>

using namespace modRunicAstrology;

// Lets QTest::addColumn and QFETCH carry these enum types.
Q_DECLARE_METATYPE(modRunicAstrology::SunSign)
Q_DECLARE_METATYPE(modRunicAstrology::EntryProblem)

class tst_modRunicAstrology : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signNamesRoundTrip();
    void sunSign_data();
    void sunSign();
    void everyDayHasTheSignOfItsRange();
    void leapYear_data();
    void leapYear();
    void validation_data();
    void validation();
    void messages();
    void nameKey_data();
    void nameKey();
    void pastedText_data();
    void pastedText();
};

void tst_modRunicAstrology::signNamesRoundTrip() {
    const QStringList expected = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                  "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    for (int i = 0; i < SunSignCount; ++i) {
        // The expected list fixes each sign's index: Aries is 0 and Pisces is 11.
        QCOMPARE(SunSignName(SunSign(i)).toString(), expected[i]);
        // Each name must map back to the same sign, so the two functions are inverses over the
        // twelve names.
        QCOMPARE(SunSignFromName(expected[i]), std::optional<SunSign>(SunSign(i)));
    }
    // Stored names are matched exactly.
    QVERIFY(!SunSignFromName(u"aries"));
    QVERIFY(!SunSignFromName(u"Aries "));
    QVERIFY(!SunSignFromName(u""));
}

// Both sides of every boundary, plus the first and last day of each month.
void tst_modRunicAstrology::sunSign_data() {
    QTest::addColumn<int>("month"); // 1 = January
    QTest::addColumn<int>("day");
    QTest::addColumn<SunSign>("sign");
    struct Row {
        int month, day;
        SunSign sign;
    };
    using S = SunSign;
    // Rows include 29 and 31 February, which SunSignFor still maps to Pisces; it does not check
    // whether a date exists.
    const Row rows[] = {
        {1, 1, S::Capricorn},    {1, 19, S::Capricorn},    {1, 20, S::Aquarius},   {1, 31, S::Aquarius},
        {2, 1, S::Aquarius},     {2, 18, S::Aquarius},     {2, 19, S::Pisces},     {2, 29, S::Pisces},
        {2, 31, S::Pisces},      {3, 1, S::Pisces},        {3, 20, S::Pisces},     {3, 21, S::Aries},
        {3, 31, S::Aries},       {4, 1, S::Aries},         {4, 20, S::Aries},      {4, 21, S::Taurus},
        {4, 30, S::Taurus},      {5, 20, S::Taurus},       {5, 21, S::Gemini},     {5, 31, S::Gemini},
        {6, 20, S::Gemini},      {6, 21, S::Cancer},       {7, 20, S::Cancer},     {7, 21, S::Leo},
        {8, 20, S::Leo},         {8, 21, S::Virgo},        {9, 20, S::Virgo},      {9, 21, S::Libra},
        {10, 20, S::Libra},      {10, 21, S::Scorpio},     {11, 20, S::Scorpio},   {11, 21, S::Sagittarius},
        {12, 1, S::Sagittarius}, {12, 20, S::Sagittarius}, {12, 21, S::Capricorn}, {12, 31, S::Capricorn},
    };
    for (const Row& r : rows)
        QTest::addRow("%d/%d", r.day, r.month) << r.month << r.day << r.sign;
}

void tst_modRunicAstrology::sunSign() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(SunSign, sign);
    QCOMPARE(SunSignFor(month - 1, day - 1), sign);
}

// Across the whole year each month has exactly one change of sign, to the sign that follows.
void tst_modRunicAstrology::everyDayHasTheSignOfItsRange() {
    for (int m = 0; m < 12; ++m) {
        int changes = 0;
        // d runs from 1 to 30 and compares day index d - 1 with d, so all 31 day slots of every
        // month are covered, even in short months.
        for (int d = 1; d <= 30; ++d) {
            const SunSign before = SunSignFor(m, d - 1), now = SunSignFor(m, d);
            if (before != now) {
                ++changes;
                // Each change must go to the next sign, wrapping from Pisces (11) to Aries (0)
                // because (11 + 1) % 12 is 0.
                QCOMPARE(int(now), (int(before) + 1) % SunSignCount);
            }
        }
        // Exactly one change inside each month; the following check shows that none falls between
        // months.
        QCOMPARE(changes, 1);
        // The last day slot of month m and the first of the next must share a sign; for m = 11 the
        // next month wraps to January.
        QCOMPARE(SunSignFor(m, 30), SunSignFor((m + 1) % 12, 0));
    }
}

void tst_modRunicAstrology::leapYear_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    // Gregorian rule: divisible by 4, except centuries unless divisible by 400. So 1900 and 2100
    // are not leap years but 2000 is.
    QTest::newRow("1900 century") << 1900 << false;
    QTest::newRow("1901") << 1901 << false;
    QTest::newRow("2000 four centuries") << 2000 << true;
    QTest::newRow("2004") << 2004 << true;
    QTest::newRow("2050") << 2050 << false;
    QTest::newRow("2100 century") << 2100 << false;
}

void tst_modRunicAstrology::leapYear() {
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(IsLeapYear(year), leap);
}

void tst_modRunicAstrology::validation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month"); // 1 = January
    QTest::addColumn<int>("year");
    QTest::addColumn<EntryProblem>("problem");
    using P = EntryProblem;
    QTest::newRow("fresh window with a name") << "ANNA" << 1 << 1 << 1900 << P::None;
    // A name of spaces is not empty, so it passes; it is trimmed only when stored.
    QTest::newRow("blank name passes") << "   " << 1 << 1 << 1900 << P::None;
    QTest::newRow("empty name") << "" << 1 << 1 << 1900 << P::EmptyName;
    // The empty name is reported before any date problem.
    QTest::newRow("empty name wins over 31 April") << "" << 31 << 4 << 1990 << P::EmptyName;
    QTest::newRow("empty name wins over 30 February") << "" << 30 << 2 << 1990 << P::EmptyName;
    // 29 February passes in leap years only; 30 and 31 February never do.
    QTest::newRow("29 February 2000") << "A" << 29 << 2 << 2000 << P::None;
    QTest::newRow("29 February 2004") << "A" << 29 << 2 << 2004 << P::None;
    QTest::newRow("30 February 2000") << "A" << 30 << 2 << 2000 << P::FebruaryDay;
    QTest::newRow("31 February 2000") << "A" << 31 << 2 << 2000 << P::FebruaryDay;
    QTest::newRow("29 February 1900") << "A" << 29 << 2 << 1900 << P::FebruaryDay;
    QTest::newRow("29 February 1901") << "A" << 29 << 2 << 1901 << P::FebruaryDay;
    QTest::newRow("29 February 2050") << "A" << 29 << 2 << 2050 << P::FebruaryDay;
    QTest::newRow("28 February 1900") << "A" << 28 << 2 << 1900 << P::None;
    QTest::newRow("31 April") << "A" << 31 << 4 << 1990 << P::ThirtyDayMonth;
    QTest::newRow("31 June") << "A" << 31 << 6 << 1990 << P::ThirtyDayMonth;
    QTest::newRow("31 September") << "A" << 31 << 9 << 1990 << P::ThirtyDayMonth;
    QTest::newRow("31 November") << "A" << 31 << 11 << 1990 << P::ThirtyDayMonth;
    QTest::newRow("30 April") << "A" << 30 << 4 << 1990 << P::None;
    QTest::newRow("31 May") << "A" << 31 << 5 << 1990 << P::None;
    QTest::newRow("31 December") << "A" << 31 << 12 << 2050 << P::None;
}

void tst_modRunicAstrology::validation() {
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(EntryProblem, problem);
    QCOMPARE(ValidateBirthEntry(name, day - 1, month - 1, year), problem);
}

void tst_modRunicAstrology::messages() {
    QCOMPARE(EntryProblemMessage(EntryProblem::None), QString());
    QCOMPARE(EntryProblemMessage(EntryProblem::EmptyName), QStringLiteral("Please Enter Your Name !"));
    QCOMPARE(EntryProblemMessage(EntryProblem::FebruaryDay), QStringLiteral("Please Enter Correct Date Or Month!"));
    QCOMPARE(EntryProblemMessage(EntryProblem::ThirtyDayMonth), QStringLiteral("Please Enter Correct Date Or Month !"));
    QCOMPARE(OnlyLettersMessage, QStringLiteral("Please Enter Only Alphabet !"));
}

void tst_modRunicAstrology::nameKey_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("taken"); // empty: refused
    QTest::newRow("a becomes A") << QChar(u'a') << "A";
    QTest::newRow("z becomes Z") << QChar(u'z') << "Z";
    QTest::newRow("A stays") << QChar(u'A') << "A";
    QTest::newRow("Z stays") << QChar(u'Z') << "Z";
    QTest::newRow("space") << QChar(u' ') << " ";
    // Backspace (8) and Enter (13) come back unchanged so editing and Enter still work, while tab
    // (9) is refused.
    QTest::newRow("backspace") << QChar(8) << QString(QChar(8));
    QTest::newRow("enter") << QChar(13) << "\r";
    QTest::newRow("digit") << QChar(u'7') << "";
    QTest::newRow("hyphen") << QChar(u'-') << "";
    QTest::newRow("apostrophe") << QChar(u'\'') << "";
    // The characters just before and after each ASCII letter range are refused, and so is an
    // accented letter, so only A–Z and a–z are taken.
    QTest::newRow("@ before A") << QChar(u'@') << "";
    QTest::newRow("[ after Z") << QChar(u'[') << "";
    QTest::newRow("` before a") << QChar(u'`') << "";
    QTest::newRow("{ after z") << QChar(u'{') << "";
    QTest::newRow("accented letter") << QChar(u'\u00e9') << "";
    QTest::newRow("tab") << QChar(9) << "";
}

void tst_modRunicAstrology::nameKey() {
    QFETCH(QChar, key);
    QFETCH(QString, taken);
    const std::optional<QChar> result = FilterNameKey(key);
    // A refused key is an empty optional, compared here as an empty string.
    QCOMPARE(result ? QString(*result) : QString(), taken);
}

void tst_modRunicAstrology::pastedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("capitals") << "ANNA" << true;
    QTest::newRow("small letters and spaces") << "anna marie" << true;
    // Empty text counts as acceptable.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("digit") << "ANNA2" << false;
    QTest::newRow("hyphen") << "ANNA-MARIE" << false;
    QTest::newRow("line break") << "ANNA\nMARIE" << false;
    QTest::newRow("tab") << "ANNA\tMARIE" << false;
    // Any character other than an ASCII letter or a space makes the whole text unacceptable.
    QTest::newRow("accented") << QString::fromUtf8("REN\u00c9") << false;
}

void tst_modRunicAstrology::pastedText() {
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    QCOMPARE(IsAcceptableNameText(text), acceptable);
}

QTEST_GUILESS_MAIN(tst_modRunicAstrology)
#include "tst_modRunicAstrology.moc"
