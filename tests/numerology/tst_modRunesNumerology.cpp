/*
 * Checks the rune numerology rules: summing a name's letters, reducing that sum to a destiny
 * number, and finding the destiny row for that number, then checks the row table's numbers,
 * pictures, keywords and texts. namesToRows chains the three calls in the order a caller uses
 * them: the sum first, then the reduction, then the lookup. ReduceLiterally restates the reduction
 * rule on decimal text and acts as a second source of truth over tens of thousands of sums. The
 * text checks bound paragraph lengths, check the CR LF separators, and require each row's text to
 * open differently from the others in its column.
 */
#include "numerology/modRunesNumerology.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include "TextOpenings.h"

#include <climits>
#include <set>

using namespace modRunesNumerology;
using namespace Qt::StringLiterals;

namespace {

// The reduction rule read literally on decimal text, as an independent oracle for the
// implementation (which works on a digit stack instead of strings).
int ReduceLiterally(qint64 sum) {
    // The argument is qint64, so negating an INT_MIN sum cannot overflow; a negative sum is
    // reduced by its digits alone, as the -29 and INT_MIN rows expect.
    QString s = QString::number(sum < 0 ? -sum : sum);
    int t = 0;
    // Digits are read left to right into a running total t. Once t reaches 10 or more, except 11,
    // its digits are put back in front of the rest and the reading starts over. For 192, t goes 1
    // and then 10, which is pushed back to give "102", then 1, 1, 3. For 29, t goes 2 and then 11,
    // which is kept.
    while (!s.isEmpty()) {
        t += s.front().digitValue();
        s.remove(0, 1);
        if (t >= 10 && t != 11 && t != 22) {
            s.prepend(QString::number(t));
            t = 0;
        }
    }
    return t;
}

// Separator between the paragraphs of an interpretation or a rune meaning; splitting on it yields
// the paragraphs that the tests count.
const QString CrLf = QStringLiteral("\r\n");

} // namespace

class tst_modRunesNumerology : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesToRows_data();
    void namesToRows();
    void reduction_data();
    void reduction();
    void reductionStaysInRange();
    void veryLongNameDoesNotWrap();
    void destinyRows_data();
    void destinyRows();
    void runeMeaningSeparators();
    void significance();
    void textsOfATableOpenDifferently();
};

void tst_modRunesNumerology::namesToRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("destiny");
    QTest::addColumn<QString>("rune"); // empty: no row

    // A name summing to 11 is still reduced: 1, then 1+1 gives 2. In the Petera row, 11 is kept
    // only because 2+9 is reached as the last running total.
    QTest::newRow("Ann: 11 is not kept as a name sum") << u"Ann"_s << 11 << 2 << u"Gebo"_s;
    QTest::newRow("Bob") << u"Bob"_s << 10 << 1 << u"Algiz"_s;
    QTest::newRow("Peter") << u"Peter"_s << 28 << 1 << u"Algiz"_s;
    QTest::newRow("Petera reaches 11 on the last digit") << u"Petera"_s << 29 << 11 << u"Fehu"_s;
    QTest::newRow("lower case") << u"anna"_s << 12 << 3 << u"Wunjo"_s;
    QTest::newRow("upper case") << u"ANNA"_s << 12 << 3 << u"Wunjo"_s;
    QTest::newRow("digit and blank add nothing") << u"Ann 1"_s << 11 << 2 << u"Gebo"_s;
    // A sum of 0 reduces to 0, for which FindDestinyRow returns no row; an empty rune column marks
    // that case.
    QTest::newRow("no letter at all") << u"123"_s << 0 << 0 << QString();
    QTest::newRow("only blanks") << u"   "_s << 0 << 0 << QString();
    QTest::newRow("empty") << QString() << 0 << 0 << QString();
    // These rows show that letters outside plain A to Z, in either case, add nothing, even
    // lookalikes such as dotless i, long s, the Kelvin sign and fullwidth A. They also show that
    // an emoji's surrogate pair is skipped without disturbing the letters around it.
    QTest::newRow("accented e adds nothing") << u"Ren\u00e9e"_s << 24 << 6 << u"Perthro"_s;
    QTest::newRow("diaeresis adds nothing") << u"Zo\u00eb"_s << 14 << 5 << u"Uruz"_s;
    QTest::newRow("dotless i is not I") << u"K\u0131ra"_s << 12 << 3 << u"Wunjo"_s;
    QTest::newRow("long s is not S") << u"Ro\u017fa"_s << 16 << 7 << u"Berkano"_s;
    QTest::newRow("Kelvin sign, fullwidth A") << u"\u212a\uff21"_s << 0 << 0 << QString();
    QTest::newRow("emoji (surrogate pair)") << u"Al\U0001F600"_s << 4 << 4 << u"Othala"_s;
    QTest::newRow("sum 22 is reduced to 4") << u"Ruth"_s << 22 << 4 << u"Othala"_s;
    QTest::newRow("hyphen and apostrophe") << u"Mary-Jane O'Neil"_s << 61 << 7 << u"Berkano"_s;
    QTest::newRow("Liam") << u"Liam"_s << 17 << 8 << u"Ehwas"_s;
    QTest::newRow("Christopher") << u"Christopher"_s << 67 << 4 << u"Othala"_s;
}

