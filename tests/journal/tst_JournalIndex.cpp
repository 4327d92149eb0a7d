/*
 * Checks JournalIndex, a list of rows each carrying folded search text, through its search and
 * edit calls. Text is folded with Folded or AppendFolded before Append or Put, and terms with
 * FoldedTerm before Count or Search. The tests cover case, accent and blank folding, paging newest
 * first across blocks with a Cursor, terms that must not match across rows or fields, the row's
 * date searched in the system locale's formats, and Put, Remove and block splits keeping order and
 * counts.
 */
#include "journal/JournalIndex.h"

#include <QTest>

using namespace journal;

namespace {

// Times count from noon UTC on 1 January 2026 plus the given minutes, so minute 3 gives 180000 ms
// later; a later minute makes a newer row.
IndexedRow Row(qint64 id, qint64 minute, const QString& name) {
    IndexedRow row;
    row.id = id;
    row.msecs = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch() + minute * 60000;
    row.name = name;
    return row;
}

QList<qint64> Ids(const std::vector<IndexedRow>& rows) {
    QList<qint64> ids;
    for (const IndexedRow& row : rows)
        ids << row.id;
    return ids;
}

// Every match for `term`, a page of `page` rows at a time, newest first.
QList<qint64> AllMatches(const JournalIndex& index, const QString& term, int page) {
    QList<qint64> ids;
    JournalIndex::Cursor cursor;
    while (!cursor.done) {
        const std::vector<IndexedRow> found = index.Search(FoldedTerm(term), cursor, page);
        if (found.empty() && !cursor.done) return {-1}; // a page that stops early is a fault
        ids += Ids(found);
    }
    return ids;
}

} // namespace

