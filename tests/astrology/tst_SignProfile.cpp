/*
 * Checks the table of sign profiles returned by SignProfiles and Profile against values typed out
 * again in these tests. The three field tests are data-driven. Each row's tag is a sign name,
 * which SunSignFromName turns into the SunSign used to fetch the row, so the tag spelling must
 * match the names that lookup accepts. Other tests check rules across rows: which texts may be
 * shared, that name lookup returns the table's own rows, the shape of the prose texts, and the
 * famous-personality lists, whose names must be unique across all signs.
 */
#include "TextOpenings.h"
#include "astrology/SignProfile.h"
#include "astrology/SignTexts.h"

#include <QTest>

using namespace modRunicAstrology;

// Each slot ending in _data feeds the test slot of the same name, and QTest runs that test once
// per row.
class tst_SignProfile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runeFields_data();
    void runeFields();
    void planetFields_data();
    void planetFields();
    void signFields_data();
    void signFields();
    void rowsSharingAPlanetRuneShareItsTexts();
    void lookupByName();
    void proseTexts();
    void famousPersonalities();
};

// The expected values are written out again here, row by row, so a slip in either copy shows.

void tst_SignProfile::runeFields_data() {
    // QTEST compares by column name, so each name must match a string used in runeFields. Every
    // value is a QString because the profile fields are converted with toString first. Several
    // gods are listed with commas and no spaces, unlike the alternative names, and the comparison
    // is exact.
    QTest::addColumn<QString>("stone");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("god");
    QTest::newRow("Aries") << "Fehu"
                           << "Faihu, Foeh, Fe"
                           << "Wealth, Mobility, Fulfillment, Intuition"
                           << "Light Red"
                           << "Aesir";
    QTest::newRow("Taurus") << "Uruz"
                            << "Uraz, Uros, Ur"
                            << "Beginnings, Spirituality, Opportunity, Harmony"
                            << "Dark Green"
                            << "Vanir";
    QTest::newRow("Gemini") << "Ehwaz"
                            << "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol"
                            << "Duality, Movement, Partnership, Interaction, Harmony"
                            << "White"
                            << "Freya,Freyr,Aclis";
    QTest::newRow("Cancer") << "Algiz"
                            << "Algis, Elhaz, Eolh, Elgr"
                            << "Spirit, Protection, Sanctuary, Refuge, Power, Divinity"
                            << "Gold"
                            << "Valkyrjur";
    QTest::newRow("Leo") << "Wunjo"
                         << "Uuinne, Vend, Wynn, Vin"
                         << "Joy, Pleasure, Hope, Fellowship"
                         << "Yellow"
                         << "Freyr,Elves";
    QTest::newRow("Virgo") << "Berkano"
                           << "Berkana, Bercna, Bjarkan, Beroc"
                           << "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry"
                           << "Dark Green"
                           << "Frigg,Nerthus,Hel";
    QTest::newRow("Libra") << "Tiwaz"
                           << "Tys, Tyr, Tir, Tiw, Ty"
                           << "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty"
                           << "Bright Red"
                           << "Tyr,Mani";
    QTest::newRow("Scorpio") << "Eihwaz"
                             << "Ezck, Yr, Eo"
                             << "Communication, Death, Regeneration, Knowledge, Dreaming"
                             << "Dark Blue"
                             << "Idhunna,Ullr";
    QTest::newRow("Sagittarius") << "Raidho"
                                 << "Raidha, Rad, Raid"
                                 << "Rhythm, Movement, Travel, Spiritual"
                                 << "Bright Red"
                                 << "Forseti";
    QTest::newRow("Capricorn") << "Nauthiz"
                               << "Noicz, Naud, Naudr, Nied"
                               << "Need, Help, Resistance, Love"
                               << "Black"
                               << "Nornir,Etins";
    QTest::newRow("Aquarius") << "Hagalaz"
                              << "Haal, Hagall, Hagl"
                              << "Transformation, Change, Evolution, Protection"
                              << "Light Blue"
                              << "Ymir";
    QTest::newRow("Pisces") << "Gebo"
                            << "Geuua, Gipt, Giof, Geofu, Gjof"
                            << "Gift, Exchange, Interaction, Balance"
                            << "Deep Blue"
                            << "Odin,Freya";
}

