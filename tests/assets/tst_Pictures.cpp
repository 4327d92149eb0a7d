#include "assets/Painters.h"
#include "assets/Pictures.h"
#include "assets/RuneGlyphs.h"
#include "numerology/modRunesNumerology.h"
#include "reading/Casting.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSet>
#include <QTest>

#include <cmath>
#include <vector>

using assets::PictureList;

Q_DECLARE_METATYPE(PictureList)
Q_DECLARE_METATYPE(assets::StoneFacing)

namespace {

int distinctColours(const QImage& image, int cap = 400) {
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height() && colours.size() < cap; ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return int(colours.size());
}

// The glyph's points mirrored left to right about the middle of their own extent.
bool mirrorSymmetric(int glyph) {
    const QPainterPath path = assets::RuneGlyphPath(glyph, QRectF(0, 0, 100, 100), 1.0);
    const QRectF box = path.boundingRect();
    QPainterPath mirrored = QTransform().translate(box.left() + box.right(), 0).scale(-1, 1).map(path);
    // Every point along each drawing must lie on the other one.
    const std::pair<const QPainterPath*, const QPainterPath*> pairs[] = {{&path, &mirrored}, {&mirrored, &path}};
    for (const auto& [a, b] : pairs) {
        QPainterPathStroker stroker;
        stroker.setWidth(3);
        const QPainterPath fatB = stroker.createStroke(*b);
        for (int i = 0; i <= 400; ++i)
            if (!fatB.contains(a->pointAtPercent(i / 400.0))) return false;
    }
    return true;
}

// Pixels of a card that lie in the little triangles cut off by its rounded corners (within
// `reach` nominal pixels of the corner point along both edges) and are not fully transparent.
int cornerSpecks(const QImage& card, double reach = 3) {
    const QImage argb = card.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    const int span = int(reach * card.devicePixelRatio());
    int specks = 0;
    for (int dy = 0; dy < span; ++dy)
        for (int dx = 0; dx + dy < span; ++dx)
            for (const QPoint& at :
                 {QPoint(dx, dy), QPoint(w - 1 - dx, dy), QPoint(dx, h - 1 - dy), QPoint(w - 1 - dx, h - 1 - dy)})
                specks += qAlpha(argb.pixel(at)) != 0;
    return specks;
}

// The badge cut below the rune of a numerology stone, found from a point inside it: the dark
// disc and the light numeral on it, up to where the amber of the stone begins. `ink` receives
// the numeral's pixels.
QRect badgeAround(const QImage& stone, QPoint seed, std::vector<QPoint>* ink) {
    const QImage image = stone.convertToFormat(QImage::Format_ARGB32);
    const auto isInk = [](QRgb c) { return qBlue(c) > 140 && qRed(c) > 200; };
    const auto isBadge = [&](QRgb c) { return qAlpha(c) == 255 && (qRed(c) < 150 || isInk(c)); };
    std::vector<char> seen(std::size_t(image.width() * image.height()), 0);
    std::vector<QPoint> todo{seed};
    QRect box;
    while (!todo.empty()) {
        const QPoint at = todo.back();
        todo.pop_back();
        if (!image.valid(at)) continue;
        char& mark = seen[std::size_t(at.y() * image.width() + at.x())];
        if (mark || !isBadge(image.pixel(at))) continue;
        mark = 1;
        box |= QRect(at, QSize(1, 1));
        if (isInk(image.pixel(at))) ink->push_back(at);
        todo.insert(todo.end(), {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
    }
    return box;
}

// The mean brightness of the stone's own pixels (its soft shadow and the clear ground left out)
// between two fractions of the picture's height.
double brightness(const QImage& picture, double from, double to) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = int(image.height() * from); y < int(image.height() * to); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 200) {
                sum += qGray(image.pixel(x, y));
                ++count;
            }
    return count ? sum / count : 0;
}

} // namespace

class tst_Pictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { assets::ClearPictureCache(); }

    void listsHaveTheirCountAndSize_data();
    void listsHaveTheirCountAndSize();
    void picturesOfAListAreDistinctAndFinished_data() { listsHaveTheirCountAndSize_data(); }
    void picturesOfAListAreDistinctAndFinished();
    void singlePicturesHaveTheirSize();
    void collageAtAnySizeIsTheDesignScaled_data();
    void collageAtAnySizeIsTheDesignScaled();
    void zoomedPicturesArePaintedAtTheirSize();
    void listNamesAreReadableAndUnique();

    void outOfRangeGivesNullPixmap_data();
    void outOfRangeGivesNullPixmap();

    void strokeTableHoldsTheElderFuthark();
    void glyphsHaveTheirSymmetry_data();
    void glyphsHaveTheirSymmetry();

    void spreadLayoutsFollowTheCastingSlots_data();
    void spreadLayoutsFollowTheCastingSlots();
    void inlaysKeepClearOfTheGiltBorder_data();
    void inlaysKeepClearOfTheGiltBorder();

    void destinyStonesCarryTheirNumber_data();
    void destinyStonesCarryTheirNumber();
    void tarotCardsHaveClearCornersAndSolidEdges();
    void reversedIsUprightMirroredTopToBottom();
    void stonesOnOurPagesKeepTheLightFromAbove_data();
    void stonesOnOurPagesKeepTheLightFromAbove();
    void runeStonePictureIsThePictureOfItsSet();
    void picturesAreCachedAndRepaintAlike();
    void selectionPointerHasTwoColoursAndItsTip();
    void programIconOffersEverySize();
    void smallRuneStonesAreDrawnForTheirSize_data();
    void smallRuneStonesAreDrawnForTheirSize();
    void smallCardsAndSignsAreFinishedAndDistinct();
};

