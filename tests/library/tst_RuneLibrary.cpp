/*
 * Qt Test suite for the rune library. It covers the ordered rune list, the pages WritePage lays
 * out into a QTextDocument, Search, page links, the rune of the day and PDF output. Helpers in the
 * anonymous namespace flatten a written page into block texts or anchor hrefs and cut out
 * sections, and most tests compare those against expectations written inline. Each data function
 * tags its rows with a rune name, and the test function recovers the rune from
 * QTest::currentDataTag, so every tag must be an exact rune name. searchFindsWhatThePageSays
 * reuses the page data table, so one row set drives both tests.
 */
#include "astrology/SignProfile.h"
#include "library/RuneLibrary.h"
#include "library/RunePage.h"
#include "numerology/modRunesNumerology.h"
#include "shell/SafeFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <set>

using namespace library;
using modRunesReading::Facing;

// Declares Facing to Qt's meta-type system so a Facing value can be held in a QVariant.
Q_DECLARE_METATYPE(Facing)

namespace {

// Linear, case-sensitive search of Runes() by name; returns nullptr when no rune has that name,
// and otherwise a pointer that searchFindsWhatThePageSays subtracts from Runes().data() to get the
// rune's position.
const LibraryRune* Named(const QString& name) {
    for (const LibraryRune& rune : Runes()) {
        if (rune.name == name) return &rune;
    }
    return nullptr;
}

// Every paragraph of the page, table cells included, in order.
QStringList Blocks(const QTextDocument& document) {
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    return blocks;
}

// Collects each distinct anchor href in the order it is first met, scanning every fragment of
// every block.
QStringList LinksOf(const QTextDocument& document) {
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A link can span several fragments when formatting changes inside it, and a page may
            // link the same target twice; the contains check keeps each href to one entry either
            // way.
            if (format.isAnchor() && !links.contains(format.anchorHref())) links << format.anchorHref();
        }
    }
    return links;
}

// A block counts as a card only when its whole text equals one of these names, so a card mentioned
// inside a sentence is not counted.
const QStringList CardNames = {
    QStringLiteral("Chariot"),          QStringLiteral("Devil"),      QStringLiteral("Emperor"),
    QStringLiteral("Empress"),          QStringLiteral("Hanged Man"), QStringLiteral("Hierophant"),
    QStringLiteral("High Priestess"),   QStringLiteral("Justice"),    QStringLiteral("Lovers"),
    QStringLiteral("Magician"),         QStringLiteral("Moon"),       QStringLiteral("Star"),
    QStringLiteral("Strength"),         QStringLiteral("Sun"),        QStringLiteral("Tower"),
    QStringLiteral("Wheel Of Fortune"), QStringLiteral("World"),
};

// The blocks under a section heading, up to the next one.
QStringList Section(const QStringList& blocks, const QString& heading) {
    // Any of these headings ends a section, even when it is not the heading asked for.
    static const QStringList headings = {QStringLiteral("Meanings"), QStringLiteral("Runic Astrology"),
                                         QStringLiteral("Runes Numerology"), QStringLiteral("Runic Tarot")};
    const qsizetype start = blocks.indexOf(heading);
    // A heading absent from the page gives an empty section, so keyword checks against it compare
    // with an empty list.
    if (start < 0) return {};
    qsizetype end = start + 1;
    while (end < blocks.size() && !headings.contains(blocks[end]))
        ++end;
    // Example: blocks ["Runic Astrology", "a", "b", "Runes Numerology"] with heading "Runic
    // Astrology" give start 0 and end 3, and mid(1, 2) returns ["a", "b"]; with no later heading,
    // end reaches size() and the section runs to the last block.
    return blocks.mid(start + 1, end - start - 1);
}

QStringList Split(const char* list) {
    // Skipping empty parts makes "" an empty list rather than one empty string, which is how the
    // data rows say "none".
    return QString::fromUtf8(list).split(u'|', Qt::SkipEmptyParts);
}

} // namespace

