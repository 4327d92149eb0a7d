#include "reading/modRunesReading.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTest>

#include "TextOpenings.h"

#include <algorithm>
#include <array>

using namespace modRunesReading;

namespace {

// How a rune's merkstave text relates to its reversed text.
enum class Merkstave { None, SameAsReversed, OwnText };

} // namespace

Q_DECLARE_METATYPE(Merkstave)

class tst_modRunesReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tableSizes();
    void runeTexts_data();
    void runeTexts();
    void paragraphBreaks();
    void textsAreDistinct();
    void textsOfATableOpenDifferently_data();
    void textsOfATableOpenDifferently();
    void eachFacingOfARuneOpensDifferently();
    void fewTextsTurnOnDoNot();
    void runeSetColours();
    void isValueInArray_data();
    void isValueInArray();
    void isValueInArrayEmpty();
};

void tst_modRunesReading::initTestCase() {
    LoadReadingTables();
    QVERIFY(ReadingTablesLoaded());
}

void tst_modRunesReading::tableSizes() {
    QCOMPARE(RuneNames.size(), size_t(25));
    QCOMPARE(RuneMeanings.size(), size_t(25));
    QCOMPARE(ReversedMeanings.size(), size_t(25));
    QCOMPARE(MerkstaveMeanings.size(), size_t(25));
    QCOMPARE(RuneSetColours.size(), size_t(5));
    QCOMPARE(SpreadNames.size(), size_t(5));
    QCOMPARE(SpreadDescriptions.size(), size_t(5));

    for (QStringView s : SpreadNames)
        QVERIFY(!s.isEmpty());
    for (QStringView s : SpreadDescriptions)
        QVERIFY(!s.isEmpty());
}

// One row per rune in table order: the casting picks facings by rune number, so the name at each
// index and which texts exist there have to line up exactly.
void tst_modRunesReading::runeTexts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasReversed");
    QTest::addColumn<Merkstave>("merkstave");

    int index = 0;
    const auto row = [&index](const char* name, bool hasReversed, Merkstave merkstave) {
        QTest::newRow(name) << index++ << QString::fromLatin1(name) << hasReversed << merkstave;
    };
    row("Algiz", true, Merkstave::SameAsReversed);
    row("Ansuz", true, Merkstave::SameAsReversed);
    row("Berkano", true, Merkstave::SameAsReversed);
    row("Blank", false, Merkstave::None);
    row("Dagaz", false, Merkstave::OwnText);
    row("Ehwas", true, Merkstave::SameAsReversed);
    row("Eihwas", true, Merkstave::SameAsReversed);
    row("Fehu", true, Merkstave::OwnText);
    row("Gebo", false, Merkstave::OwnText);
    row("Hagalaz", false, Merkstave::OwnText);
    row("Ingwaz", false, Merkstave::OwnText);
    row("Isa", false, Merkstave::OwnText);
    row("Jera", false, Merkstave::OwnText);
    row("Kenaz", true, Merkstave::SameAsReversed);
    row("Laguz", true, Merkstave::SameAsReversed);
    row("Mannaz", true, Merkstave::SameAsReversed);
    row("Nauthiz", true, Merkstave::SameAsReversed);
    row("Othala", true, Merkstave::SameAsReversed);
    row("Perthro", true, Merkstave::OwnText);
    row("Raidho", true, Merkstave::SameAsReversed);
    row("Sowilo", false, Merkstave::OwnText);
    row("Thurisaz", true, Merkstave::SameAsReversed);
    row("Tiwas", true, Merkstave::SameAsReversed);
    row("Uruz", true, Merkstave::SameAsReversed);
    row("Wunjo", true, Merkstave::SameAsReversed);
}

void tst_modRunesReading::runeTexts() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, hasReversed);
    QFETCH(Merkstave, merkstave);

    QCOMPARE(RuneNames[index].toString(), name);
    if (name == u"Blank") QCOMPARE(index + 1, BlankRuneNumber);

    const QStringView upright = RuneMeanings[index];
    const QStringView reversed = ReversedMeanings[index];
    const QStringView merk = MerkstaveMeanings[index];

    QVERIFY(!upright.isEmpty());
    QCOMPARE(!reversed.isEmpty(), hasReversed);
    switch (merkstave) {
    case Merkstave::None:
        QVERIFY(merk.isEmpty());
        break;
    case Merkstave::SameAsReversed:
        QVERIFY(!merk.isEmpty());
        QCOMPARE(merk, reversed);
        break;
    case Merkstave::OwnText:
        QVERIFY(!merk.isEmpty());
        QVERIFY(merk != reversed);
        QVERIFY(merk != upright);
        break;
    }

    // The reading puts its own tab or space in front of each text and a line break after it, so
    // stray white space at either end would show as a doubled gap or an empty line.
    for (QStringView text : {upright, reversed, merk}) {
        if (text.isEmpty()) continue;
        QVERIFY2(!text.front().isSpace() && !text.back().isSpace(), qPrintable(text.toString()));
    }
}