void tst_Pictures::listsHaveTheirCountAndSize_data() {
    QTest::addColumn<PictureList>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    const QSize stone(113, 151);
    QTest::newRow("gold stones") << PictureList::StonesGold << 25 << stone;
    QTest::newRow("ice stones") << PictureList::StonesIce << 25 << stone;
    QTest::newRow("jade stones") << PictureList::StonesJade << 25 << stone;
    QTest::newRow("spirit stones") << PictureList::StonesSpirit << 25 << stone;
    QTest::newRow("field stones") << PictureList::StonesStone << 25 << stone;
    QTest::newRow("rune-set samples") << PictureList::RuneSetSamples << 5 << QSize(63, 84);
    QTest::newRow("spread diagrams") << PictureList::SpreadDiagrams << 5 << QSize(63, 84);
    QTest::newRow("numerology stones") << PictureList::NumerologyStones << 10 << stone;
    QTest::newRow("sun signs") << PictureList::SunSigns << 12 << QSize(200, 200);
    QTest::newRow("astrology stones") << PictureList::AstrologyStones << 12 << stone;
    QTest::newRow("planet stones") << PictureList::AstrologyPlanetStones << 6 << stone;
    QTest::newRow("tarot cards") << PictureList::TarotCards << 17 << QSize(142, 250);
}

void tst_Pictures::listsHaveTheirCountAndSize() {
    QFETCH(PictureList, list);
    QFETCH(int, count);
    QFETCH(QSize, size);
    QCOMPARE(assets::Count(list), count);
    QCOMPARE(assets::PictureSize(list), size);
    for (int i = 1; i <= count; ++i) {
        const QPixmap picture = assets::Picture(list, i);
        QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("picture %1").arg(i)));
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        QVERIFY(!assets::PictureTitle(list, i).isEmpty());
    }
}

void tst_Pictures::picturesOfAListAreDistinctAndFinished() {
    QFETCH(PictureList, list);
    QFETCH(int, count);
    QList<QImage> images;
    for (int i = 1; i <= count; ++i)
        images << assets::Picture(list, i).toImage();
    for (int i = 0; i < count; ++i) {
        // A flat tile or a bare outline has a handful of colours; painted art has hundreds.
        QVERIFY2(distinctColours(images[i]) >= 200,
                 qPrintable(QStringLiteral("picture %1 looks unfinished").arg(i + 1)));
        for (int j = i + 1; j < count; ++j)
            QVERIFY2(images[i] != images[j],
                     qPrintable(QStringLiteral("pictures %1 and %2 are alike").arg(i + 1).arg(j + 1)));
    }
}

void tst_Pictures::collageAtAnySizeIsTheDesignScaled_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1366x768 panel") << QSize(178, 553) << qreal(1);
    QTest::newRow("half size") << QSize(120, 374) << qreal(1);
    QTest::newRow("wide, short box") << QSize(400, 300) << qreal(1);
    QTest::newRow("at 125 %") << QSize(178, 553) << qreal(1.25);
    QTest::newRow("at 200 %") << QSize(178, 553) << qreal(2);
}

void tst_Pictures::collageAtAnySizeIsTheDesignScaled() {
    // The collage painted for a box must look like the full-size design made smaller: the
    // stones whole, in their places. Compared block by block, so a stone painted too large or
    // cut off shows even where the rest of the panel matches.
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    const QImage painted = assets::SideCollage(box, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!painted.isNull());
    const double scale = std::min(box.width() / 241.0, box.height() / 748.0);
    QCOMPARE(painted.size(), (QSizeF((QSizeF(241, 748) * scale).toSize()) * ratio).toSize());
    const QImage design = assets::SideCollage(QSize(241 * 3, 748 * 3), 1.0)
                              .toImage()
                              .scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    const int block = 8;
    double worst = 0;
    for (int by = 0; by + block <= painted.height(); by += block) {
        for (int bx = 0; bx + block <= painted.width(); bx += block) {
            double sum = 0;
            for (int y = by; y < by + block; ++y) {
                for (int x = bx; x < bx + block; ++x) {
                    const QRgb a = painted.pixel(x, y), b = design.pixel(x, y);
                    sum +=
                        std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                }
            }
            worst = std::max(worst, sum / (3 * block * block));
        }
    }
    // Edges may land a pixel apart; a stone drawn at the wrong size or cut off differs by far more.
    QVERIFY2(worst < 40, qPrintable(QStringLiteral("a block differs by %1 on average").arg(worst)));
}