void tst_SignProfile::runeFields() {
    // The data tag, such as "Aries", is the only link from a row to its sign. A tag that
    // SunSignFromName does not recognise fails the QVERIFY below.
    const auto sign = SunSignFromName(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(sign);
    const SignProfile& row = Profile(*sign);
    // Confirms that Profile returns the row whose own Sign field matches, not just whatever row
    // sits at that position.
    QCOMPARE(row.Sign, *sign);
    QTEST(row.RuneStone.toString(), "stone");
    QTEST(row.RuneAlternativeNames.toString(), "names");
    QTEST(row.RuneKeywords.toString(), "keywords");
    QTEST(row.RuneFavorableColor.toString(), "colour");
    QTEST(row.RuneNordicGod.toString(), "god");
    // Each sign has its own stone and its own sign picture, both at the sign's number.
    QCOMPARE(row.RunePicture, int(*sign) + 1);
    QCOMPARE(row.SignPicture, int(*sign) + 1);
}

void tst_SignProfile::planetFields_data() {
    QTest::addColumn<QString>("planet");
    QTest::addColumn<QString>("rune");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("god");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("picture");
    // Runes that several signs share are spelled once here, so every row naming them expects the
    // same alternative names and keywords. The colour stays per row because it follows the planet:
    // Venus rows expect "Dark Blue,Light Red" and Mercury rows "Dark Blue", although both carry
    // Ansuz.
    const QString thurisazNames = "Thuith, Thorn, Thurs", thurisazWords = "Protection, Action, Destruction, Willpower";
    const QString ansuzNames = "Os, Ass, Ansur", ansuzWords = "Rebirth, Knowledge, Communication, Justice",
                  ansuzGods = "Odin,Freya,Dwarves";
    const QString mannazNames = "Manna, Madr, Mann, Madur", mannazWords = "Godhood, Humanity, Ancestors";
    const QString perthroNames = "Pertra, Peordh", perthroWords = "Birth, Wisdom, Kinship, Manifestation, Chance, Luck";
    // The picture goes with the planet rune, not the sign: Ansuz 1, Isa 2, Jera 3, Mannaz 4,
    // Perthro 5 and Thurisaz 6. Two signs with the same rune therefore expect the same number.
    QTest::newRow("Aries") << "Mars"
                           << "Thurisaz" << thurisazNames << thurisazWords << "Thor"
                           << "Bright Red" << 6;
    QTest::newRow("Taurus") << "Venus"
                            << "Ansuz" << ansuzNames << ansuzWords << ansuzGods << "Dark Blue,Light Red" << 1;
    QTest::newRow("Gemini") << "Mercury"
                            << "Ansuz" << ansuzNames << ansuzWords << ansuzGods << "Dark Blue" << 1;
    QTest::newRow("Cancer") << "The Moon"
                            << "Isa"
                            << "Icz, Iss, Is"
                            << "Constraint, Massive Force, Gradual Integration, Delay"
                            << "Rime Thurses"
                            << "Black" << 2;
    QTest::newRow("Leo") << "The Sun"
                         << "Jera"
                         << "Gaar, Ar, Ger, Jara"
                         << "Cycles, Right Action, Completion, Fertility, Natural Law"
                         << "Freyr,Sol"
                         << "Light Blue,White,Silver" << 3;
    QTest::newRow("Virgo") << "Mercury"
                           << "Ansuz" << ansuzNames << ansuzWords << ansuzGods << "Dark Blue" << 1;
    QTest::newRow("Libra") << "Venus"
                           << "Ansuz" << ansuzNames << ansuzWords << ansuzGods << "Dark Blue,Light Red" << 1;
    // A row with two planets still carries one rune. Scorpio's "Pluto and Mars" expects the same
    // rune, god, colour and picture as the Mars row.
    QTest::newRow("Scorpio") << "Pluto and Mars"
                             << "Thurisaz" << thurisazNames << thurisazWords << "Thor"
                             << "Bright Red" << 6;
    QTest::newRow("Sagittarius") << "Jupiter"
                                 << "Mannaz" << mannazNames << mannazWords << "Heimdall,Odin"
                                 << "Deep Red" << 4;
    QTest::newRow("Capricorn") << "Saturn"
                               << "Perthro" << perthroNames << perthroWords << "Nornir"
                               << "Black" << 5;
    QTest::newRow("Aquarius") << "Uranus and Saturn"
                              << "Perthro" << perthroNames << perthroWords << "Nornir"
                              << "Black" << 5;
    QTest::newRow("Pisces") << "Neptune and Jupiter"
                            << "Mannaz" << mannazNames << mannazWords << "Heimdall,Odin"
                            << "Deep Red" << 4;
}

void tst_SignProfile::planetFields() {
    const auto sign = SunSignFromName(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(sign);
    const SignProfile& row = Profile(*sign);
    QTEST(row.FavorablePlanet.toString(), "planet");
    QTEST(row.PlanetRune.toString(), "rune");
    QTEST(row.PlanetRuneAlternativeNames.toString(), "names");
    QTEST(row.PlanetRuneKeywords.toString(), "keywords");
    QTEST(row.PlanetGod.toString(), "god");
    QTEST(row.PlanetColor.toString(), "colour");
    // The picture column is an int and is compared directly rather than through toString.
    QTEST(row.PlanetRunePicture, "picture");
}

void tst_SignProfile::signFields_data() {
    QTest::addColumn<QString>("element");
    // "number" is a string column because several signs have two lucky numbers written as text,
    // such as "8 and 9".
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("compatibility");
    QTest::addColumn<QString>("stone");
    QTest::addColumn<QString>("quality");
    QTest::newRow("Aries") << "Fire"
                           << "9"
                           << "Red"
                           << "Tuesday"
                           << "Leo and Sagittarius"
                           << "Diamond"
                           << "Cardinal";
    QTest::newRow("Taurus") << "Earth"
                            << "6"
                            << "Green"
                            << "Friday"
                            << "Capricorn and Virgo"
                            << "Emerald"
                            << "Fixed";
    QTest::newRow("Gemini") << "Air"
                            << "5"
                            << "Yellow"
                            << "Wednesday"
                            << "Aquarius and Libra"
                            << "Agate"
                            << "Mutable";
    QTest::newRow("Cancer") << "Water"
                            << "2"
                            << "Silver"
                            << "Monday"
                            << "Pisces and Scorpio"
                            << "Pearl"
                            << "Cardinal";
    QTest::newRow("Leo") << "Fire"
                         << "8 and 9"
                         << "Gold"
                         << "Sunday"
                         << "Aries and Sagittarius"
                         << "Ruby"
                         << "Fixed";
    QTest::newRow("Virgo") << "Earth"
                           << "3 and 5"
                           << "Blue"
                           << "Wednesday"
                           << "Capricorn and Taurus"
                           << "Sapphire"
                           << "Mutable";
    QTest::newRow("Libra") << "Air"
                           << "6 and 9"
                           << "Blue"
                           << "Friday"
                           << "Aquarius and Gemini"
                           << "Opal"
                           << "Cardinal";
    QTest::newRow("Scorpio") << "Water"
                             << "2 and 4"
                             << "Burgundy and Black"
                             << "Tuesday"
                             << "Cancer and Pisces"
                             << "Topaz"
                             << "Fixed";
    QTest::newRow("Sagittarius") << "Fire"
                                 << "5 and 7"
                                 << "Purple"
                                 << "Thursday"
                                 << "Aries and Leo"
                                 << "Turquoise"
                                 << "Mutable";
    QTest::newRow("Capricorn") << "Earth"
                               << "8 and 2"
                               << "Brown"
                               << "Saturday"
                               << "Taurus and Virgo"
                               << "Garnet"
                               << "Cardinal";
    // Colours are compared exactly as written, separators included: Scorpio uses "and" while
    // Aquarius uses a comma.
    QTest::newRow("Aquarius") << "Air"
                              << "1 and 7"
                              << "Blue, Violet"
                              << "Wednesday"
                              << "Taurus and Virgo"
                              << "Amethyst"
                              << "Fixed";
    QTest::newRow("Pisces") << "Water"
                            << "2 and 6"
                            << "Sea green"
                            << "Friday"
                            << "Taurus and Virgo"
                            << "Aquamarine"
                            << "Mutable";
}

// Uses the same tag-to-sign lookup as runeFields; only the sign's own fields are compared here.
void tst_SignProfile::signFields() {
    const auto sign = SunSignFromName(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(sign);
    const SignProfile& row = Profile(*sign);
    QTEST(row.Element.toString(), "element");
    QTEST(row.LuckyNumber.toString(), "number");
    QTEST(row.LuckyColor.toString(), "colour");
    QTEST(row.LuckyDay.toString(), "day");
    QTEST(row.Compatibility.toString(), "compatibility");
    QTEST(row.BirthStone.toString(), "stone");
    QTEST(row.Quality.toString(), "quality");
}

// Compares every row with every other row, in both orders. Rune stone, rune text and both traits
// texts must differ between any two signs. The planet rune text and picture must be equal exactly
// when the planet rune name is equal, so Taurus, Gemini, Virgo and Libra, which all carry Ansuz,
// must share one PlanetRuneAbout and one picture.
void tst_SignProfile::rowsSharingAPlanetRuneShareItsTexts() {
    const auto& rows = SignProfiles();
    for (const SignProfile& a : rows) {
        // Empty texts are refused first, since two empty texts would otherwise pass as a shared
        // text.
        QVERIFY(!a.RuneAbout.isEmpty() && !a.PlanetRuneAbout.isEmpty());
        QVERIFY(!a.PositiveTraits.isEmpty() && !a.NegativeTraits.isEmpty() && !a.FamousPersonalities.isEmpty());
        for (const SignProfile& b : rows) {
            // Both loops walk the same table, so a row is recognised as itself by address and not
            // compared with itself.
            if (&a == &b) continue;
            QVERIFY2(a.RuneStone != b.RuneStone, qPrintable(a.RuneStone.toString()));
            QVERIFY(a.RuneAbout != b.RuneAbout);
            QVERIFY(a.PositiveTraits != b.PositiveTraits && a.NegativeTraits != b.NegativeTraits);
            if (a.PlanetRune == b.PlanetRune) {
                QCOMPARE(a.PlanetRuneAbout, b.PlanetRuneAbout);
                QCOMPARE(a.PlanetRunePicture, b.PlanetRunePicture);
            } else {
                QVERIFY(a.PlanetRuneAbout != b.PlanetRuneAbout);
                QVERIFY(a.PlanetRunePicture != b.PlanetRunePicture);
            }
        }
    }
}

// For every sign index, the name from SunSignName must find a row, and the pointer must equal
// Profile's, so FindSignProfile hands back the table's own row. SignName must also match the
// SunSignNames entry at that index.
void tst_SignProfile::lookupByName() {
    for (int i = 0; i < SunSignCount; ++i) {
        const SignProfile* row = FindSignProfile(SunSignName(SunSign(i)));
        QVERIFY(row);
        QCOMPARE(row, &Profile(SunSign(i)));
        QCOMPARE(row->SignName(), SunSignNames[size_t(i)]);
    }
    // The empty name and lower-case "capricorn" both return nullptr, so lookup finds nothing for
    // empty input and is case-sensitive.
    QCOMPARE(FindSignProfile(u""), nullptr);
    QCOMPARE(FindSignProfile(u"capricorn"), nullptr);
}

// The prose is read in boxes of fixed size and in the printed report: each text is a paragraph of
// reasonable length with no stray blanks, only Fehu's has a second paragraph, and no two texts of one
// kind open alike.
void tst_SignProfile::proseTexts() {
    // The lambda takes any table that has size(), indexing and toString on its elements. openings
    // starts empty on each call, so repeated openings are only looked for within one kind of text.
    const auto check = [](const char* kind, const auto& texts) {
        QStringList openings;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString text = texts[i].toString();
            const QString where = QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i);
            // Length is counted in UTF-16 code units and must lie in 230–1000; the failure message
            // carries the table name, index and actual length.
            QVERIFY2(text.size() >= 230 && text.size() <= 1000,
                     qPrintable(where + ": " + QString::number(text.size())));
            QVERIFY2(text == text.trimmed(), qPrintable(where));
            // Only index 0 of the RuneAbout table may hold one CRLF between two paragraphs; every
            // other text must hold none.
            const bool twoParagraphs = kind == QLatin1String("RuneAbout") && i == 0;
            QCOMPARE(text.count(QStringLiteral("\r\n")), twoParagraphs ? 1 : 0);
            // A line feed in any other text fails as well, so a bare LF cannot stand in for the
            // missing CRLF check.
            QVERIFY2(!text.contains(u'\n') || twoParagraphs, qPrintable(where));
            QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(where));
            // The opening is the first two space-separated words: a text starting "The rune of"
            // gives "The rune".
            const QString opening = text.section(u' ', 0, 1);
            QVERIFY2(!openings.contains(opening), qPrintable(where + ": " + opening));
            openings << opening;
        }
    };
    check("RuneAbout", RuneAboutTexts);
    check("PlanetRuneAbout", PlanetRuneAboutTexts);
    check("PositiveTraits", PositiveTraitsTexts);
    check("NegativeTraits", NegativeTraitsTexts);
    // Each traits table is read side by side with the other signs' rows.
    for (const auto* traits : {&PositiveTraitsTexts, &NegativeTraitsTexts}) {
        QStringList described;
        for (QStringView text : *traits)
            if (OpensByDescribingYou(text)) described << text.left(40).toString();
        QVERIFY2(described.size() <= 2, qPrintable(described.join(u" | ")));
    }
    // The rune texts are about their own rune.
    for (const SignProfile& row : SignProfiles()) {
        QVERIFY2(row.RuneAbout.contains(row.RuneStone), qPrintable(row.RuneStone.toString()));
        QVERIFY2(row.PlanetRuneAbout.contains(row.PlanetRune), qPrintable(row.PlanetRune.toString()));
    }
}

void tst_SignProfile::famousPersonalities() {
    // One set spans all rows, so a person may not appear under two signs.
    QSet<QString> everyone;
    for (const SignProfile& row : SignProfiles()) {
        const QString line = row.FamousPersonalities.toString();
        // Names are split on comma plus space. A comma still inside a name afterwards means a
        // separator without its space, which the check below refuses.
        const QStringList names = line.split(QStringLiteral(", "));
        // Each sign lists five to seven people.
        QVERIFY2(names.size() >= 5 && names.size() <= 7, qPrintable(line));
        for (const QString& name : names) {
            // Full names only, and nobody twice.
            QVERIFY2(name.contains(u' ') && name == name.trimmed() && !name.contains(u','), qPrintable(line));
            QVERIFY2(!everyone.contains(name), qPrintable(name));
            everyone.insert(name);
        }
    }
}

QTEST_GUILESS_MAIN(tst_SignProfile)
#include "tst_SignProfile.moc"
