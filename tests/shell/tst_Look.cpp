#include "shell/Look.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QRect>
#include <QTest>

class tst_Look : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("rounds to nearest") << 560 << 37;
        QTest::newRow("under half rounds down") << 7 << 0;
        QTest::newRow("over half rounds up") << 8 << 1;
        QTest::newRow("exit button width") << 1335 << 89;
        QTest::newRow("negative") << -1000 << -67;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(look::Px(twips), pixels);
    }

    void rectangles() { QCOMPARE(look::TwipsRect(240, 30, 5085, 6825), QRect(16, 2, 339, 455)); }

    void fixedColours_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red is the low byte") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue is the high byte") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("orange") << 0x000080FFu << QColor(255, 128, 0);
        QTest::newRow("banner lilac") << 0x00FFC0C0u << QColor(192, 192, 255);
        QTest::newRow("brown") << 0x00004080u << QColor(128, 64, 0);
        QTest::newRow("black") << 0u << QColor(0, 0, 0);
    }
    void fixedColours() {
        QFETCH(uint, value);
        QFETCH(QColor, colour);
        QVERIFY(!look::IsSystemColour(value));
        QCOMPARE(look::Colour(value, QPalette()), colour);
    }

    void systemColoursComeFromThePalette() {
        QPalette palette;
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(1, 2, 3));
        palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
        QVERIFY(look::IsSystemColour(0x80000011));
        QCOMPARE(look::Colour(0x80000011, palette), QColor(1, 2, 3));
        QCOMPARE(look::Colour(0x80000005, palette), QColor(4, 5, 6));
    }
};

QTEST_GUILESS_MAIN(tst_Look)
#include "tst_Look.moc"