void tst_Pictures::zoomedPicturesArePaintedAtTheirSize() {
    // A zoomed picture is painted afresh at the smaller size: the same picture, not a crop.
    const QPixmap zoomed = assets::Picture(PictureList::TarotCards, 5, 0.6);
    QCOMPARE(zoomed.deviceIndependentSize().toSize(), QSize(85, 150));
    const QImage design = assets::PictureImage(PictureList::TarotCards, 5, 1.0)
                              .scaled(zoomed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    const QImage shown = zoomed.toImage().convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            sum += std::abs(qGray(shown.pixel(x, y)) - qGray(design.pixel(x, y)));
    QVERIFY(sum / (shown.width() * shown.height()) < 12);
    QCOMPARE(assets::Picture(PictureList::TarotCards, 5, 1.0).cacheKey(),
             assets::Picture(PictureList::TarotCards, 5).cacheKey());
}

void tst_Pictures::singlePicturesHaveTheirSize() {
    QCOMPARE(assets::SideCollage().deviceIndependentSize().toSize(), QSize(241, 748));
    QCOMPARE(assets::NumerologyPlaceholder().deviceIndependentSize().toSize(), QSize(113, 151));
    QCOMPARE(assets::SelectionPointerPicture().deviceIndependentSize().toSize(), QSize(32, 32));
    QVERIFY(distinctColours(assets::SideCollage().toImage()) >= 200);
    QVERIFY(distinctColours(assets::NumerologyPlaceholder().toImage()) >= 200);
    QSet<QByteArray> icons;
    for (int i = 0; i < 4; ++i) {
        const QPixmap icon = assets::ProgramButtonIcon(i);
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(32, 32));
        QVERIFY(distinctColours(icon.toImage()) >= 50);
        const QImage image = icon.toImage();
        icons.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
    }
    QCOMPARE(icons.size(), 4);
}

void tst_Pictures::listNamesAreReadableAndUnique() {
    QSet<QString> names;
    for (int l = 0; l < assets::PictureListCount; ++l) {
        const QString name = assets::ListName(PictureList(l));
        QVERIFY(!name.isEmpty());
        QVERIFY2(!name.at(0).isDigit() && !name.contains(QLatin1Char(' ')), qPrintable(name));
        names.insert(name);
    }
    QCOMPARE(names.size(), assets::PictureListCount);
    QCOMPARE(assets::ListName(PictureList::StonesGold), QStringLiteral("StonesGold"));
    QCOMPARE(assets::ListName(PictureList::TarotCards), QStringLiteral("TarotCards"));
}

void tst_Pictures::outOfRangeGivesNullPixmap_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::newRow("index 0") << assets::Picture(PictureList::StonesGold, 0);
    QTest::newRow("index count+1") << assets::Picture(PictureList::StonesGold, 26);
    QTest::newRow("negative index") << assets::Picture(PictureList::TarotCards, -3);
    QTest::newRow("past the tarot cards") << assets::Picture(PictureList::TarotCards, 18);
    QTest::newRow("past the planet stones") << assets::Picture(PictureList::AstrologyPlanetStones, 7);
    QTest::newRow("list out of range") << assets::Picture(PictureList(assets::PictureListCount), 1);
    QTest::newRow("negative set") << assets::RuneStonePicture(-1, 1);
    QTest::newRow("set past Stone") << assets::RuneStonePicture(5, 1);
    QTest::newRow("rune 0") << assets::RuneStonePicture(0, 0);
    QTest::newRow("rune 26") << assets::RuneStonePicture(4, 26);
    QTest::newRow("button icon -1") << assets::ProgramButtonIcon(-1);
    QTest::newRow("button icon 4") << assets::ProgramButtonIcon(4);
    QTest::newRow("mirror of nothing") << assets::MirroredTopToBottom(QPixmap());
}

void tst_Pictures::outOfRangeGivesNullPixmap() {
    QFETCH(QPixmap, picture);
    QVERIFY(picture.isNull());
}