class tst_RuneLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void futharkOrderWithBlankLast() {
        QStringList names;
        for (const LibraryRune& rune : Runes())
            names << rune.name;
        QCOMPARE(names, Split("Fehu|Uruz|Thurisaz|Ansuz|Raidho|Kenaz|Gebo|Wunjo|Hagalaz|Nauthiz|Isa|Jera|Eihwas|"
                              "Perthro|Algiz|Sowilo|Tiwas|Berkano|Ehwas|Mannaz|Laguz|Ingwaz|Dagaz|Othala|Blank"));
        // Each rune once, each with its own glyph but Blank.
        std::set<int> readingIndexes, glyphs;
        for (const LibraryRune& rune : Runes()) {
            readingIndexes.insert(rune.readingIndex);
            // A negative glyph marks a rune with no glyph, so only runes with glyph >= 0 are
            // counted: 24 distinct glyphs among 25 runes, and the last check pins the missing one
            // on Blank.
            if (rune.glyph >= 0) glyphs.insert(rune.glyph);
        }
        QCOMPARE(int(readingIndexes.size()), 25);
        QCOMPARE(int(glyphs.size()), 24);
        QCOMPARE(Runes().back().glyph, -1);
    }

    // What each rune's page says of it beyond the reading, written out from the programs' content
    // rather than taken from their tables.
    void pageNamesExactlyItsLinks_data() {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("planets");
        QTest::addColumn<int>("destiny");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("spellings");
        QTest::addColumn<QString>("astrologyKeywords");
        QTest::addColumn<QString>("numerologyKeywords");
        // Each row is tagged with the rune name. Planets and cards are '|' lists, keywords are ",
        // " lists, and a destiny of 0 means none.
        const auto row = [](const char* rune, const char* sign, const char* planets, int destiny, const char* cards,
                            const char* spellings, const char* astrology, const char* numerology) {
            QTest::newRow(rune) << QString::fromUtf8(sign) << QString::fromUtf8(planets) << destiny
                                << QString::fromUtf8(cards) << QString::fromUtf8(spellings)
                                << QString::fromUtf8(astrology) << QString::fromUtf8(numerology);
        };
        row("Fehu", "Aries", "", 11, "Tower", "", "Wealth, Mobility, Fulfillment, Intuition",
            "Joy, Pleasure, Hope, Fellowship");
        row("Uruz", "Taurus", "", 5, "High Priestess", "", "Beginnings, Spirituality, Opportunity, Harmony",
            "Light, Enlightenment, Awakening, Intuition");
        // "Pluto and Mars" is a single entry, the planet name as the page prints it before ", the
        // favourable planet of".
        row("Thurisaz", "", "Mars|Pluto and Mars", 0, "Emperor", "", "Protection, Action, Destruction, Willpower", "");
        row("Ansuz", "", "Venus|Mercury", 0, "Chariot", "", "Rebirth, Knowledge, Communication, Justice", "");
        row("Raidho", "Sagittarius", "", 0, "Hierophant", "", "Rhythm, Movement, Travel, Spiritual", "");
        // A row with every column empty expects the page to say that no program uses the rune.
        row("Kenaz", "", "", 0, "", "", "", "");
        row("Gebo", "Pisces", "", 2, "Lovers", "", "Gift, Exchange, Interaction, Balance",
            "Transformation, Change, Evolution, Protection");
        row("Wunjo", "Leo", "", 3, "Strength", "", "Joy, Pleasure, Hope, Fellowship",
            "Ancestry, Prosperity, Inheritance, Family");
        row("Hagalaz", "Aquarius", "", 0, "World", "", "Transformation, Change, Evolution, Protection", "");
        row("Nauthiz", "Capricorn", "", 0, "Devil", "", "Need, Help, Resistance, Love", "");
        row("Isa", "", "The Moon", 0, "Star", "", "Constraint, Massive Force, Gradual Integration, Delay", "");
        row("Jera", "", "The Sun", 0, "Sun", "", "Cycles, Right Action, Completion, Fertility, Natural Law", "");
        row("Eihwas", "Scorpio", "", 9, "Hanged Man", "Eihwaz",
            "Communication, Death, Regeneration, Knowledge, Dreaming", "Gift, Exchange, Interaction, Balance");
        row("Perthro", "", "Saturn|Uranus and Saturn", 6, "Wheel Of Fortune", "",
            "Birth, Wisdom, Kinship, Manifestation, Chance, Luck", "Duality, Movement, Partnership, Interaction");
        row("Algiz", "Cancer", "", 1, "Moon", "", "Spirit, Protection, Sanctuary, Refuge, Power, Divinity",
            "Wealth, Mobility, Fulfillment, Intuition");
        row("Sowilo", "", "", 0, "", "", "", "");
        row("Tiwas", "Libra", "", 0, "Justice", "Tiwaz",
            "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty", "");
        row("Berkano", "Virgo", "", 7, "Empress", "",
            "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry",
            "Protection, Action, Destruction, Willpower");
        // Ehwas shares the Lovers card with Gebo, so a card may belong to more than one rune.
        row("Ehwas", "Gemini", "", 8, "Lovers", "Ehwaz", "Duality, Movement, Partnership, Interaction, Harmony",
            "Knowledge, Fire, Guiding Light, Fertility");
        row("Mannaz", "", "Jupiter|Neptune and Jupiter", 0, "Magician", "", "Godhood, Humanity, Ancestors", "");
        row("Laguz", "", "", 0, "", "", "", "");
        row("Ingwaz", "", "", 0, "", "", "", "");
        row("Dagaz", "", "", 0, "", "", "", "");
        // Othala has only a destiny number, which is enough to keep the "do not use this rune"
        // sentence off its page.
        row("Othala", "", "", 4, "", "", "", "Rebirth, Growth, Transition, Spirit");
        row("Blank", "", "", 0, "", "", "", "");
    }
    void pageNamesExactlyItsLinks() {
        QFETCH(QString, sign);
        QFETCH(QString, planets);
        QFETCH(int, destiny);
        QFETCH(QString, cards);
        QFETCH(QString, spellings);
        QFETCH(QString, astrologyKeywords);
        QFETCH(QString, numerologyKeywords);
        // QVERIFY stops the row at once if its tag does not name a rune, before the pointer is
        // dereferenced.
        const LibraryRune* rune = Named(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(rune);
        QTextDocument document;
        WritePage(document, *rune, PageStyle{});
        const QStringList blocks = Blocks(document);

        QCOMPARE(blocks.value(0), rune->name);
        // filter returns every matching block, so comparing against a one-element list also fails
        // on a duplicated line.
        const QStringList alsoSpelled = blocks.filter(QRegularExpression(QStringLiteral("^Also spelled ")));
        QCOMPARE(alsoSpelled,
                 spellings.isEmpty() ? QStringList() : QStringList{QStringLiteral("Also spelled ") + spellings});

        // The sign whose rune it is, named and linked to both birth-date programs.
        const QStringList signLines = blocks.filter(QRegularExpression(QStringLiteral("^The rune of ")));
        QCOMPARE(signLines, sign.isEmpty() ? QStringList()
                                           : QStringList{QStringLiteral("The rune of %1 in Runic Astrology and Runic "
                                                                        "Tarot.")
                                                             .arg(sign)});
        const QStringList links = LinksOf(document);
        if (!sign.isEmpty()) {
            // Only presence is checked here; sharedPlanetRuneLinksEverySignThatShowsIt checks one
            // page's exact set of links.
            QVERIFY(links.contains(QStringLiteral("astrology:") + sign));
            QVERIFY(links.contains(QStringLiteral("tarot:") + sign));
        }

        QStringList planetsNamed;
        for (const QString& block : blocks) {
            const qsizetype at = block.indexOf(QStringLiteral(", the favourable planet of "));
            // at > 0 requires text before the phrase, and that text is the planet: "Mars, the
            // favourable planet of Aries (god: Thor; colour: Bright Red)" yields "Mars".
            if (at > 0) planetsNamed << block.left(at);
        }
        // The lists are compared in page order, so planets must appear in the order the row gives
        // them.
        QCOMPARE(planetsNamed, Split(planets.toUtf8().constData()));

        // The number the rune stands for, as the numerology program says it.
        QCOMPARE(blocks.filter(QRegularExpression(QStringLiteral("^Destiny number "))),
                 destiny ? QStringList{QStringLiteral("Destiny number %1").arg(destiny)} : QStringList());
        // Anchored at the block's end, this catches the sentence form of the destiny number, as
        // opposed to the "Destiny number N" heading checked above.
        QCOMPARE(blocks.filter(QRegularExpression(QStringLiteral("destiny number \\d+\\.$"))),
                 destiny ? QStringList{QStringLiteral("In Runes Numerology this rune stands for destiny number %1.")
                                           .arg(destiny)}
                         : QStringList());

        // Each program's words under that program's name.
        QCOMPARE(Section(blocks, QStringLiteral("Runic Astrology")).filter(QStringLiteral("Keywords: ")),
                 astrologyKeywords.isEmpty() ? QStringList()
                                             : QStringList{QStringLiteral("Keywords: ") + astrologyKeywords});
        QCOMPARE(Section(blocks, QStringLiteral("Runes Numerology")).filter(QStringLiteral("Keywords: ")),
                 numerologyKeywords.isEmpty() ? QStringList()
                                              : QStringList{QStringLiteral("Keywords: ") + numerologyKeywords});
        if (destiny) {
            const QStringList numerology = Section(blocks, QStringLiteral("Runes Numerology"));
            const modRunesNumerology::DestinyRow* row = modRunesNumerology::FindDestinyRow(destiny);
            // section(u'\r', 0, 0) keeps the text before the first carriage return, so only the
            // meaning's first paragraph must appear in the numerology section.
            QVERIFY(numerology.contains(row->RuneMeaning.toString().section(u'\r', 0, 0)));
        }

        QStringList cardsNamed;
        for (const QString& block : blocks) {
            if (CardNames.contains(block)) cardsNamed << block;
        }
        // Cards are compared in page order against the row's list.
        QCOMPARE(cardsNamed, Split(cards.toUtf8().constData()));

        // The closing sentence must appear exactly when the rune has no sign, planet, destiny or
        // card; keywords and spellings play no part because in these rows they only come with one
        // of those four.
        const bool nothingMore = sign.isEmpty() && planets.isEmpty() && !destiny && cards.isEmpty();
        QCOMPARE(blocks.contains(QStringLiteral("The astrology, numerology and tarot programs do not use this rune.")),
                 nothingMore);
    }

    // Whatever the page says finds the rune: its sign, planets, gods, colours, cards, keywords,
    // and every word of its meanings, taken here from the programs' tables.
    void searchFindsWhatThePageSays_data() { pageNamesExactlyItsLinks_data(); }
    void searchFindsWhatThePageSays() {
        QFETCH(QString, sign);
        QFETCH(QString, planets);
        QFETCH(int, destiny);
        QFETCH(QString, cards);
        QFETCH(QString, astrologyKeywords);
        QFETCH(QString, numerologyKeywords);
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        // The pointer difference is the rune's index in Runes(), which is the value Search returns
        // for it.
        const int position = int(Named(name) - Runes().data());

        QStringList wanted{name};
        wanted += astrologyKeywords.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        wanted += numerologyKeywords.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        wanted += cards.split(u'|', Qt::SkipEmptyParts);
        if (destiny) wanted << QString::number(destiny);
        // When the sign has a profile, its name, the rune's colour and its gods must all find the
        // rune.
        if (const modRunicAstrology::SignProfile* row = modRunicAstrology::FindSignProfile(sign)) {
            wanted << sign << row->RuneFavorableColor.toString();
            // The tables keep gods comma-separated without spaces, so splitting on ',' gives whole
            // names.
            wanted += row->RuneNordicGod.toString().split(u',');
        }
        for (const QString& planet : planets.split(u'|', Qt::SkipEmptyParts)) {
            wanted << planet;
            // Every sign whose favourable planet is this one adds its planet colour, sign name and
            // planet gods; Ansuz's Venus, for example, brings in Taurus and Libra.
            for (const modRunicAstrology::SignProfile& row : modRunicAstrology::SignProfiles()) {
                if (row.FavorablePlanet != planet) continue;
                wanted << row.PlanetColor.toString() << row.SignName().toString();
                wanted += row.PlanetGod.toString().split(u',');
            }
        }
        // The rune's position in the reading's own name list, which is what indexes the three
        // meaning tables; it is looked up rather than taken from Runes().
        const auto index =
            size_t(std::find(modRunesReading::RuneNames.begin(), modRunesReading::RuneNames.end(), name) -
                   modRunesReading::RuneNames.begin());
        for (const auto* table :
             {&modRunesReading::RuneMeanings, &modRunesReading::ReversedMeanings, &modRunesReading::MerkstaveMeanings})
            wanted +=
                (*table)[index].toString().split(QRegularExpression(QStringLiteral("[^\\w']+")), Qt::SkipEmptyParts);
        for (const QString& text : std::as_const(wanted))
            QVERIFY2(Search(text).contains(position), qPrintable(text));
    }
    void sharedPlanetRuneLinksEverySignThatShowsIt() {
        // Ansuz is the planet rune of two planets over four signs; its card sits beside it in the
        // tarot readings of the same four.
        QTextDocument document;
        WritePage(document, *Named(QStringLiteral("Ansuz")), PageStyle{});
        QStringList links = LinksOf(document);
        // Sorting makes the comparison independent of the order the links appear on the page.
        links.sort();
        QCOMPARE(links, Split("astrology:Gemini|astrology:Libra|astrology:Taurus|astrology:Virgo|tarot:Gemini|"
                              "tarot:Libra|tarot:Taurus|tarot:Virgo"));
        // Printed, the same page has no links.
        PageStyle print;
        print.withLinks = false;
        // The same document is written again, so the empty result also requires WritePage to
        // replace the first page's content, anchors included.
        WritePage(document, *Named(QStringLiteral("Ansuz")), print);
        QVERIFY(LinksOf(document).isEmpty());
    }

    // The tables keep gods and colours as "Odin,Freya,Dwarves"; the page writes them as lists,
    // and names one or several as they come.
    void godsAndColoursReadAsLists_data() {
        QTest::addColumn<QString>("rune");
        QTest::addColumn<QString>("line");
        // The rows pair one or several gods with one or several colours, since the page writes
        // "god" or "gods" and "colour" or "colours" to match the count.
        QTest::newRow("several gods and colours")
            << QStringLiteral("Ansuz")
            << QStringLiteral("Venus, the favourable planet of Taurus and Libra (gods: Odin, Freya, Dwarves; colours: "
                              "Dark Blue, Light Red)");
        QTest::newRow("several gods, one colour")
            << QStringLiteral("Ansuz")
            << QStringLiteral("Mercury, the favourable planet of Gemini and Virgo (gods: Odin, Freya, Dwarves; colour: "
                              "Dark Blue)");
        QTest::newRow("one god, one colour")
            << QStringLiteral("Thurisaz")
            << QStringLiteral("Mars, the favourable planet of Aries (god: Thor; colour: Bright Red)");
        QTest::newRow("three colours")
            << QStringLiteral("Jera")
            << QStringLiteral("The Sun, the favourable planet of Leo (gods: Freyr, Sol; colours: Light Blue, White, "
                              "Silver)");
        QTest::newRow("the sign's gods") << QStringLiteral("Ehwas")
                                         << QStringLiteral("Nordic gods: Freya, Freyr, Aclis");
        QTest::newRow("the sign's god") << QStringLiteral("Fehu") << QStringLiteral("Nordic god: Aesir");
        QTest::newRow("the sign's colour") << QStringLiteral("Fehu") << QStringLiteral("Favourable colour: Light Red");
    }
    void godsAndColoursReadAsLists() {
        QFETCH(QString, rune);
        QFETCH(QString, line);
        QTextDocument document;
        WritePage(document, *Named(rune), PageStyle{});
        const QStringList blocks = Blocks(document);
        // On failure, prints the blocks that contain the expected line's first two words, to show
        // what was written instead.
        QVERIFY2(blocks.contains(line), qPrintable(blocks.filter(line.section(u' ', 0, 1)).join(u'\n')));
    }

    // Each facing the reading can give, with its stone; merkstave and reversed once where their
    // meaning is one text, beside both stones.
    void meaningsFollowTheFacingsTheReadingGives_data() {
        QTest::addColumn<QString>("facings");
        // One heading for merkstave and reversed together, used where both facings share one
        // meaning text.
        const QString shared = QStringLiteral("Upright|Merkstave or reversed");
        const QString own = QStringLiteral("Upright|Merkstave|Reversed");
        const QString neverReversed = QStringLiteral("Upright|Merkstave");
        for (const char* name : {"Algiz", "Ansuz", "Berkano", "Ehwas", "Eihwas", "Kenaz", "Laguz", "Mannaz", "Nauthiz",
                                 "Othala", "Raidho", "Thurisaz", "Tiwas", "Uruz", "Wunjo"})
            QTest::newRow(name) << shared;
        for (const char* name : {"Fehu", "Perthro"})
            QTest::newRow(name) << own;
        for (const char* name : {"Dagaz", "Gebo", "Hagalaz", "Ingwaz", "Isa", "Jera", "Sowilo"})
            QTest::newRow(name) << neverReversed;
        // Blank has only an upright heading.
        QTest::newRow("Blank") << QStringLiteral("Upright");
    }
    void meaningsFollowTheFacingsTheReadingGives() {
        QFETCH(QString, facings);
        const LibraryRune& rune = *Named(QString::fromUtf8(QTest::currentDataTag()));
        QTextDocument document;
        WritePage(document, rune, PageStyle{});
        QStringList headings;
        for (const QString& block : Blocks(document)) {
            if (block == QLatin1String("Upright") || block == QLatin1String("Merkstave") ||
                block == QLatin1String("Reversed") || block == QLatin1String("Merkstave or reversed"))
                headings << block;
        }
        // Joining with '|' makes the comparison check both which headings appear and their order.
        QCOMPARE(headings.join(u'|'), facings);
        // Each meaning once, and a stone for every facing.
        const QString page = document.toPlainText();
        for (Facing facing : {Facing::Upright, Facing::Merkstave, Facing::Reversed}) {
            const QString meaning = Meaning(rune, facing).toString().section(u'\r', 0, 0);
            // A shared merkstave and reversed text must still appear exactly once; empty meanings
            // are skipped because an empty string would be counted at every position.
            if (!meaning.isEmpty()) QCOMPARE(page.count(meaning), 1);
        }
        int stones = 0;
        // Counts image fragments whose tooltip begins with the rune's name and a comma, which the
        // test takes to be this rune's stone pictures.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                stones += it.fragment().charFormat().isImageFormat() &&
                          it.fragment().charFormat().toolTip().startsWith(rune.name + u',');
        // One stone per heading plus one more per shared heading. For example, "Upright|Merkstave
        // or reversed" has one '|' (two headings) and one " or ", which gives 3;
        // "Upright|Merkstave|Reversed" gives 3; "Upright" gives 1.
        QCOMPARE(stones, int(facings.count(u'|') + 1 + facings.count(QStringLiteral(" or "))));
    }

    // The day's box holds the meaning of the day's facing; the list of meanings below does not
    // write it again.
    void todaysMeaningIsWrittenOnce_data() {
        QTest::addColumn<int>("position");
        // One row per rune, tagged with its name and holding its position.
        for (int i = 0; i < int(Runes().size()); ++i)
            QTest::newRow(qPrintable(Runes()[size_t(i)].name)) << i;
    }
    void todaysMeaningIsWrittenOnce() {
        QFETCH(int, position);
        const LibraryRune& rune = Runes()[size_t(position)];
        for (Facing facing : {Facing::Upright, Facing::Merkstave, Facing::Reversed}) {
            // Only facings the rune can actually show are written as today's facing.
            if (!rune.HasFacing(facing)) continue;
            PageStyle style;
            style.todayFacing = facing;
            // Setting today and todayFacing turns on the day's box at the top of the page.
            style.today = QDate(2026, 3, 1);
            QTextDocument document;
            WritePage(document, rune, style);
            const QString page = document.toPlainText();
            const QString meaning = Meaning(rune, facing).toString().section(u'\r', 0, 0);
            // The day's meaning appears once, in the box, and the list below points to it with
            // exactly one sentence; the failure message names the facing.
            QVERIFY2(page.count(meaning) == 1, qPrintable(modRunesReading::FacingWord(facing)));
            QCOMPARE(page.count(QStringLiteral("its meaning is in the box above")), 1);
            // The box must come before the Meanings heading.
            QVERIFY(page.indexOf(QStringLiteral("Today's rune")) < page.indexOf(QStringLiteral("Meanings")));
        }
    }

    // The Emperor's two passages run together in the tarot window; the library's page parts them.
    void cardTextsAreWrittenWithTheirSpaces() {
        QTextDocument document;
        WritePage(document, *Named(QStringLiteral("Thurisaz")), PageStyle{});
        // The phrase spans the join between the card's two passages, so it is found only if the
        // page puts a space between them.
        QVERIFY(document.toPlainText().contains(QStringLiteral("guide you. Your competitive")));
    }

    void linksReadBack() {
        // Round trip: every sun sign, for both programs, must come back from LinkAddress and
        // ParseLink as the same PageLink.
        for (int s = 0; s < modRunicAstrology::SunSignCount; ++s) {
            for (LinkProgram program : {LinkProgram::Astrology, LinkProgram::Tarot}) {
                const PageLink link{program, SunSign(s)};
                QCOMPARE(ParseLink(QUrl(LinkAddress(link))), std::optional<PageLink>(link));
            }
        }
        // A lower-case sign name is rejected, as is an address in another scheme.
        QVERIFY(!ParseLink(QUrl(QStringLiteral("astrology:aries"))));
        QVERIFY(!ParseLink(QUrl(QStringLiteral("https://example.org/Aries"))));
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        // found lists the expected names joined by '|' in result order; an empty string means no
        // result.
        QTest::newRow("other name") << QStringLiteral("Faihu") << QStringLiteral("Fehu");
        QTest::newRow("any case, start of a name") << QStringLiteral("faih") << QStringLiteral("Fehu");
        // Fails if "Isa" also matched a rune whose name merely contains it.
        QTest::newRow("not inside another name") << QStringLiteral("Isa") << QStringLiteral("Isa");
        // The doubled space still matches the keyword "Massive Force", so the search collapses
        // spaces and ignores case.
        QTest::newRow("words together") << QStringLiteral("massive  force") << QStringLiteral("Isa");
        QTest::newRow("the tables' other spelling") << QStringLiteral("Tiwaz") << QStringLiteral("Tiwas");
        QTest::newRow("reading's spelling") << QStringLiteral("ehwas") << QStringLiteral("Ehwas");
        // Several runes come back in futhark order, whichever program's keyword matched.
        QTest::newRow("keyword of either program")
            << QStringLiteral("protection") << QStringLiteral("Thurisaz|Gebo|Hagalaz|Algiz|Berkano");
        QTest::newRow("planet rune's other name") << QStringLiteral("Madur") << QStringLiteral("Mannaz");
        // Cancer finds Algiz as the sign's rune and Isa as the rune of its planet, the Moon.
        QTest::newRow("sign, as its rune and its planet's") << QStringLiteral("Cancer") << QStringLiteral("Isa|Algiz");
        QTest::newRow("planet") << QStringLiteral("Saturn") << QStringLiteral("Perthro");
        QTest::newRow("god") << QStringLiteral("Odin") << QStringLiteral("Ansuz|Gebo|Mannaz");
        QTest::newRow("card") << QStringLiteral("Tower") << QStringLiteral("Fehu");
        QTest::newRow("colour") << QStringLiteral("deep red") << QStringLiteral("Mannaz");
        QTest::newRow("word of a meaning") << QStringLiteral("ice") << QStringLiteral("Isa");
        QTest::newRow("punctuation ignored") << QStringLiteral("Thor,") << QStringLiteral("Thurisaz");
        QTest::newRow("spaces around") << QStringLiteral("  Blank ") << QStringLiteral("Blank");
        QTest::newRow("nothing") << QStringLiteral("xyzzy") << QString();
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QString, found);
        QStringList names;
        for (int position : Search(text))
            names << Runes()[size_t(position)].name;
        QCOMPARE(names.join(u'|'), found);
        // Empty text returns all 25 runes.
        QCOMPARE(Search(QString()).size(), 25);
    }

    // "Is" is one of Isa's other names and a word of every page: Isa comes first, then the rest
    // in futhark order.
    void namesComeFirst() {
        // "is" begins Isa's other name and is a word on every page, so all 25 runes are found.
        const QList<int> found = Search(QStringLiteral("is"));
        QCOMPARE(found.size(), 25);
        QCOMPARE(Runes()[size_t(found.front())].name, QStringLiteral("Isa"));
        // After the name match, the remaining positions must rise, which is futhark order.
        QVERIFY(std::is_sorted(found.begin() + 1, found.end()));
    }

    void runeOfTheDayIsTheDaysAndFollowsTheCastingRule() {
        const QDate first(2026, 1, 1);
        std::set<int> seen;
        int changes = 0;
        // The day before the range seeds the comparison, so the first day counts as a change only
        // if its rune differs.
        DayRune yesterday = RuneOfTheDay(first.addDays(-1));
        for (int day = 0; day < 730; ++day) {
            const QDate date = first.addDays(day);
            const DayRune drawn = RuneOfTheDay(date);
            // Drawing the same date twice must give the same rune and facing, so the draw depends
            // only on the date.
            const DayRune again = RuneOfTheDay(date);
            QCOMPARE(again.position, drawn.position);
            QCOMPARE(again.facing, drawn.facing);
            const LibraryRune& rune = Runes()[size_t(drawn.position)];
            QVERIFY2(rune.HasFacing(drawn.facing),
                     qPrintable(rune.name + u' ' + modRunesReading::FacingWord(drawn.facing)));
            // Blank has only its upright facing and must never be drawn otherwise.
            if (rune.name == QLatin1String("Blank")) QCOMPARE(drawn.facing, Facing::Upright);
            seen.insert(drawn.position);
            if (drawn.position != yesterday.position) ++changes;
            yesterday = drawn;
        }
        QCOMPARE(int(seen.size()), 25); // every rune comes up over two years
        // At most 129 of the 730 days may repeat the previous day's rune.
        QVERIFY(changes > 600);         // and the rune changes from day to day
    }

    void pdfHoldsThePageAndReplacesOnlyWhenWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fehu.pdf"));
        const LibraryRune& fehu = *Named(QStringLiteral("Fehu"));
        // WritePdf returns an empty string on success and an error text otherwise.
        QCOMPARE(WritePdf(fehu, 2, path, QPageSize(QPageSize::A4)), QString());
        QVERIFY(SafeFile::IsCompletePdfFile(path));
        QProcess text;
        // pdftotext writes the text to standard output when given "-"; if it is missing, times out
        // or fails, the text checks are skipped and the rest of the test still runs.
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        if (text.waitForFinished(30000) && text.exitCode() == 0) {
            // simplified() collapses line breaks and runs of spaces, so phrases split across lines
            // of the layout still match.
            const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
            for (const char* expected :
                 {"Rune Library", "Fehu", "Jade set", "Aries", "Destiny number 11", "Tower", "page 1 of"})
                QVERIFY2(words.contains(QLatin1String(expected)), expected);
        }
        // A folder that is not there: reported, and nothing is left behind.
        const QString nowhere = dir.filePath(QStringLiteral("missing/fehu.pdf"));
        // Writing into a folder that does not exist must return an error text.
        QVERIFY(!WritePdf(fehu, 2, nowhere, QPageSize(QPageSize::A4)).isEmpty());
        // The failed write must leave no file at the target path.
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(SuggestedPdfName(fehu, 2), QStringLiteral("Rune-Library_Fehu_Jade.pdf"));
    }
};

QTEST_MAIN(tst_RuneLibrary) // pages are laid out with fonts
#include "tst_RuneLibrary.moc"
