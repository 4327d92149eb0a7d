/*
 * Checks the look helpers against worked numbers: conversion from twips to pixels at 15 twips a
 * pixel, and rectangles in twips with an optional zoom. It also covers the zoom that fits a window
 * into a screen area, and colours decoded from a stored value or taken from a palette. Further
 * tables check accents made readable on a background and the black or white written on a face.
 */
#include "shell/Look.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QTest>

#include <cmath>

class tst_Look : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        // 15 twips make one pixel; 560 / 15 = 37.33 rounds to 37.
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("rounds to nearest") << 560 << 37;
        // 7 / 15 = 0.47 rounds down to 0, and 8 / 15 = 0.53 rounds up to 1.
        QTest::newRow("under half rounds down") << 7 << 0;
        QTest::newRow("over half rounds up") << 8 << 1;
        QTest::newRow("exit button width") << 1335 << 89;
        // -1000 / 15 = -66.67 rounds to the nearest whole pixel, -67.
        QTest::newRow("negative") << -1000 << -67;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(look::Px(twips), pixels);
    }

    // Each value is divided by 15: 240 gives 16, 30 gives 2, 5085 gives 339 and 6825 gives 455.
    void rectangles() { QCOMPARE(look::TwipsRect(240, 30, 5085, 6825), QRect(16, 2, 339, 455)); }

    void zoomedRectanglesKeepTheirEdges() {
        // Two controls that meet as designed still meet when drawn smaller.
        const QRect left = look::TwipsRect(120, 0, 2880, 270, 0.8);
        // The left control ends at 120 + 2880 = 3000 twips, where the right one begins. At 0.8
        // both edges land on pixel 160, so the zoomed rectangles neither overlap nor leave a gap.
        const QRect right = look::TwipsRect(3000, 0, 1005, 270, 0.8);
        QCOMPARE(left.right() + 1, right.left());
        // A zoom of 1.0 gives the same rectangle as no zoom; at 0.5, 1500 and 3000 twips become 50
        // and 100 pixels.
        QCOMPARE(look::TwipsRect(240, 30, 5085, 6825, 1.0), look::TwipsRect(240, 30, 5085, 6825));
        QCOMPARE(look::TwipsRect(0, 0, 1500, 3000, 0.5), QRect(0, 0, 50, 100));
    }

    // The zoom of a program window: as designed where it fits, smaller as a whole where it does
    // not, never below nine tenths of its size on an unscaled screen.
    void zoomForArea_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("zoom");
        QTest::newRow("fits at 100 %") << QSize(1366, 700) << QSize(700, 545) << 1.0 << 1.0;
        QTest::newRow("never larger than designed") << QSize(2560, 1400) << QSize(700, 545) << 2.0 << 1.0;
        QTest::newRow("exactly fits") << QSize(700, 545) << QSize(700, 545) << 1.25 << 1.0;
        // 436 / 545 = 0.8 is the smaller of the two ratios, so the height sets the zoom; in the
        // next row 350 / 700 = 0.5 is smaller.
        QTest::newRow("height decides") << QSize(1000, 436) << QSize(700, 545) << 1.25 << 0.8;
        QTest::newRow("width decides") << QSize(350, 1000) << QSize(700, 545) << 2.0 << 0.5;
        // The floor is 0.9 divided by the screen scale: 0.72 at 1.25, 0.6 at 1.5, 0.45 at 2 and
        // 0.9 at 1.
        QTest::newRow("125 % floor") << QSize(700, 100) << QSize(700, 545) << 1.25 << 0.72;
        QTest::newRow("150 % floor") << QSize(700, 100) << QSize(700, 545) << 1.5 << 0.6;
        QTest::newRow("200 % floor") << QSize(100, 100) << QSize(700, 545) << 2.0 << 0.45;
        QTest::newRow("100 % floor") << QSize(300, 300) << QSize(700, 545) << 1.0 << 0.9;
        // At 0.8 the floor 0.9 / 0.8 = 1.125 lies above 1, and the zoom never goes above 1, so it
        // stays 1.0.
        QTest::newRow("below 100 % scaling stays as designed") << QSize(300, 300) << QSize(700, 545) << 0.8 << 1.0;
        // With no area the floor for 1.5 applies; with nothing designed there is nothing to
        // shrink.
        QTest::newRow("no area") << QSize(0, 0) << QSize(700, 545) << 1.5 << 0.6;
        QTest::newRow("nothing designed") << QSize(500, 500) << QSize() << 1.5 << 1.0;
        QTest::newRow("unknown scale taken as 1") << QSize(300, 300) << QSize(700, 545) << 0.0 << 0.9;
    }
    void zoomForArea() {
        QFETCH(QSize, area);
        QFETCH(QSize, designed);
        QFETCH(double, scale);
        QFETCH(double, zoom);
        // QCOMPARE on doubles compares fuzzily, so 0.72 matches a computed 0.9 / 1.25.
        QCOMPARE(look::ZoomFor(area, designed, scale), zoom);
    }

    void fixedColours_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        // Red sits in the low byte, then green, then blue, as the row names say.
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
        // None of these values is a system colour, so an empty palette is enough.
        QVERIFY(!look::IsSystemColour(value));
        QCOMPARE(look::Colour(value, QPalette()), colour);
    }

    void systemColoursComeFromThePalette() {
        QPalette palette;
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(1, 2, 3));
        palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
        // Values marked as system colours are looked up in the palette: one here reads the
        // disabled window text set above, the other the active base colour.
        QVERIFY(look::IsSystemColour(0x80000011));
        QCOMPARE(look::Colour(0x80000011, palette), QColor(1, 2, 3));
        QCOMPARE(look::Colour(0x80000005, palette), QColor(4, 5, 6));
    }

    // An accent of the suite's own keeps its colour where it reads, and otherwise turns lighter on
    // a dark background and darker on a light one, keeping its hue, until it reads.
    void accentsReadOnTheirBackground_data() {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("lighter");
        QTest::newRow("navy on white stays") << QColor(0, 0, 128) << QColor(Qt::white) << true << false;
        QTest::newRow("navy on dark grey lightens") << QColor(0, 0, 128) << QColor(0x32, 0x32, 0x32) << false << true;
        QTest::newRow("brown on near black lightens")
            << QColor(128, 64, 0) << QColor(0x24, 0x24, 0x24) << false << true;
        QTest::newRow("yellow on white darkens") << QColor(255, 255, 0) << QColor(Qt::white) << false << false;
        QTest::newRow("grey on mid grey darkens") << QColor(150, 150, 150) << QColor(200, 200, 200) << false << false;
    }
    void accentsReadOnTheirBackground() {
        QFETCH(QColor, accent);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        QFETCH(bool, lighter);
        const QColor readable = look::ReadableOn(accent, background);
        // Whatever comes back must reach a contrast ratio of at least 4.5 against the background.
        QVERIFY2(look::ContrastRatio(readable, background) >= 4.5, qPrintable(readable.name()));
        if (kept) {
            QCOMPARE(readable, accent);
            return;
        }
        // A changed accent must move the expected way: lighter on a dark background, darker on a
        // light one.
        QCOMPARE(look::RelativeLuminance(readable) > look::RelativeLuminance(accent), lighter);
        // Hue is compared only for a coloured result, since QColor gives greys a hue of -1, and it
        // must stay within two degrees.
        if (readable.hslSaturation() > 0) QVERIFY(std::abs(readable.hslHue() - accent.hslHue()) <= 2);
    }

    // A fixed face is written on in black or white, whichever reads better on it.
    void partnerOfAFace_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("partner");
        QTest::newRow("button grey") << QColor(192, 192, 192) << QColor(Qt::black);
        QTest::newRow("banner lilac") << QColor(192, 192, 255) << QColor(Qt::black);
        QTest::newRow("navy strip") << QColor(0, 0, 128) << QColor(Qt::white);
        QTest::newRow("dark grey panel") << QColor(64, 64, 64) << QColor(Qt::white);
        QTest::newRow("astrology green") << QColor(55, 143, 103) << QColor(Qt::black);
    }
    void partnerOfAFace() {
        QFETCH(QColor, face);
        QFETCH(QColor, partner);
        // Black is expected on the light greys, the lilac and the green, and white on the navy and
        // the dark grey.
        QCOMPARE(look::Partner(face), partner);
    }
};

QTEST_GUILESS_MAIN(tst_Look)
#include "tst_Look.moc"