void tst_Pictures::strokeTableHoldsTheElderFuthark() {
    QCOMPARE(int(assets::RuneGlyphs.size()), 24);
    const QStringList futhark = {u"Fehu"_qs,   u"Uruz"_qs,   u"Thurisaz"_qs, u"Ansuz"_qs,   u"Raidho"_qs,
                                 u"Kenaz"_qs,  u"Gebo"_qs,   u"Wunjo"_qs,    u"Hagalaz"_qs, u"Nauthiz"_qs,
                                 u"Isa"_qs,    u"Jera"_qs,   u"Eihwaz"_qs,   u"Perthro"_qs, u"Algiz"_qs,
                                 u"Sowilo"_qs, u"Tiwaz"_qs,  u"Berkano"_qs,  u"Ehwaz"_qs,   u"Mannaz"_qs,
                                 u"Laguz"_qs,  u"Ingwaz"_qs, u"Dagaz"_qs,    u"Othala"_qs};
    QList<QPainterPath> shapes;
    for (int g = 0; g < assets::RuneGlyphCount; ++g) {
        const assets::RuneGlyph& glyph = assets::RuneGlyphs[std::size_t(g)];
        QCOMPARE(glyph.name.toString(), futhark[g]);
        QCOMPARE(assets::RuneGlyphIndex(futhark[g].toUpper()), g);
        QVERIFY(glyph.strokeCount >= 1);
        double top = 1, bottom = 0;
        for (int s = 0; s < glyph.strokeCount; ++s) {
            const assets::GlyphStroke& stroke = glyph.strokes[std::size_t(s)];
            QVERIFY2(stroke.count >= 2, qPrintable(futhark[g]));
            for (int i = 0; i < stroke.count; ++i) {
                const assets::GlyphPoint pt = stroke.points[std::size_t(i)];
                QVERIFY2(pt.x >= 0 && pt.x <= 1 && pt.y >= 0 && pt.y <= 1, qPrintable(futhark[g]));
                top = std::min(top, pt.y);
                bottom = std::max(bottom, pt.y);
            }
        }
        // Every rune spans the full stave height except the three that have no stave.
        if (futhark[g] != u"Ingwaz"_qs && futhark[g] != u"Kenaz"_qs && futhark[g] != u"Jera"_qs)
            QVERIFY2(top <= 0.05 && bottom >= 0.95, qPrintable(futhark[g]));
        const QPainterPath shape = assets::RuneGlyphPath(g, QRectF(0, 0, 60, 100));
        for (int other = 0; other < shapes.size(); ++other)
            QVERIFY2(shape != shapes[other], qPrintable(futhark[g] + QStringLiteral(" repeats ") + futhark[other]));
        shapes << shape;
    }
    QCOMPARE(assets::RuneGlyphIndex(u"Blank"), -1);
    QVERIFY(assets::RuneGlyphPath(-1, QRectF(0, 0, 10, 10)).isEmpty());
}