void tst_modRunesNumerology::namesToRows() {
    QFETCH(QString, name);
    QFETCH(int, sum);
    QFETCH(int, destiny);
    QFETCH(QString, rune);

    // The three calls are chained, so a wrong sum fails here before the reduction and lookup
    // checks run.
    QCOMPARE(NameLetterSum(name), sum);
    QCOMPARE(ReduceToDestinyNumber(sum), destiny);
    const DestinyRow* row = FindDestinyRow(destiny);
    if (rune.isEmpty()) {
        QCOMPARE(row, nullptr);
    } else {
        QVERIFY(row);
        QCOMPARE(row->Number, destiny);
        QCOMPARE(row->RuneName.toString(), rune);
    }
}

void tst_modRunesNumerology::reduction_data() {
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("destiny");

    // Each listed two-digit sum has digits adding to 11, so the reduction stops at 11 instead of
    // going on to 2.
    for (int sum : {29, 38, 47, 56, 65, 74, 83, 92})
        QTest::addRow("%d reaches 11", sum) << sum << 11;
    QTest::newRow("11 runs 1, 2") << 11 << 2;
    QTest::newRow("22 runs 2, 4") << 22 << 4;
    QTest::newRow("192: 10 is read again before the 2") << 192 << 3;
    QTest::newRow("191") << 191 << 2;
    // Here 11 arrives only at the last digit: 1, then 2, then 2+9 gives 11, which is kept.
    QTest::newRow("119") << 119 << 11;
    QTest::newRow("147") << 147 << 3;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("single digit") << 7 << 7;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("299: 20 is read again") << 299 << 2;
    // The reading goes 1, 1, then 10, which is pushed back with the remaining 9 as "109". That
    // reads 1, 1, 10 again, is pushed back as "10", and ends at 1.
    QTest::newRow("1099: two rereads") << 1099 << 1;
    QTest::newRow("32767") << 32767 << 7;
    QTest::newRow("999999999") << 999999999 << 9;
    QTest::newRow("2000000000") << 2000000000 << 2;
    QTest::newRow("INT_MAX") << INT_MAX << 1;
    QTest::newRow("negative reads its digits") << -29 << 11;
    QTest::newRow("INT_MIN") << INT_MIN << 11;
}

void tst_modRunesNumerology::reduction() {
    QFETCH(int, sum);
    QFETCH(int, destiny);
    QCOMPARE(ReduceToDestinyNumber(sum), destiny);
}