// Fehu and Uruz have a second paragraph; Fehu's is indented like its first, Uruz's is not. Every
// other text is a single paragraph.
void tst_modRunesReading::paragraphBreaks() {
    const auto lineBreaks = [](QStringView s) { return s.count(u'\r') + s.count(u'\n'); };
    constexpr int fehu = 7;
    constexpr int uruz = 23;
    QCOMPARE(RuneNames[fehu], u"Fehu");
    QCOMPARE(RuneNames[uruz], u"Uruz");

    QCOMPARE(RuneMeanings[fehu].count(u"\r\n\t"), qsizetype(1));
    QCOMPARE(lineBreaks(RuneMeanings[fehu]), qsizetype(2));

    const QStringView uruzText = RuneMeanings[uruz];
    QCOMPARE(uruzText.count(u"\r\n"), qsizetype(1));
    QCOMPARE(lineBreaks(uruzText), qsizetype(2));
    const qsizetype uruzBreak = uruzText.indexOf(u"\r\n");
    QVERIFY(uruzText.mid(uruzBreak + 2).size() > 0);
    QVERIFY(!uruzText.mid(uruzBreak + 2).front().isSpace());

    for (int i = 0; i < RuneCount; ++i) {
        if (i != fehu && i != uruz) QVERIFY2(lineBreaks(RuneMeanings[i]) == 0, qPrintable(RuneNames[i].toString()));
        QVERIFY2(lineBreaks(ReversedMeanings[i]) == 0, qPrintable(RuneNames[i].toString()));
        QVERIFY2(lineBreaks(MerkstaveMeanings[i]) == 0, qPrintable(RuneNames[i].toString()));
    }
    for (int i = 0; i < SpreadCount; ++i)
        QVERIFY2(lineBreaks(SpreadDescriptions[i]) == 0, qPrintable(SpreadNames[i].toString()));
}

// A text pasted into the wrong slot, or left as a stand-in, shows up as a duplicate.
void tst_modRunesReading::textsAreDistinct() {
    QSet<QString> seen;
    for (const auto* table : {&RuneMeanings, &ReversedMeanings, &MerkstaveMeanings}) {
        for (QStringView text : *table) {
            if (text.isEmpty()) continue;
            const bool sharedReversedText =
                table == &MerkstaveMeanings &&
                std::find(ReversedMeanings.begin(), ReversedMeanings.end(), text) != ReversedMeanings.end();
            if (sharedReversedText) continue;
            QVERIFY2(!seen.contains(text.toString()), qPrintable(text.toString()));
            seen.insert(text.toString());
        }
    }
    for (QStringView text : SpreadDescriptions) {
        QVERIFY2(!seen.contains(text.toString()), qPrintable(text.toString()));
        seen.insert(text.toString());
    }
}

// A reading strings several texts of one table together; when they all start alike ("In this
// position X ...", "X is the rune of ...") it reads like a form letter.
void tst_modRunesReading::textsOfATableOpenDifferently_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("upright") << 0;
    QTest::newRow("reversed") << 1;
    QTest::newRow("merkstave") << 2;
    QTest::newRow("spreads") << 3;
}