void tst_Pictures::glyphsHaveTheirSymmetry_data() {
    QTest::addColumn<QString>("rune");
    QTest::addColumn<bool>("symmetric");
    for (const char* name :
         {"Gebo", "Isa", "Algiz", "Tiwaz", "Ehwaz", "Mannaz", "Ingwaz", "Dagaz", "Othala", "Hagalaz"})
        QTest::newRow(name) << QString::fromLatin1(name) << (QByteArray(name) != "Hagalaz");
    for (const char* name : {"Fehu", "Uruz", "Thurisaz", "Ansuz", "Raidho", "Kenaz", "Wunjo", "Nauthiz", "Jera",
                             "Eihwaz", "Perthro", "Sowilo", "Berkano", "Laguz"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

// Runes that read the same in a mirror must be drawn so, and the others must not be: a slip in
// one point of the table shows up here.
void tst_Pictures::glyphsHaveTheirSymmetry() {
    QFETCH(QString, rune);
    QFETCH(bool, symmetric);
    const int glyph = assets::RuneGlyphIndex(rune);
    QVERIFY(glyph >= 0);
    QCOMPARE(mirrorSymmetric(glyph), symmetric);
}

void tst_Pictures::spreadLayoutsFollowTheCastingSlots_data() {
    QTest::addColumn<int>("spread");
    const char* const names[] = {"Cross", "Diamond", "Fork", "Norn", "Single"};
    for (int spread = 0; spread < 5; ++spread)
        QTest::newRow(names[spread]) << spread;
}

// A spread's picture shows its stones where the result window casts them, numbered in casting
// order: stone n stands left of, right of, above or below stone m exactly as slot n of the
// spread does relative to slot m in the three by three grid. No two stones touch, and all lie on
// the picture.
void tst_Pictures::spreadLayoutsFollowTheCastingSlots() {
    QFETCH(int, spread);
    const auto slots = modRunesReading::VisibleSlots(modRunesReading::SpreadKind(spread));
    const std::vector<QRectF> places = assets::art::spreadStonePlaces(spread);
    QCOMPARE(int(places.size()), int(slots.size()));
    auto sign = [](double d) { return std::abs(d) < 1 ? 0 : d < 0 ? -1 : 1; };
    for (std::size_t i = 0; i < places.size(); ++i) {
        QVERIFY(QRectF(2, 2, 59, 80).contains(places[i]));
        QVERIFY2(places[i].width() >= 16 && places[i].height() >= 21, "stones too small for a clear numeral");
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const QString pair = QStringLiteral("stones %1 and %2").arg(i + 1).arg(j + 1);
            QVERIFY2(!places[i].adjusted(-1, -1, 1, 1).intersects(places[j]), qPrintable(pair + " touch"));
            const QPointF d = places[j].center() - places[i].center();
            QCOMPARE(sign(d.x()), sign(slots[j] % 3 - slots[i] % 3));
            QCOMPARE(sign(d.y()), sign(slots[j] / 3 - slots[i] / 3));
        }
    }
}

void tst_Pictures::inlaysKeepClearOfTheGiltBorder_data() {
    QTest::addColumn<int>("planet");
    QTest::newRow("rune alone") << int(assets::art::Planet::None);
    QTest::newRow("with the widest planet badge") << int(assets::art::Planet::MercuryVenus);
    QTest::newRow("with a round planet badge") << int(assets::art::Planet::Jupiter);
}

// The stones of the stars carry a gold rune inside a gilt border. Every rune, on stones of every
// shape the lists use, leaves a band of bare stone inside the border: what the rune adds to a
// blank stone (inlay, shadow, badge) must not reach within a few pixels of it.
void tst_Pictures::inlaysKeepClearOfTheGiltBorder() {
    QFETCH(int, planet);
    const double margin = 5;
    auto paint = [](std::uint32_t seed, const assets::art::StoneFace& face) {
        QImage image(113, 151, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        assets::art::paintStone(p, assets::art::StoneStyle::Lapis, seed, face);
        return image;
    };
    for (std::uint32_t seed : {800u, 804u, 809u, 901u, 905u}) {
        const QPainterPath border = assets::art::inlayBorder(seed);
        // Where the rune may not reach: outside the border, and the band along it.
        QImage forbidden(113, 151, QImage::Format_Grayscale8);
        forbidden.fill(255);
        {
            QPainter p(&forbidden);
            p.fillPath(border, Qt::black);
            p.strokePath(border, QPen(Qt::white, 1.6 + 2 * margin));
        }
        const QImage bare = paint(seed, {});
        for (int g = 0; g < assets::RuneGlyphCount; ++g) {
            assets::art::StoneFace face;
            face.glyph = g;
            face.planet = assets::art::Planet(planet);
            const QImage stone = paint(seed, face);
            for (int y = 0; y < stone.height(); ++y)
                for (int x = 0; x < stone.width(); ++x) {
                    const QRgb a = stone.pixel(x, y), b = bare.pixel(x, y);
                    if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <
                        30)
                        continue;
                    QVERIFY2(qGray(forbidden.pixel(x, y)) == 0,
                             qPrintable(QStringLiteral("%1 on stone %2 reaches the border at %3,%4")
                                            .arg(assets::RuneGlyphs[std::size_t(g)].name)
                                            .arg(seed)
                                            .arg(x)
                                            .arg(y)));
                }
        }
    }
}

void tst_Pictures::destinyStonesCarryTheirNumber_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("picture");
    for (const modRunesNumerology::DestinyRow& row : modRunesNumerology::DestinyTable)
        QTest::addRow("destiny %d, %s", int(row.Number), qPrintable(row.RuneName.toString()))
            << int(row.Number) << row.Picture;
}

// Every destiny number is cut in the badge below its rune as one number, centred: a two-digit
// number is a word of its own, not two signs split by a rule as the planet pair is.
void tst_Pictures::destinyStonesCarryTheirNumber() {
    QFETCH(int, number);
    QFETCH(int, picture);
    const double scale = 3;
    const QImage stone = assets::PictureImage(PictureList::NumerologyStones, picture, scale);
    std::vector<QPoint> ink;
    // The badge sits on the stone's middle line, between the foot of the rune and the rim.
    QPoint seed(int(56.5 * scale), int(104 * scale));
    while (seed.y() < int(135 * scale) && qRed(stone.pixel(seed)) >= 150)
        seed.ry() += 1;
    const QRect badge = badgeAround(stone, seed, &ink);
    QVERIFY2(badge.width() > 20 * scale && badge.height() > 20 * scale && badge.height() < 40 * scale,
             qPrintable(QStringLiteral("no badge found: %1x%2").arg(badge.width()).arg(badge.height())));
    QVERIFY(!ink.empty());

    // The numeral's columns: one run of ink per digit, and nothing between them.
    std::vector<int> inkInColumn(std::size_t(badge.width()), 0);
    QRect inkBox;
    for (const QPoint& at : ink) {
        ++inkInColumn[std::size_t(at.x() - badge.left())];
        inkBox |= QRect(at, QSize(1, 1));
    }
    int runs = 0;
    for (std::size_t x = 0; x < inkInColumn.size(); ++x)
        runs += inkInColumn[x] > 0 && (x == 0 || inkInColumn[x - 1] == 0);
    const QString digits = QString::number(number);
    QCOMPARE(runs, int(digits.size()));
    QVERIFY2(std::abs(inkBox.center().x() - badge.center().x()) <= scale * 1.5,
             qPrintable(QStringLiteral("numeral off centre by %1 px").arg(inkBox.center().x() - badge.center().x())));

    // And the ink is that number: laid over the numeral set in the badge's face at the same
    // size, most of it coincides.
    QPainterPath expected;
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setBold(true);
    face.setPixelSize(100);
    expected.addText(0, 0, face, digits);
    const QRectF drawn = expected.boundingRect();
    expected = QTransform()
                   .translate(inkBox.left(), inkBox.top())
                   .scale((inkBox.width()) / drawn.width(), (inkBox.height()) / drawn.height())
                   .translate(-drawn.left(), -drawn.top())
                   .map(expected);
    int both = 0;
    for (const QPoint& at : ink)
        both += expected.contains(QPointF(at) + QPointF(0.5, 0.5));
    int setArea = 0;
    for (int y = inkBox.top(); y <= inkBox.bottom(); ++y)
        for (int x = inkBox.left(); x <= inkBox.right(); ++x)
            setArea += expected.contains(QPointF(x + 0.5, y + 0.5));
    const double overlap = double(both) / double(int(ink.size()) + setArea - both);
    QVERIFY2(overlap > 0.8,
             qPrintable(QStringLiteral("the badge does not read %1 (overlap %2)").arg(digits).arg(overlap)));
}

// A card is shown on coloured panels: its rounded corners must let the panel through, with no
// stray paint beyond them, while the straight edges between the corners are the card's own.
void tst_Pictures::tarotCardsHaveClearCornersAndSolidEdges() {
    for (int i = 1; i <= assets::Count(PictureList::TarotCards); ++i) {
        const QImage card =
            assets::Picture(PictureList::TarotCards, i).toImage().convertToFormat(QImage::Format_ARGB32);
        const QString which = assets::PictureTitle(PictureList::TarotCards, i);
        QVERIFY2(cornerSpecks(card) == 0, qPrintable(which));
        const int w = card.width(), h = card.height();
        for (const QPoint& edge : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
            QVERIFY2(qAlpha(card.pixel(edge)) >= 128, qPrintable(which));
    }
}

void tst_Pictures::reversedIsUprightMirroredTopToBottom() {
    for (int set = 0; set < 5; ++set) {
        for (int rune : {1, 4, 12, 25}) { // Algiz, Blank, Isa, Wunjo
            const QPixmap upright = assets::RuneStonePicture(set, rune);
            const QPixmap reversed = assets::MirroredTopToBottom(upright);
            QCOMPARE(reversed.size(), upright.size());
            QCOMPARE(reversed.devicePixelRatio(), upright.devicePixelRatio());
            QCOMPARE(reversed.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     upright.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).mirrored(false, true));
            // Lit from above, so even a stone whose rune reads the same both ways looks reversed.
            QVERIFY(reversed.toImage() != upright.toImage());
        }
    }
}

void tst_Pictures::stonesOnOurPagesKeepTheLightFromAbove_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<assets::StoneFacing>("facing");
    const char* sets[] = {"gold", "ice", "jade", "spirit", "field"};
    for (int set = 0; set < 5; ++set) {
        QTest::addRow("%s, reversed", sets[set]) << set << assets::StoneFacing::Reversed;
        QTest::addRow("%s, merkstave", sets[set]) << set << assets::StoneFacing::Merkstave;
    }
}