void tst_modRunesNumerology::reductionStaysInRange() {
    // The destiny numbers that can occur: 0 for a name with no counted letters, 1 to 9, and 11.
    const std::set<int> allowed = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    auto check = [&](int sum) {
        const int destiny = ReduceToDestinyNumber(sum);
        // Each sum must both land in the allowed set and agree with the textual oracle; the
        // failure message shows both results.
        if (!allowed.count(destiny) || destiny != ReduceLiterally(sum))
            QFAIL(qPrintable(QStringLiteral("sum %1 gives %2, literal rule gives %3")
                                 .arg(sum)
                                 .arg(destiny)
                                 .arg(ReduceLiterally(sum))));
        // Every possible result except 0 has a row.
        if (destiny != 0 && !FindDestinyRow(destiny))
            QFAIL(qPrintable(QStringLiteral("no row for destiny %1").arg(destiny)));
    };
    // Every sum up to 40000 is checked, then spot checks cover long digit strings up to INT_MAX.
    for (int sum = 0; sum <= 40000; ++sum)
        check(sum);
    for (int sum : {99999, 1234567, 987654321, INT_MAX - 1, INT_MAX})
        check(sum);
}

void tst_modRunesNumerology::veryLongNameDoesNotWrap() {
    // Far beyond what a 16-bit sum could hold.
    const QString name = QString(200000, u'z') + QString(100000, u'I');
    QCOMPARE(NameLetterSum(name), 200000 * 8 + 100000 * 9);
    // The oracle reads 2, then 7, and the five zeros leave the total at 7.
    QCOMPARE(ReduceToDestinyNumber(NameLetterSum(name)), ReduceLiterally(2500000));
}

void tst_modRunesNumerology::destinyRows_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("keywords");

    // The table is ordered by ascending number, with 11 last at index 9. The row tag doubles as
    // the expected rune name in destinyRows.
    QTest::newRow("Algiz") << 0 << 1 << u"Wealth, Mobility, Fulfillment, Intuition"_s;
    QTest::newRow("Gebo") << 1 << 2 << u"Transformation, Change, Evolution, Protection"_s;
    QTest::newRow("Wunjo") << 2 << 3 << u"Ancestry, Prosperity, Inheritance, Family"_s;
    QTest::newRow("Othala") << 3 << 4 << u"Rebirth, Growth, Transition, Spirit"_s;
    QTest::newRow("Uruz") << 4 << 5 << u"Light, Enlightenment, Awakening, Intuition"_s;
    QTest::newRow("Perthro") << 5 << 6 << u"Duality, Movement, Partnership, Interaction"_s;
    QTest::newRow("Berkano") << 6 << 7 << u"Protection, Action, Destruction, Willpower"_s;
    QTest::newRow("Ehwas") << 7 << 8 << u"Knowledge, Fire, Guiding Light, Fertility"_s;
    QTest::newRow("Eihwas") << 8 << 9 << u"Gift, Exchange, Interaction, Balance"_s;
    QTest::newRow("Fehu") << 9 << 11 << u"Joy, Pleasure, Hope, Fellowship"_s;
}