void tst_modRunesReading::textsOfATableOpenDifferently() {
    QFETCH(int, table);
    const std::array<const std::array<QStringView, RuneCount>*, 3> runeTables = {&RuneMeanings, &ReversedMeanings,
                                                                                 &MerkstaveMeanings};
    QList<std::pair<QStringView, QStringView>> texts; // text, the name it is about
    if (table < 3) {
        for (int i = 0; i < RuneCount; ++i)
            texts.append({(*runeTables[size_t(table)])[size_t(i)], RuneNames[size_t(i)]});
    } else {
        for (int i = 0; i < SpreadCount; ++i)
            texts.append({SpreadDescriptions[size_t(i)], SpreadNames[size_t(i)]});
    }

    QHash<QString, QStringView> seen;
    for (const auto& [text, name] : texts) {
        if (text.isEmpty()) continue;
        const QString opening = TextOpening(text, name);
        QVERIFY2(!seen.contains(opening), qPrintable(QStringLiteral("\"%1\" and \"%2\" both open with \"%3\"")
                                                         .arg(seen.value(opening).left(40), text.left(40), opening)));
        seen.insert(opening, text);
    }

    // "Isa is ice, ...", "Kenaz is fire, ...": a fine opening once or twice, a refrain after that.
    QStringList definitions;
    for (const auto& [text, name] : texts)
        if (TextOpening(text, name, 2) == u"<name> is") definitions << name.toString();
    QVERIFY2(definitions.size() <= 2, qPrintable(definitions.join(u", ")));
}

// A rune drawn upright one day and reversed the next should not greet the reader the same way
// ("Joy is the gift of Wunjo", "Joy is hard to find").
void tst_modRunesReading::eachFacingOfARuneOpensDifferently() {
    for (int i = 0; i < RuneCount; ++i) {
        const QStringView name = RuneNames[size_t(i)];
        QHash<QString, QStringView> seen;
        for (QStringView text : {RuneMeanings[size_t(i)], ReversedMeanings[size_t(i)], MerkstaveMeanings[size_t(i)]}) {
            if (text.isEmpty()) continue;
            const QString opening = TextOpening(text, name, 2);
            // A merkstave text shared with the reversed one is the same text, not a second opening.
            QVERIFY2(!seen.contains(opening) || seen.value(opening) == text,
                     qPrintable(name + u": " + seen.value(opening).left(40) + u" / " + text.left(40)));
            seen.insert(opening, text);
        }
    }
}

// "Do not ..." before the closing advice is a fine turn once or twice; in text after text it
// reads like a form.
void tst_modRunesReading::fewTextsTurnOnDoNot() {
    static const QRegularExpression doNot(QStringLiteral("\\bdo not\\b"), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> texts;
    for (const auto* table : {&RuneMeanings, &ReversedMeanings, &MerkstaveMeanings})
        for (QStringView text : *table)
            if (!text.isEmpty()) texts.insert(text.toString());
    for (QStringView text : SpreadDescriptions)
        texts.insert(text.toString());
    QStringList turning;
    for (const QString& text : std::as_const(texts))
        if (text.contains(doNot)) turning << text.left(40);
    QVERIFY2(turning.size() <= 3, qPrintable(turning.join(u'|')));
}

// Ice follows the user's grey-text colour; the other sets have fixed colours.
void tst_modRunesReading::runeSetColours() {
    constexpr ColourValue systemColourFlag = 0x80000000;
    for (int set = 0; set < RuneSetCount; ++set)
        QCOMPARE(bool(RuneSetColours[set] & systemColourFlag), set == int(RuneSet::Ice));
    QCOMPARE(RuneSetColours[int(RuneSet::Ice)], ColourValue(0x80000011));
}

// The casting stores rune numbers 1..25 in nine slots, 0 meaning empty.
void tst_modRunesReading::isValueInArray_data() {
    QTest::addColumn<int>("slot");
    for (int slot = 0; slot < 9; ++slot)
        QTest::addRow("slot %d", slot) << slot;
}

void tst_modRunesReading::isValueInArray() {
    QFETCH(int, slot);
    std::array<qint32, 9> slots{};

    for (qint32 rune = 1; rune <= RuneCount; ++rune)
        QVERIFY2(!IsValueInArray(rune, slots), qPrintable(QString::number(rune)));

    for (qint32 rune = 1; rune <= RuneCount; ++rune) {
        slots.fill(0);
        slots[slot] = rune;
        QVERIFY2(IsValueInArray(rune, slots), qPrintable(QString::number(rune)));
        // Only the stored rune is taken; its neighbours stay free.
        QVERIFY(!IsValueInArray(rune == 1 ? 2 : rune - 1, slots));
    }
}

void tst_modRunesReading::isValueInArrayEmpty() {
    QVERIFY(!IsValueInArray(0, {}));
    QVERIFY(!IsValueInArray(BlankRuneNumber, {}));
}

QTEST_GUILESS_MAIN(tst_modRunesReading)
#include "tst_modRunesReading.moc"