// The printed reading and the library show a reversed or merkstave stone lit as it lies on the
// table, from above: only the rune turns. (The reading window turns the whole picture over.)
void tst_Pictures::stonesOnOurPagesKeepTheLightFromAbove() {
    QFETCH(int, set);
    QFETCH(assets::StoneFacing, facing);
    const int fehu = 8, isa = 12;
    const QImage upright = assets::PictureImage(PictureList(set), fehu, 1);
    const QImage turned = assets::FacingStoneImage(set, fehu, facing, 1);
    QCOMPARE(turned.size(), assets::FacingStoneSize(facing));
    QCOMPARE(assets::FacingStoneImage(set, fehu, facing, 2).size(), assets::FacingStoneSize(facing) * 2);
    QVERIFY(turned != upright);
    // Lit from above: brighter at the top than at the foot, as the upright stone is, and unlike
    // the reading window's turned picture.
    QVERIFY(brightness(upright, 0, 0.35) > brightness(upright, 0.65, 1));
    QVERIFY2(brightness(turned, 0, 0.35) > brightness(turned, 0.65, 1),
             qPrintable(
                 QStringLiteral("top %1, foot %2").arg(brightness(turned, 0, 0.35)).arg(brightness(turned, 0.65, 1))));
    const QImage window = upright.mirrored(false, true);
    QVERIFY(brightness(window, 0, 0.35) < brightness(window, 0.65, 1));
    // Isa reads the same both ways up: reversed on a page it is the upright stone itself.
    if (facing == assets::StoneFacing::Reversed)
        QCOMPARE(assets::FacingStoneImage(set, isa, facing, 1), assets::PictureImage(PictureList(set), isa, 1));
    QCOMPARE(assets::FacingStoneImage(set, fehu, assets::StoneFacing::Upright, 1), upright);
    QVERIFY(assets::FacingStoneImage(set, 26, facing, 1).isNull());
    QVERIFY(assets::FacingStoneImage(set, 0, facing, 1).isNull());
}

