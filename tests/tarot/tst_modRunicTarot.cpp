/*
 * Checks the tarot profile of each sun sign: its rune, card and planet names and picture numbers,
 * and that the picture titles carry the same names. Rune and planet fields are compared by pointer
 * and length with the astrology profile, so they must be views onto the same text, not copies.
 * Cards shared by several signs must share one text and picture. Further tests cover the card
 * texts' length and form, exact-match sign lookup, the one field holding a line break, and the
 * empty ends of the card list.
 */
#include "assets/Pictures.h"
#include "astrology/SignProfile.h"
#include "tarot/CardTexts.h"
#include "tarot/modRunicTarot.h"

#include <QRegularExpression>
#include <QTest>

using modRunicAstrology::SunSign;
using modRunicTarot::TarotProfile;

namespace {

// Aborts the whole run through qFatal on an unknown sign, since every later check needs a profile.
TarotProfile profileOf(const QString& sign) {
    const std::optional<TarotProfile> p = modRunicTarot::FindTarotProfile(sign);
    if (!p) qFatal("no profile for %s", qPrintable(sign));
    return *p;
}

// The profile's rune and planet fields, beside the astrology row's, as (name, tarot, astrology).
struct SharedField {
    // Field name printed when a check fails.
    const char* name;
    QStringView tarot;
    QStringView astrology;
};
// Thirteen pairs: six rune fields and seven planet fields, each a view from the tarot profile
// beside the same field of the astrology profile.
std::array<SharedField, 13> sharedFields(const TarotProfile& t, const modRunicAstrology::SignProfile& a) {
    return {{
        {"RuneStone", t.RuneStone, a.RuneStone},
        {"RuneAlternativeNames", t.RuneAlternativeNames, a.RuneAlternativeNames},
        {"RuneKeywords", t.RuneKeywords, a.RuneKeywords},
        {"RuneAbout", t.RuneAbout, a.RuneAbout},
        {"RuneFavorableColor", t.RuneFavorableColor, a.RuneFavorableColor},
        {"RuneNordicGod", t.RuneNordicGod, a.RuneNordicGod},
        {"FavorablePlanet", t.FavorablePlanet, a.FavorablePlanet},
        {"PlanetRune", t.PlanetRune, a.PlanetRune},
        {"PlanetRuneAlternativeNames", t.PlanetRuneAlternativeNames, a.PlanetRuneAlternativeNames},
        {"PlanetRuneKeywords", t.PlanetRuneKeywords, a.PlanetRuneKeywords},
        {"PlanetRuneAbout", t.PlanetRuneAbout, a.PlanetRuneAbout},
        {"PlanetGod", t.PlanetGod, a.PlanetGod},
        {"PlanetColor", t.PlanetColor, a.PlanetColor},
    }};
}

} // namespace

