#include "assets/Pictures.h"

#include <QGuiApplication>
#include <QTest>

// On a screen of device-pixel ratio 2 every picture is painted with twice the pixels and keeps
// its nominal size, so it is crisp rather than blown up.
class tst_PicturesHiDpi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesHaveTwiceThePixels() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        const QPixmap stone = assets::RuneStonePicture(3, 8);
        QCOMPARE(stone.devicePixelRatio(), 2.0);
        QCOMPARE(stone.size(), QSize(226, 302));
        QCOMPARE(stone.deviceIndependentSize().toSize(), QSize(113, 151));
        const QPixmap card = assets::Picture(assets::PictureList::TarotCards, 1);
        QCOMPARE(card.size(), QSize(284, 500));
        const QPixmap reversed = assets::MirroredTopToBottom(stone);
        QCOMPARE(reversed.devicePixelRatio(), 2.0);
        QCOMPARE(reversed.deviceIndependentSize(), stone.deviceIndependentSize());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    tst_PicturesHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PicturesHiDpi.moc"