void tst_modRunesNumerology::destinyRows() {
    QFETCH(int, index);
    QFETCH(int, number);
    QFETCH(QString, keywords);

    // The table is indexed directly so that the address of this row can be compared with what
    // FindDestinyRow returns.
    const DestinyRow& row = DestinyTable[static_cast<std::size_t>(index)];
    QCOMPARE(row.Number, number);
    QCOMPARE(row.RuneName.toString(), QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(row.RuneKeywords.toString(), keywords);
    QCOMPARE(row.RuneKeywords.split(u", ").size(), 4);
    // Pictures are numbered from 1 in table order.
    QCOMPARE(row.Picture, index + 1);
    // FindDestinyRow must return a pointer into DestinyTable itself, not a pointer to a copy.
    QCOMPARE(FindDestinyRow(number), &row);

    // The meaning must be this rune's own text (catches rows that were shifted or swapped).
    QVERIFY(row.RuneMeaning.contains(row.RuneName));

    // Positive paragraph, CR LF, negative paragraph; the 4 row has the 22/4 paragraph between.
    const QStringList paragraphs = row.Interpretation.toString().split(CrLf);
    // Only number 4 has three paragraphs, and its middle paragraph names 22/4.
    QCOMPARE(paragraphs.size(), number == 4 ? 3 : 2);
    QVERIFY(paragraphs.front().contains(QStringLiteral("Destiny %1").arg(number)));
    if (number == 4) QVERIFY(paragraphs[1].contains(u"22/4"));
    for (const QString& paragraph : paragraphs) {
        // Each paragraph must be between 130 and 650 characters and contain no stray CR, LF or tab
        // left over from the separators.
        QVERIFY2(paragraph.size() >= 130 && paragraph.size() <= 650, qPrintable(paragraph));
        QVERIFY2(!paragraph.contains(u'\r') && !paragraph.contains(u'\n') && !paragraph.contains(u'\t'),
                 qPrintable(paragraph));
    }
}

void tst_modRunesNumerology::runeMeaningSeparators() {
    for (const DestinyRow& row : DestinyTable) {
        const QString meaning = row.RuneMeaning.toString();
        QStringList paragraphs = meaning.split(CrLf);
        // Only Uruz and Fehu have two paragraphs. Fehu's second paragraph begins with a tab, which
        // is stripped before its length is measured; Uruz's second paragraph does not begin with a
        // tab.
        if (row.RuneName == u"Uruz") {
            QCOMPARE(paragraphs.size(), 2);
            QVERIFY(!paragraphs[1].startsWith(u'\t'));
        } else if (row.RuneName == u"Fehu") {
            QCOMPARE(paragraphs.size(), 2);
            QVERIFY(paragraphs[1].startsWith(u'\t'));
            paragraphs[1].remove(0, 1);
        } else {
            QCOMPARE(paragraphs.size(), 1);
        }
        for (const QString& paragraph : std::as_const(paragraphs)) {
            // Rune meaning paragraphs are held to 200 to 450 characters, a tighter range than the
            // interpretations.
            QVERIFY2(paragraph.size() >= 200 && paragraph.size() <= 450, qPrintable(paragraph));
            QVERIFY2(!paragraph.contains(u'\r') && !paragraph.contains(u'\n') && !paragraph.contains(u'\t'),
                     qPrintable(paragraph));
        }
    }
}

void tst_modRunesNumerology::significance() {
    // It sits in a fixed label of about three lines, so it has to stay near its intended length.
    QVERIFY2(DestinySignificance.size() >= 230 && DestinySignificance.size() <= 290,
             qPrintable(QString::number(DestinySignificance.size())));
    // The text must be one unbroken paragraph with no line feed.
    QVERIFY(!DestinySignificance.contains(u'\n'));
    QVERIFY(DestinySignificance.contains(u"Expression"));
}

// The rune meanings, and the interpretations, are each read one after another by anyone comparing
// names; "X is the rune of ..." or "As a Destiny N you ..." ten times over reads like a form.
void tst_modRunesNumerology::textsOfATableOpenDifferently() {
    // Each column is checked in turn with a fresh hash, so a meaning may open like an
    // interpretation; only rows within one column must differ.
    for (const bool meanings : {true, false}) {
        QHash<QString, QString> seen;
        for (const DestinyRow& row : DestinyTable) {
            const QStringView text = meanings ? row.RuneMeaning : row.Interpretation;
            // TextOpening is given the rune name along with the text, and the opening it returns
            // must be unique among the ten rows of the column.
            const QString opening = TextOpening(text, row.RuneName);
            QVERIFY2(!seen.contains(opening), qPrintable(QStringLiteral("\"%1\" and \"%2\" both open with \"%3\"")
                                                             .arg(seen.value(opening), text.left(40), opening)));
            // The first 40 characters of the text that owns each opening are kept for the failure
            // message.
            seen.insert(opening, text.left(40).toString());
        }
    }
}

QTEST_GUILESS_MAIN(tst_modRunesNumerology)
#include "tst_modRunesNumerology.moc"