class tst_modRunicTarot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per sign, giving the sun-sign rune and card with their pictures, then the favourable
    // planet with its rune and card and their pictures. Several signs share a planet card; Taurus,
    // Gemini, Virgo and Libra all get the Chariot, picture 1.
    void cardsOfEverySign_data() {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("runeStone");
        QTest::addColumn<int>("runePicture");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("cardPicture");
        QTest::addColumn<QString>("planet");
        QTest::addColumn<QString>("planetRune");
        QTest::addColumn<int>("planetRunePicture");
        QTest::addColumn<QString>("planetCard");
        QTest::addColumn<int>("planetCardPicture");
        const auto row = [](const char* sign, const char* rune, int runePic, const char* card, int cardPic,
                            const char* planet, const char* planetRune, int planetRunePic, const char* planetCard,
                            int planetCardPic) {
            QTest::newRow(sign) << QString::fromLatin1(sign) << QString::fromLatin1(rune) << runePic
                                << QString::fromLatin1(card) << cardPic << QString::fromLatin1(planet)
                                << QString::fromLatin1(planetRune) << planetRunePic << QString::fromLatin1(planetCard)
                                << planetCardPic;
        };
        row("Aries", "Fehu", 1, "Tower", 15, "Mars", "Thurisaz", 6, "Emperor", 3);
        row("Taurus", "Uruz", 2, "High Priestess", 7, "Venus", "Ansuz", 1, "Chariot", 1);
        row("Gemini", "Ehwaz", 3, "Lovers", 9, "Mercury", "Ansuz", 1, "Chariot", 1);
        row("Cancer", "Algiz", 4, "Moon", 11, "The Moon", "Isa", 2, "Star", 12);
        row("Leo", "Wunjo", 5, "Strength", 13, "The Sun", "Jera", 3, "Sun", 14);
        row("Virgo", "Berkano", 6, "Empress", 4, "Mercury", "Ansuz", 1, "Chariot", 1);
        row("Libra", "Tiwaz", 7, "Justice", 8, "Venus", "Ansuz", 1, "Chariot", 1);
        row("Scorpio", "Eihwaz", 8, "Hanged Man", 5, "Pluto and Mars", "Thurisaz", 6, "Emperor", 3);
        row("Sagittarius", "Raidho", 9, "Hierophant", 6, "Jupiter", "Mannaz", 4, "Magician", 10);
        row("Capricorn", "Nauthiz", 10, "Devil", 2, "Saturn", "Perthro", 5, "Wheel Of Fortune", 16);
        row("Aquarius", "Hagalaz", 11, "World", 17, "Uranus and Saturn", "Perthro", 5, "Wheel Of Fortune", 16);
        row("Pisces", "Gebo", 12, "Lovers", 9, "Neptune and Jupiter", "Mannaz", 4, "Magician", 10);
    }
    void cardsOfEverySign() {
        QFETCH(QString, sign);
        const TarotProfile p = profileOf(sign);
        // The profile's Sign must name back to the sign it was looked up by.
        QCOMPARE(modRunicAstrology::SunSignName(p.Sign), sign);
        QTEST(p.RuneStone.toString(), "runeStone");
        QTEST(p.RunePicture, "runePicture");
        QTEST(p.TarotCard.toString(), "card");
        QTEST(p.TarotCardPicture, "cardPicture");
        QTEST(p.FavorablePlanet.toString(), "planet");
        QTEST(p.PlanetRune.toString(), "planetRune");
        QTEST(p.PlanetRunePicture, "planetRunePicture");
        QTEST(p.PlanetTarotCard.toString(), "planetCard");
        QTEST(p.PlanetTarotCardPicture, "planetCardPicture");
        // The pictures the window shows are the ones that carry these names.
        using assets::PictureList;
        // Picture numbers index separate lists: cards in TarotCards, the sign rune in
        // AstrologyStones, and the planet rune in AstrologyPlanetStones, so Ansuz and the Chariot
        // can both be number 1.
        QCOMPARE(assets::PictureTitle(PictureList::TarotCards, p.TarotCardPicture), p.TarotCard.toString());
        QCOMPARE(assets::PictureTitle(PictureList::TarotCards, p.PlanetTarotCardPicture), p.PlanetTarotCard.toString());
        QCOMPARE(assets::PictureTitle(PictureList::AstrologyStones, p.RunePicture), p.RuneStone.toString());
        QCOMPARE(assets::PictureTitle(PictureList::AstrologyPlanetStones, p.PlanetRunePicture),
                 p.PlanetRune.toString());
        QVERIFY(!p.TarotCardAbout.isEmpty());
        QVERIFY(!p.PlanetTarotCardAbout.isEmpty());
    }

    // The rune and planet content is the astrology row itself, not a copy that could drift.
    void runeAndPlanetFieldsAreTheAstrologyRow() {
        // Walks every sign by its enum value, from 0 up to SunSignCount - 1.
        for (int i = 0; i < modRunicAstrology::SunSignCount; ++i) {
            const auto sign = SunSign(i);
            const TarotProfile t = modRunicTarot::TarotProfileFor(sign);
            const modRunicAstrology::SignProfile& a = modRunicAstrology::Profile(sign);
            for (const SharedField& f : sharedFields(t, a)) {
                QVERIFY2(!f.tarot.isEmpty(), f.name);
                // Equal data pointers and sizes prove that both views cover the same characters;
                // equal text held in separate storage would fail.
                QVERIFY2(f.tarot.data() == f.astrology.data() && f.tarot.size() == f.astrology.size(), f.name);
            }
            QCOMPARE(t.RunePicture, a.RunePicture);
            QCOMPARE(t.PlanetRunePicture, a.PlanetRunePicture);
        }
    }

    // Each row names a card, the signs that get it, whether it is their planet card or their
    // sun-sign card, and the picture number they should share.
    void sharedCardsShareTextAndPicture_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("signs");
        QTest::addColumn<bool>("planetCard");
        QTest::addColumn<int>("picture");
        QTest::newRow("Lovers") << "Lovers" << QStringList{"Gemini", "Pisces"} << false << 9;
        QTest::newRow("Emperor") << "Emperor" << QStringList{"Aries", "Scorpio"} << true << 3;
        QTest::newRow("Magician") << "Magician" << QStringList{"Sagittarius", "Pisces"} << true << 10;
        QTest::newRow("Wheel Of Fortune") << "Wheel Of Fortune" << QStringList{"Capricorn", "Aquarius"} << true << 16;
        QTest::newRow("Chariot") << "Chariot" << QStringList{"Taurus", "Gemini", "Virgo", "Libra"} << true << 1;
    }
    void sharedCardsShareTextAndPicture() {
        QFETCH(QString, card);
        QFETCH(QStringList, signs);
        QFETCH(bool, planetCard);
        QFETCH(int, picture);
        // text starts null, so the first sign's text becomes the one every later sign must equal.
        QStringView text;
        for (const QString& sign : signs) {
            const TarotProfile p = profileOf(sign);
            QCOMPARE((planetCard ? p.PlanetTarotCard : p.TarotCard).toString(), card);
            QCOMPARE(planetCard ? p.PlanetTarotCardPicture : p.TarotCardPicture, picture);
            const QStringView about = planetCard ? p.PlanetTarotCardAbout : p.TarotCardAbout;
            if (text.isNull()) text = about;
            QCOMPARE(about, text);
        }
        // The Lovers of the sun-sign tab and the planet cards read the same wherever they appear.
        QCOMPARE(text, modRunicTarot::TarotCardAbout(picture));
    }

    void onlyTheFehuTextBreaksALine() {
        QStringList withBreaks;
        for (int i = 0; i < modRunicAstrology::SunSignCount; ++i) {
            const TarotProfile p = modRunicTarot::TarotProfileFor(SunSign(i));
            // Card names, FavorablePlanet, PlanetRune and PlanetRuneAlternativeNames are left out
            // of this scan.
            const std::array<std::pair<const char*, QStringView>, 12> texts = {{
                {"RuneStone", p.RuneStone},
                {"RuneAlternativeNames", p.RuneAlternativeNames},
                {"RuneKeywords", p.RuneKeywords},
                {"RuneAbout", p.RuneAbout},
                {"RuneFavorableColor", p.RuneFavorableColor},
                {"RuneNordicGod", p.RuneNordicGod},
                {"TarotCardAbout", p.TarotCardAbout},
                {"PlanetRuneAbout", p.PlanetRuneAbout},
                {"PlanetRuneKeywords", p.PlanetRuneKeywords},
                {"PlanetGod", p.PlanetGod},
                {"PlanetColor", p.PlanetColor},
                {"PlanetTarotCardAbout", p.PlanetTarotCardAbout},
            }};
            // Each field holding a CR or LF is recorded as its sign name and field name, joined by
            // a space.
            for (const auto& [field, text] : texts)
                if (text.contains(u'\n') || text.contains(u'\r'))
                    withBreaks << modRunicAstrology::SunSignName(SunSign(i)).toString() + u' ' + QLatin1String(field);
        }
        QCOMPARE(withBreaks, QStringList{QStringLiteral("Aries RuneAbout")});
    }

    // Each row differs from a table name by case, spacing or length, or names no sign at all, so
    // the lookup must find nothing.
    void signNameMustMatchWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "aries";
        QTest::newRow("upper case") << "ARIES";
        QTest::newRow("trailing space") << "Aries ";
        QTest::newRow("part of a name") << "Capri";
        QTest::newRow("empty") << "";
        QTest::newRow("not a sign") << "Ophiuchus";
    }
    void signNameMustMatchWhole() {
        QFETCH(QString, name);
        QVERIFY(!modRunicTarot::FindTarotProfile(name).has_value());
    }

    // One paragraph each, of the length the window's box holds, spoken to the reader. The Emperor
    // runs its two passages together ("...reasoning guide you.Your competitive..."): that is the
    // one place in any card text where a sentence runs straight into the next.
    void cardTexts() {
        // Matches a sentence's closing mark followed directly by a capital letter, i.e. a new
        // sentence with no space before it.
        static const QRegularExpression joined(QStringLiteral("[.!?][A-Z]"));
        // Card pictures run from 1 to TarotCardCount; cardListEnds shows that 0 and 18 have no
        // name.
        for (int picture = 1; picture <= modRunicTarot::TarotCardCount; ++picture) {
            const QString name = modRunicTarot::TarotCardName(picture).toString();
            const QString text = modRunicTarot::TarotCardAbout(picture).toString();
            // Between 200 and 310 characters, both ends included.
            QVERIFY2(text.size() >= 200 && text.size() <= 310, qPrintable(name));
            QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(name));
            QVERIFY2(text.contains(QLatin1String("you"), Qt::CaseInsensitive), qPrintable(name));
            QVERIFY2(text == text.trimmed() && !text.contains(QLatin1String("  ")), qPrintable(name));
            QCOMPARE(text.count(joined), name == u"Emperor" ? 1 : 0);
            // Our own pages part them; every other text stays as it is.
            const QString onPage = modRunicTarot::CardTextOnOwnPages(text);
            QCOMPARE(onPage.count(joined), 0);
            // The Emperor's text grows by exactly one character, the space added at the join;
            // every other text keeps its size.
            QCOMPARE(onPage.size(), text.size() + (name == u"Emperor" ? 1 : 0));
        }
        // Picture 3 is the Emperor, as the table rows for Aries and Scorpio show.
        QVERIFY(modRunicTarot::CardTextOnOwnPages(modRunicTarot::TarotCardAbout(3)).contains(u"guide you. Your"));
    }

    // Valid pictures run from 1 to 17, and 17 is World; 0 and 18 give an empty name, and 0 gives
    // an empty text.
    void cardListEnds() {
        QVERIFY(modRunicTarot::TarotCardName(0).isEmpty());
        QVERIFY(modRunicTarot::TarotCardName(18).isEmpty());
        QCOMPARE(modRunicTarot::TarotCardName(17), u"World");
        QVERIFY(modRunicTarot::TarotCardAbout(0).isEmpty());
    }
};

// No widgets are needed, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(tst_modRunicTarot)
#include "tst_modRunicTarot.moc"
