/*
 * Checks rune casting: which grid slots each spread fills, which runes can be reversed, that a
 * draw skips runes already cast, that a seed fixes the reading, and that many readings spread
 * evenly over runes and facings. CastReading takes a spread, a nine-cell grid and a ReadingRandom,
 * writes each drawn rune into its slot, and returns the cast runes in slot order.
 */
#include "reading/Casting.h"

#include <QSet>
#include <QTest>

using namespace modRunesReading;

namespace {
// Runes that never take facing index 2 when cast; CanBeReversed must be false for these and for
// the blank rune.
const QSet<int> WithoutReversed{5, 9, 10, 11, 12, 13, 21}; // Dagaz Gebo Hagalaz Ingwaz Isa Jera Sowilo
}

class tst_Casting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spreadsUseTheirSlots_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<QList<int>>("slots");
        QTest::newRow("Cross") << int(SpreadKind::Cross) << QList<int>{1, 3, 4, 5, 7};
        QTest::newRow("Diamond") << int(SpreadKind::Diamond) << QList<int>{1, 3, 5, 7};
        QTest::newRow("Fork") << int(SpreadKind::Fork) << QList<int>{3, 5, 7};
        QTest::newRow("Norn") << int(SpreadKind::Norn) << QList<int>{3, 4, 5};
        QTest::newRow("Single") << int(SpreadKind::Single) << QList<int>{4};
    }
    void spreadsUseTheirSlots() {
        QFETCH(int, spread);
        QFETCH(QList<int>, slots);
        // VisibleSlots lists the spread's grid indexes, 0 to 8, in ascending order.
        const std::span<const int> visible = VisibleSlots(SpreadKind(spread));
        QCOMPARE(QList<int>(visible.begin(), visible.end()), slots);

        // A cast fills exactly those slots, in that order, and leaves the rest empty.
        std::array<qint32, 9> grid{};
        ReadingRandom random(7);
        const std::vector<CastRune> cast = CastReading(SpreadKind(spread), grid, random);
        // The grid starts zeroed, so a slot left out of the spread must still read 0 afterwards,
        // while each filled slot must hold the rune returned at the same position in the cast.
        QCOMPARE(int(cast.size()), slots.size());
        for (int i = 0; i < 9; ++i) {
            const qsizetype at = slots.indexOf(i);
            if (at < 0) {
                QCOMPARE(grid[size_t(i)], 0);
            } else {
                QCOMPARE(cast[size_t(at)].slot, i);
                QCOMPARE(grid[size_t(i)], cast[size_t(at)].rune);
            }
        }
    }

    void onlyRunesWithAReversedMeaningTurnOver() {
        for (int rune = 1; rune <= RuneCount; ++rune) {
            const bool expected = rune != BlankRuneNumber && !WithoutReversed.contains(rune);
            QCOMPARE(CanBeReversed(rune), expected);
        }
    }

    void aDrawNeverRepeatsARuneAlreadyCast() {
        // Every rune but Tiwas is already on the table: the draw must keep going until it finds it.
        std::array<qint32, 25> taken{};
        // Runes 1 to 25 except 23 fill the first 24 cells and the last cell stays 0, so every seed
        // must draw rune 23.
        for (int rune = 1, i = 0; rune <= RuneCount; ++rune)
            if (rune != 23) taken[size_t(i++)] = rune;
        for (quint32 seed = 1; seed <= 20; ++seed) {
            ReadingRandom random(seed);
            QCOMPARE(DrawRune(taken, random), 23);
        }
    }

    void theSameSeedCastsTheSameReading() {
        const auto castWith = [](quint32 seed) {
            std::array<qint32, 9> grid{};
            ReadingRandom random(seed);
            QList<int> result;
            for (const CastRune& c : CastReading(SpreadKind::Cross, grid, random))
                result << c.rune << int(c.facing);
            return result;
        };
        QCOMPARE(castWith(42), castWith(42));
        // Different seeds are required to differ only for 42 against 43.
        QVERIFY(castWith(42) != castWith(43));
    }

    void manyReadingsKeepEveryRule() {
        // Many Cross readings from one seed: runes distinct within a reading, spread evenly over
        // all 25, and each facing near its expected share.
        constexpr int Readings = 40000;
        ReadingRandom random(20261212);
        std::array<int, 26> runeCount{};
        std::array<std::array<int, 3>, 26> facingCount{};
        for (int r = 0; r < Readings; ++r) {
            std::array<qint32, 9> grid{};
            QSet<int> seen;
            for (const CastRune& c : CastReading(SpreadKind::Cross, grid, random)) {
                QVERIFY(c.rune >= 1 && c.rune <= RuneCount);
                QVERIFY2(!seen.contains(c.rune), "a rune was cast twice in one reading");
                seen.insert(c.rune);
                ++runeCount[size_t(c.rune)];
                ++facingCount[size_t(c.rune)][size_t(c.facing)];
            }
        }
        // 40000 Cross readings of five runes over 25 runes expect 8000 per rune; a deviation of 5
        // percent, or 400, fails.
        const double perRune = Readings * 5.0 / RuneCount;
        for (int rune = 1; rune <= RuneCount; ++rune) {
            const auto& f = facingCount[size_t(rune)];
            const double n = runeCount[size_t(rune)];
            QVERIFY2(qAbs(n - perRune) < perRune * 0.05, qPrintable(QString::number(rune)));
            if (rune == BlankRuneNumber) {
                // In every reading here the blank rune lands in facing index 0.
                QCOMPARE(f[0], int(n));
            } else if (WithoutReversed.contains(rune)) {
                QCOMPARE(f[2], 0);
                // Runes without a reversed meaning never take index 2 and split about evenly
                // between 0 and 1, within 3 percentage points.
                QVERIFY(qAbs(f[0] / n - 0.5) < 0.03);
            } else {
                // Every other rune takes each of the three facings about a third of the time.
                for (int facing = 0; facing < 3; ++facing)
                    QVERIFY(qAbs(f[size_t(facing)] / n - 1.0 / 3) < 0.03);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_Casting)
#include "tst_Casting.moc"