void tst_Pictures::runeStonePictureIsThePictureOfItsSet() {
    QCOMPARE(assets::RuneStonePicture(2, 8).toImage(), assets::Picture(PictureList::StonesJade, 8).toImage());
    QCOMPARE(assets::PictureTitle(PictureList::StonesGold, 8), QStringLiteral("Fehu"));
    QCOMPARE(assets::PictureTitle(PictureList::NumerologyStones, 10), QStringLiteral("Fehu"));
    QCOMPARE(assets::PictureTitle(PictureList::AstrologyStones, 12), QStringLiteral("Gebo"));
    QCOMPARE(assets::PictureTitle(PictureList::AstrologyPlanetStones, 6), QStringLiteral("Thurisaz"));
    QCOMPARE(assets::PictureTitle(PictureList::SunSigns, 10), QStringLiteral("Capricorn"));
    QCOMPARE(assets::PictureTitle(PictureList::TarotCards, 16), QStringLiteral("Wheel Of Fortune"));
    // The same rune differs from set to set: a glance tells the set.
    QVERIFY(assets::RuneStonePicture(0, 8).toImage() != assets::RuneStonePicture(1, 8).toImage());
}

void tst_Pictures::picturesAreCachedAndRepaintAlike() {
    const QPixmap first = assets::Picture(PictureList::TarotCards, 15);
    QCOMPARE(assets::Picture(PictureList::TarotCards, 15).cacheKey(), first.cacheKey());
    const QImage painted = first.toImage();
    assets::ClearPictureCache();
    const QPixmap again = assets::Picture(PictureList::TarotCards, 15);
    QVERIFY(again.cacheKey() != first.cacheKey());
    QCOMPARE(again.toImage(), painted);
}

void tst_Pictures::selectionPointerHasTwoColoursAndItsTip() {
    const QImage pointer = assets::SelectionPointerPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pointer.height(); ++y)
        for (int x = 0; x < pointer.width(); ++x)
            if (qAlpha(pointer.pixel(x, y)) != 0) colours.insert(pointer.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));

    const QCursor cursor = assets::SelectionPointer();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QPoint hot = cursor.hotSpot();
    QVERIFY(QRect(0, 0, 32, 32).contains(hot));
    // The hot spot is on the pointer's tip, not on empty space.
    bool inked = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (pointer.valid(hot.x() + dx, hot.y() + dy))
                inked |= qAlpha(pointer.pixel(hot.x() + dx, hot.y() + dy)) != 0;
    QVERIFY(inked);
}

void tst_Pictures::programIconOffersEverySize() {
    const QIcon icon = assets::ProgramIcon();
    QVERIFY(!icon.isNull());
    // Each size is painted for its own size when asked for, never scaled from another.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QPixmap pm = icon.pixmap(QSize(size, size));
        QCOMPARE(pm.size(), QSize(size, size));
        QCOMPARE(pm.toImage(), assets::ProgramIconPicture(size).toImage());
    }
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(assets::ProgramIconPicture(256).size(), QSize(256, 256));
    QVERIFY(distinctColours(assets::ProgramIconPicture(256).toImage()) >= 200);
}

void tst_Pictures::smallRuneStonesAreDrawnForTheirSize_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("22 px list at 100 %") << QSize(22, 22) << qreal(1);
    QTest::newRow("20 px list at 100 %") << QSize(20, 20) << qreal(1);
    QTest::newRow("22 px list at 125 %") << QSize(22, 22) << qreal(1.25);
    QTest::newRow("22 px list at 150 %") << QSize(22, 22) << qreal(1.5);
    QTest::newRow("22 px list at 200 %") << QSize(22, 22) << qreal(2);
}

