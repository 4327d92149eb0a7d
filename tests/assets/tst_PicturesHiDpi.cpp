#include "assets/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace {

// Of the image's 2x2 pixel blocks, the share that are not one colour. A picture painted at the
// ratio has antialiased edges and gradients in many blocks; one painted at its nominal size and
// blown up has none.
double mixedBlocks(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int mixed = 0, blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2, ++blocks) {
            const QRgb p = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
        }
    return blocks ? double(mixed) / blocks : 0;
}

bool cornersClear(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    for (int dy = 0; dy < 6; ++dy)
        for (int dx = 0; dx + dy < 6; ++dx)
            for (const QPoint& at :
                 {QPoint(dx, dy), QPoint(w - 1 - dx, dy), QPoint(dx, h - 1 - dy), QPoint(w - 1 - dx, h - 1 - dy)})
                if (qAlpha(image.pixel(at)) != 0) return false;
    return true;
}

} // namespace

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
        QVERIFY(mixedBlocks(card.toImage()) > 0.1);
        const QPixmap reversed = assets::MirroredTopToBottom(stone);
        QCOMPARE(reversed.devicePixelRatio(), 2.0);
        QCOMPARE(reversed.deviceIndependentSize(), stone.deviceIndependentSize());
    }

    void cardCornersStayClearAtTwiceThePixels() {
        for (int i = 1; i <= assets::Count(assets::PictureList::TarotCards); ++i)
            QVERIFY2(cornersClear(assets::Picture(assets::PictureList::TarotCards, i).toImage()),
                     qPrintable(assets::PictureTitle(assets::PictureList::TarotCards, i)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    tst_PicturesHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PicturesHiDpi.moc"