class tst_JournalIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row folds the text into a one-row index and checks whether the folded term is found.
    // Folding is expected to drop case and accents, map ß to ss and ø to o, treat a letter plus a
    // combining accent like the accented letter, fold final and medial sigma alike, join runs of
    // blanks into one space, trim blanks around the term and keep characters outside the BMP.
    void foldingIgnoresCaseAndAccents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("found");
        QTest::newRow("accent and case") << "ÅSA NORDLAND"
                                         << "åsa" << true;
        QTest::newRow("plain term, accented text") << "Åsa"
                                                   << "asa" << true;
        QTest::newRow("name before a comma") << "Leo, born 14 August 1985"
                                             << "Leo" << true;
        QTest::newRow("sharp s") << "Straße"
                                 << "STRASSE" << true;
        QTest::newRow("slashed o") << "Ødegård"
                                   << "odegard" << true;
        QTest::newRow("combining accent") << "Jose\u0301"
                                          << "josé" << true;
        QTest::newRow("greek final sigma") << "ΟΔΥΣΣΕΥΣ"
                                           << "οδυσσευς" << true;
        QTest::newRow("cyrillic") << "Ёлка"
                                  << "елка" << true;
        QTest::newRow("runs of blanks") << "a  new\n\tjob"
                                        << "a new job" << true;
        QTest::newRow("blanks around the term") << "job"
                                                << "  job " << true;
        QTest::newRow("astral letters") << "🜂 fire"
                                        << "🜂" << true;
        // A term with a letter missing is not found, since ingrd is not a substring of ingrid.
        QTest::newRow("different letters") << "Ingrid"
                                           << "ingrd" << false;
    }
    void foldingIgnoresCaseAndAccents() {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(bool, found);
        JournalIndex index;
        index.Append(Row(1, 0, QString()), Folded(text));
        QCOMPARE(index.Count(FoldedTerm(term)), found ? 1 : 0);
    }

    void searchIsNewestFirstAPageAtATime() {
        // More rows than one block, so that paging crosses blocks; every third one matches.
        JournalIndex index;
        // BlockRows * 3 + 7 rows fill three blocks and part of a fourth; row i has id i + 1 at
        // minute i.
        const int rows = JournalIndex::BlockRows * 3 + 7;
        QList<qint64> expected;
        for (int i = 0; i < rows; ++i) {
            index.Append(Row(i + 1, i, QString()),
                         Folded(i % 3 == 0 ? QStringLiteral("Rune %1").arg(i) : QStringLiteral("Other %1").arg(i)));
            // Prepending keeps expected newest first, the order Search returns: ids 1, 4, 7 become
            // 7, 4, 1.
            if (i % 3 == 0) expected.prepend(i + 1);
        }
        QCOMPARE(index.Count(FoldedTerm(u"rune")), int(expected.size()));
        // Page sizes from one row to more than the whole index must all give the same list, so
        // paging neither skips nor repeats a match at block edges.
        for (const int page : {1, 7, 100, 1000})
            QCOMPARE(AllMatches(index, QStringLiteral("rune"), page), expected);
        QCOMPARE(AllMatches(index, QString(), 50).size(), rows); // no term: every row
        QCOMPARE(index.Count(FoldedTerm(u"rune 12")), 5);        // 12, 120, 123, 126, 129
    }

    void aTermNeverSpansTwoRowsOrTwoFields() {
        JournalIndex index;
        index.Append(Row(1, 0, QString()), Folded(u"ends with ab"));
        index.Append(Row(2, 1, QString()), Folded(u"cd starts"));
        std::string fields = Folded(u"Ingrid");
        fields += '\x1f';
        AppendFolded(u"Nordland", fields);
        index.Append(Row(3, 2, QString()), fields);
        // ab ends row 1 and cd starts row 2, so abcd must not match across them.
        QCOMPARE(index.Count(FoldedTerm(u"abcd")), 0);
        QCOMPARE(index.Count(FoldedTerm(u"ab")), 1);
        // The '\x1f' between the two fields of row 3 keeps a term from running from Ingrid into
        // Nordland.
        QCOMPARE(index.Count(FoldedTerm(u"ingridnord")), 0);
        // Rows are counted, not occurrences: row 3 holds several d's but counts once, giving 3 for
        // the three rows.
        QCOMPARE(index.Count(FoldedTerm(u"d")), 3);
    }

    void theDateIsSearchedAsShown() {
        JournalIndex index;
        IndexedRow row = Row(1, 0, QString());
        // Local time here, not UTC, so the day shown by the system locale is 14 August in any time
        // zone.
        row.msecs = QDateTime(QDate(2026, 8, 14), QTime(15, 30)).toMSecsSinceEpoch();
        index.Append(row, Folded(u"Astrid"));
        const QLocale locale = QLocale::system();
        QCOMPARE(index.Count(FoldedTerm(locale.toString(QDate(2026, 8, 14), QLocale::LongFormat))), 1);
        QCOMPARE(index.Count(FoldedTerm(locale.toString(QDate(2026, 8, 14), QLocale::ShortFormat))), 1);
        QCOMPARE(index.Count(FoldedTerm(locale.toString(QDate(2026, 8, 15), QLocale::LongFormat))), 0);
    }

    void changesKeepTheOrderAndTheText() {
        JournalIndex index;
        // Row i has id i + 1 at minute 2i, leaving the odd minutes free for a late insert.
        for (int i = 0; i < JournalIndex::BlockRows * 2; ++i)
            index.Append(Row(i + 1, i * 2, QString()), Folded(u"old"));
        // A reading that waited while newer ones were written goes in its place by time.
        index.Put(Row(1000, 11, QStringLiteral("late")), Folded(u"late arrival"));
        QCOMPARE(AllMatches(index, QStringLiteral("late"), 10), QList<qint64>{1000});
        JournalIndex::Cursor cursor;
        // One page larger than the index lists every row, newest first.
        const QList<qint64> all = Ids(index.Search({}, cursor, 100000));
        QCOMPARE(all.indexOf(1000), all.indexOf(7) + 1); // after minute 12, before minute 10
        QCOMPARE(all.indexOf(1000), all.indexOf(6) - 1);

        // New notes replace the row's text; a removed row is gone from every search.
        index.Put(*index.Find(5), Folded(u"came true in May"));
        QCOMPARE(AllMatches(index, QStringLiteral("may"), 10), QList<qint64>{5});
        // One of the BlockRows * 2 rows lost its "old" text to the new notes.
        QCOMPARE(index.Count(FoldedTerm(u"old")), JournalIndex::BlockRows * 2 - 1);
        QVERIFY(index.Remove(5));
        QVERIFY(!index.Remove(5));
        QCOMPARE(index.Count(FoldedTerm(u"may")), 0);
        // BlockRows * 2 + 1 rows after the late insert, less the removed one.
        QCOMPARE(index.Size(), JournalIndex::BlockRows * 2);
        // Many insertions into one block split it, and nothing is lost on the way.
        for (int i = 0; i < JournalIndex::BlockRows * 3; ++i)
            index.Put(Row(5000 + i, 1, QString()), Folded(u"crowd"));
        QCOMPARE(index.Count(FoldedTerm(u"crowd")), JournalIndex::BlockRows * 3);
        // Paging 97 rows at a time after the splits must still meet every row.
        QCOMPARE(AllMatches(index, QString(), 97).size(), index.Size());
    }
};

QTEST_GUILESS_MAIN(tst_JournalIndex)
#include "tst_JournalIndex.moc"
