#include "library/RuneLibrary.h"
#include "library/RunePage.h"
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

Q_DECLARE_METATYPE(Facing)

namespace {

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

QStringList LinksOf(const QTextDocument& document) {
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !links.contains(format.anchorHref())) links << format.anchorHref();
        }
    }
    return links;
}

const QStringList CardNames = {
    QStringLiteral("Chariot"),          QStringLiteral("Devil"),      QStringLiteral("Emperor"),
    QStringLiteral("Empress"),          QStringLiteral("Hanged Man"), QStringLiteral("Hierophant"),
    QStringLiteral("High Priestess"),   QStringLiteral("Justice"),    QStringLiteral("Lovers"),
    QStringLiteral("Magician"),         QStringLiteral("Moon"),       QStringLiteral("Star"),
    QStringLiteral("Strength"),         QStringLiteral("Sun"),        QStringLiteral("Tower"),
    QStringLiteral("Wheel Of Fortune"), QStringLiteral("World"),
};

QStringList Split(const char* list) {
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
        const auto row = [](const char* rune, const char* sign, const char* planets, int destiny, const char* cards,
                            const char* spellings = "") {
            QTest::newRow(rune) << QString::fromUtf8(sign) << QString::fromUtf8(planets) << destiny
                                << QString::fromUtf8(cards) << QString::fromUtf8(spellings);
        };
        row("Fehu", "Aries", "", 11, "Tower");
        row("Uruz", "Taurus", "", 5, "High Priestess");
        row("Thurisaz", "", "Mars|Pluto and Mars", 0, "Emperor");
        row("Ansuz", "", "Venus|Mercury", 0, "Chariot");
        row("Raidho", "Sagittarius", "", 0, "Hierophant");
        row("Kenaz", "", "", 0, "");
        row("Gebo", "Pisces", "", 2, "Lovers");
        row("Wunjo", "Leo", "", 3, "Strength");
        row("Hagalaz", "Aquarius", "", 0, "World");
        row("Nauthiz", "Capricorn", "", 0, "Devil");
        row("Isa", "", "The Moon", 0, "Star");
        row("Jera", "", "The Sun", 0, "Sun");
        row("Eihwas", "Scorpio", "", 9, "Hanged Man", "Eihwaz");
        row("Perthro", "", "Saturn|Uranus and Saturn", 6, "Wheel Of Fortune");
        row("Algiz", "Cancer", "", 1, "Moon");
        row("Sowilo", "", "", 0, "");
        row("Tiwas", "Libra", "", 0, "Justice", "Tiwaz");
        row("Berkano", "Virgo", "", 7, "Empress");
        row("Ehwas", "Gemini", "", 8, "Lovers", "Ehwaz");
        row("Mannaz", "", "Jupiter|Neptune and Jupiter", 0, "Magician");
        row("Laguz", "", "", 0, "");
        row("Ingwaz", "", "", 0, "");
        row("Dagaz", "", "", 0, "");
        row("Othala", "", "", 4, "");
        row("Blank", "", "", 0, "");
    }
    void pageNamesExactlyItsLinks() {
        QFETCH(QString, sign);
        QFETCH(QString, planets);
        QFETCH(int, destiny);
        QFETCH(QString, cards);
        QFETCH(QString, spellings);
        const LibraryRune* rune = Named(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(rune);
        QTextDocument document;
        WritePage(document, *rune, PageStyle{});
        const QStringList blocks = Blocks(document);

        QCOMPARE(blocks.value(0), rune->name);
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
            QVERIFY(links.contains(QStringLiteral("astrology:") + sign));
            QVERIFY(links.contains(QStringLiteral("tarot:") + sign));
        }

        QStringList planetsNamed;
        for (const QString& block : blocks) {
            const qsizetype at = block.indexOf(QStringLiteral(", the favourable planet of "));
            if (at > 0) planetsNamed << block.left(at);
        }
        QCOMPARE(planetsNamed, Split(planets.toUtf8().constData()));

        QCOMPARE(blocks.filter(QRegularExpression(QStringLiteral("^Destiny number "))),
                 destiny ? QStringList{QStringLiteral("Destiny number %1").arg(destiny)} : QStringList());

        QStringList cardsNamed;
        for (const QString& block : blocks) {
            if (CardNames.contains(block)) cardsNamed << block;
        }
        QCOMPARE(cardsNamed, Split(cards.toUtf8().constData()));

        const bool nothingMore = sign.isEmpty() && planets.isEmpty() && !destiny && cards.isEmpty();
        QCOMPARE(blocks.contains(QStringLiteral("The astrology, numerology and tarot programs do not use this rune.")),
                 nothingMore);
    }

    void sharedPlanetRuneLinksEverySignThatShowsIt() {
        // Ansuz is the planet rune of two planets over four signs; its card sits beside it in the
        // tarot readings of the same four.
        QTextDocument document;
        WritePage(document, *Named(QStringLiteral("Ansuz")), PageStyle{});
        QStringList links = LinksOf(document);
        links.sort();
        QCOMPARE(links, Split("astrology:Gemini|astrology:Libra|astrology:Taurus|astrology:Virgo|tarot:Gemini|"
                              "tarot:Libra|tarot:Taurus|tarot:Virgo"));
        // Printed, the same page has no links.
        PageStyle print;
        print.withLinks = false;
        WritePage(document, *Named(QStringLiteral("Ansuz")), print);
        QVERIFY(LinksOf(document).isEmpty());
    }

    void meaningsFollowTheFacingsTheReadingGives_data() {
        QTest::addColumn<QString>("facings");
        QTest::newRow("Fehu") << QStringLiteral("Upright|Merkstave|Reversed");
        QTest::newRow("Isa") << QStringLiteral("Upright|Merkstave");
        QTest::newRow("Blank") << QStringLiteral("Upright");
    }
    void meaningsFollowTheFacingsTheReadingGives() {
        QFETCH(QString, facings);
        QTextDocument document;
        WritePage(document, *Named(QString::fromUtf8(QTest::currentDataTag())), PageStyle{});
        QStringList headings;
        for (const QString& block : Blocks(document)) {
            if (block == QLatin1String("Upright") || block == QLatin1String("Merkstave") ||
                block == QLatin1String("Reversed"))
                headings << block;
        }
        QCOMPARE(headings.join(u'|'), facings);
    }

    void linksReadBack() {
        for (int s = 0; s < modRunicAstrology::SunSignCount; ++s) {
            for (LinkProgram program : {LinkProgram::Astrology, LinkProgram::Tarot}) {
                const PageLink link{program, SunSign(s)};
                QCOMPARE(ParseLink(QUrl(LinkAddress(link))), std::optional<PageLink>(link));
            }
        }
        QVERIFY(!ParseLink(QUrl(QStringLiteral("astrology:aries"))));
        QVERIFY(!ParseLink(QUrl(QStringLiteral("https://example.org/Aries"))));
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("other name") << QStringLiteral("Faihu") << QStringLiteral("Fehu");
        QTest::newRow("any case, start of a name") << QStringLiteral("faih") << QStringLiteral("Fehu");
        QTest::newRow("not inside another name") << QStringLiteral("Isa") << QStringLiteral("Isa");
        QTest::newRow("a word of a keyword") << QStringLiteral("force") << QStringLiteral("Isa");
        QTest::newRow("the tables' other spelling") << QStringLiteral("Tiwaz") << QStringLiteral("Tiwas");
        QTest::newRow("reading's spelling") << QStringLiteral("ehwas") << QStringLiteral("Ehwas");
        QTest::newRow("keyword") << QStringLiteral("protection") << QStringLiteral("Thurisaz|Hagalaz|Algiz|Berkano");
        QTest::newRow("planet rune's other name") << QStringLiteral("Madur") << QStringLiteral("Mannaz");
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
        QCOMPARE(Search(QString()).size(), 25);
    }

    void runeOfTheDayIsTheDaysAndFollowsTheCastingRule() {
        const QDate first(2026, 1, 1);
        std::set<int> seen;
        int changes = 0;
        DayRune yesterday = RuneOfTheDay(first.addDays(-1));
        for (int day = 0; day < 730; ++day) {
            const QDate date = first.addDays(day);
            const DayRune drawn = RuneOfTheDay(date);
            const DayRune again = RuneOfTheDay(date);
            QCOMPARE(again.position, drawn.position);
            QCOMPARE(again.facing, drawn.facing);
            const LibraryRune& rune = Runes()[size_t(drawn.position)];
            QVERIFY2(rune.HasFacing(drawn.facing),
                     qPrintable(rune.name + u' ' + modRunesReading::FacingWord(drawn.facing)));
            if (rune.name == QLatin1String("Blank")) QCOMPARE(drawn.facing, Facing::Upright);
            seen.insert(drawn.position);
            if (drawn.position != yesterday.position) ++changes;
            yesterday = drawn;
        }
        QCOMPARE(int(seen.size()), 25); // every rune comes up over two years
        QVERIFY(changes > 600);         // and the rune changes from day to day
    }

    void pdfHoldsThePageAndReplacesOnlyWhenWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fehu.pdf"));
        const LibraryRune& fehu = *Named(QStringLiteral("Fehu"));
        QCOMPARE(WritePdf(fehu, 2, path, QPageSize(QPageSize::A4)), QString());
        QVERIFY(SafeFile::IsCompletePdfFile(path));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        if (text.waitForFinished(30000) && text.exitCode() == 0) {
            const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
            for (const char* expected :
                 {"Rune Library", "Fehu", "Jade set", "Aries", "Destiny number 11", "Tower", "page 1 of"})
                QVERIFY2(words.contains(QLatin1String(expected)), expected);
        }
        // A folder that is not there: reported, and nothing is left behind.
        const QString nowhere = dir.filePath(QStringLiteral("missing/fehu.pdf"));
        QVERIFY(!WritePdf(fehu, 2, nowhere, QPageSize(QPageSize::A4)).isEmpty());
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(SuggestedPdfName(fehu, 2), QStringLiteral("Rune-Library_Fehu_Jade.pdf"));
    }
};

QTEST_MAIN(tst_RuneLibrary) // pages are laid out with fonts
#include "tst_RuneLibrary.moc"