// The library's list shows each rune on a stone of about 16 x 22 pixels. Drawn as a shrunken big
// stone its strokes ran together into dark blobs (Berkano, Dagaz) and Ehwaz could not be told
// from Mannaz: here every stroke is a line of whole pixels, never a filled patch, and every
// rune differs from every other by more than a stray pixel or two.
void tst_Pictures::smallRuneStonesAreDrawnForTheirSize() {
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    const QColor ink(0x2e, 0x22, 0x16);
    const int line = int(std::lround(box.height() * ratio)) / 36 + 1;
    std::vector<QImage> stones;
    for (int glyph = -1; glyph < assets::RuneGlyphCount; ++glyph) {
        const QPixmap stone = assets::SmallRuneStone(glyph, box, ratio);
        QCOMPARE(stone.devicePixelRatio(), ratio);
        QCOMPARE(stone.deviceIndependentSize().toSize(), box);
        const QImage image = stone.toImage().convertToFormat(QImage::Format_ARGB32);
        const QString name =
            glyph < 0 ? QStringLiteral("Blank") : assets::RuneGlyphs[std::size_t(glyph)].name.toString();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const auto isInk = [&](int px, int py) { return image.pixel(px, py) == ink.rgb(); };
                if (!isInk(x, y)) continue;
                ++inked;
                // No patch of ink more than twice a stroke across. (Where two strokes cross or
                // part at a narrow angle they touch over about that much; that is a joint.)
                const int patch = 2 * line + 1;
                bool blob = x + patch <= image.width() && y + patch <= image.height();
                for (int dy = 0; blob && dy < patch; ++dy)
                    for (int dx = 0; blob && dx < patch; ++dx)
                        blob = isInk(x + dx, y + dy);
                QVERIFY2(!blob, qPrintable(QStringLiteral("%1 has a blob at %2, %3").arg(name).arg(x).arg(y)));
            }
        // Blank is a bare stone; every rune has its strokes, in solid ink.
        QVERIFY2(glyph < 0 ? inked == 0 : inked >= 8 * line, qPrintable(name));
        stones.push_back(image);
    }
    for (std::size_t a = 0; a < stones.size(); ++a)
        for (std::size_t b = a + 1; b < stones.size(); ++b) {
            int differ = 0;
            for (int y = 0; y < stones[a].height(); ++y)
                for (int x = 0; x < stones[a].width(); ++x)
                    differ += (stones[a].pixel(x, y) == ink.rgb()) != (stones[b].pixel(x, y) == ink.rgb());
            QVERIFY2(
                differ >= 6 * line,
                qPrintable(
                    QStringLiteral("runes %1 and %2 differ in %3 pixels").arg(int(a) - 1).arg(int(b) - 1).arg(differ)));
        }
    QVERIFY(assets::SmallRuneStone(0, QSize(), 1).isNull());
}

// The library page sets a small card beside each tarot card's name and a sign's medallion beside
// each sun sign: finished pictures at their size on screen and at a printer's scale, every one
// its own, the card's corners clear like the big card's.
void tst_Pictures::smallCardsAndSignsAreFinishedAndDistinct() {
    const auto check = [](const QString& what, int count, QSize size, QImage (*paint)(int, qreal)) {
        QList<QImage> pictures;
        for (int i = 1; i <= count; ++i) {
            const QImage picture = paint(i, 1.0);
            QVERIFY2(!picture.isNull(), qPrintable(what));
            QCOMPARE(picture.size(), size);
            QCOMPARE(paint(i, 3.0).size(), size * 3);
            QCOMPARE(paint(i, 0.5).size(), size / 2);
            QVERIFY2(distinctColours(picture) >= 100, qPrintable(QStringLiteral("%1 %2").arg(what).arg(i)));
            for (const QImage& other : pictures)
                QVERIFY2(other != picture, qPrintable(QStringLiteral("%1 %2 repeats another").arg(what).arg(i)));
            pictures << picture;
        }
        QVERIFY(paint(0, 1.0).isNull());
        QVERIFY(paint(count + 1, 1.0).isNull());
        QVERIFY(paint(1, 0).isNull());
    };
    check(QStringLiteral("card"), assets::Count(PictureList::TarotCards), assets::SmallTarotCardSize,
          assets::SmallTarotCardImage);
    check(QStringLiteral("sign"), assets::Count(PictureList::SunSigns), assets::SmallSunSignSize,
          assets::SmallSunSignImage);
    for (int i = 1; i <= assets::Count(PictureList::TarotCards); ++i)
        QVERIFY2(cornerSpecks(assets::SmallTarotCardImage(i, 3.0), 1.5) == 0,
                 qPrintable(assets::PictureTitle(PictureList::TarotCards, i)));
}

QTEST_MAIN(tst_Pictures)
#include "tst_Pictures.moc"
