/*
 * Turns the painters into pixmaps and images, addressed by a picture list and a 1-based index, and
 * adds some single pictures and the program icon. Picture and most single pictures go through
 * cached, which paints once per list, index and device ratio and keeps the result for the process.
 * zoomed keeps reduced pictures only for the latest zoom and ratio, and the Image functions paint
 * afresh at any scale without keeping anything. Every path hands a painter callback to render or
 * paintedImage, which call kit::paintInBands. paintListPicture maps a list and a 0-based index to
 * a painter, a face and a seed.
 */
#include "assets/Pictures.h"

#include "assets/PaintKit.h"
#include "assets/Painters.h"
#include "assets/RuneGlyphs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace assets {
namespace {

using art::Planet;
using art::StoneFace;
using art::StoneStyle;

// The reading's rune order: picture n of a rune-set list is rune n of this list.
constexpr std::array<QStringView, 25> ReadingRunes = {
    u"Algiz",   u"Ansuz",  u"Berkano", u"Blank",    u"Dagaz", u"Ehwaz", u"Eihwaz", u"Fehu",    u"Gebo",
    u"Hagalaz", u"Ingwaz", u"Isa",     u"Jera",     u"Kenaz", u"Laguz", u"Mannaz", u"Nauthiz", u"Othala",
    u"Perthro", u"Raidho", u"Sowilo",  u"Thurisaz", u"Tiwaz", u"Uruz",  u"Wunjo"};

// Sample stone of each rune set in the rune-set window: a rune that suits the material.
constexpr std::array<QStringView, 5> SampleRunes = {u"Fehu", u"Hagalaz", u"Berkano", u"Algiz", u"Othala"};

// Paired by index with NumerologyNumbers, whose numeral is cut below the rune, so the two arrays
// must keep the same length and order.
constexpr std::array<QStringView, 10> NumerologyRunes = {u"Algiz",   u"Gebo",    u"Wunjo", u"Othala", u"Uruz",
                                                         u"Perthro", u"Berkano", u"Ehwaz", u"Eihwaz", u"Fehu"};
constexpr std::array<QStringView, 10> NumerologyNumbers = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"11"};

constexpr std::array<QStringView, 12> AstrologyRunes = {u"Fehu",   u"Uruz",    u"Ehwaz",   u"Algiz",
                                                        u"Wunjo",  u"Berkano", u"Tiwaz",   u"Eihwaz",
                                                        u"Raidho", u"Nauthiz", u"Hagalaz", u"Gebo"};

struct PlanetStone {
    QStringView rune;
    Planet planet;
};
// Entry n is picture n + 1 of the planet stone list; the planet is drawn on the face along with
// the rune.
constexpr std::array<PlanetStone, 6> PlanetStones = {{{u"Ansuz", Planet::MercuryVenus},
                                                      {u"Isa", Planet::Moon},
                                                      {u"Jera", Planet::Sun},
                                                      {u"Mannaz", Planet::Jupiter},
                                                      {u"Perthro", Planet::Saturn},
                                                      {u"Thurisaz", Planet::Mars}}};

// Entry n titles the sample stone drawn with StoneStyle(n), so the fifth, "Stone", is drawn in the
// Field style.
constexpr std::array<QStringView, 5> RuneSetNames = {u"Gold", u"Ice", u"Jade", u"Spirit", u"Stone"};
constexpr std::array<QStringView, 5> SpreadNames = {u"Cross", u"Diamond", u"Fork", u"Norn", u"Single"};
constexpr std::array<QStringView, 12> SignNames = {u"Aries",       u"Taurus",    u"Gemini",   u"Cancer",
                                                   u"Leo",         u"Virgo",     u"Libra",    u"Scorpio",
                                                   u"Sagittarius", u"Capricorn", u"Aquarius", u"Pisces"};
constexpr std::array<QStringView, 17> CardNames = {
    u"Chariot",        u"Devil",   u"Emperor", u"Empress",          u"Hanged Man", u"Hierophant",
    u"High Priestess", u"Justice", u"Lovers",  u"Magician",         u"Moon",       u"Star",
    u"Strength",       u"Sun",     u"Tower",   u"Wheel Of Fortune", u"World"};

// Pictures that are not part of a list are cached under list numbers of their own.
enum SingleKey { KeyPlaceholder = 100, KeyCollage, KeyPointer, KeyButtonIcon };

using CacheKey = std::tuple<int, int, qint64>;
// The key is list, index and ratio times 1000, rounded, so pictures for different ratios sit side
// by side. Entries stay until ClearPictureCache.
std::map<CacheKey, QPixmap>& cache() {
    static std::map<CacheKey, QPixmap> pictures;
    return pictures;
}

qreal deviceRatio() {
    // The highest ratio over all screens, so a picture is crisp wherever its window goes.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The ratio falls back to 1 when there is no QGuiApplication or the ratio is not positive.
    return ratio > 0 ? ratio : 1.0;
}

// Pictures are painted in bands (see kit::paintInBands); a picture made of pre-painted layers,
// whose painter would repeat all its work in every band, is painted in one pass instead.
template <typename Paint> QPixmap render(QSize size, qreal ratio, Paint&& paint, bool banded = true) {
    // Example: 113 x 151 at ratio 1.5 rounds to 170 x 227 pixels.
    QImage image(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Unbanded rendering passes the whole height as one band.
    kit::paintInBands(image, ratio, paint, banded ? 90 : image.height());
    return QPixmap::fromImage(std::move(image));
}

template <typename Paint> QPixmap cached(int list, int index, QSize size, Paint&& paint, bool banded = true) {
    const qreal ratio = deviceRatio();
    // Example: ratio 1.25 gives 1250 in the key.
    const CacheKey key{list, index, qint64(std::llround(ratio * 1000))};
    auto& pictures = cache();
    auto it = pictures.find(key);
    // The painter runs only on a miss. The returned QPixmap shares its pixels with the cached one.
    if (it == pictures.end()) it = pictures.emplace(key, render(size, ratio, std::forward<Paint>(paint), banded)).first;
    return it->second;
}

// Pictures for a zoomed window, kept for the last zoom asked for only: a zoom changes when the
// document area does, and the pictures of the zoom before are then no longer shown.
template <typename Paint> QPixmap zoomed(int list, int index, QSize size, double zoom, Paint&& paint) {
    // These statics exist once for each Paint type. Each caller's lambda therefore has its own map
    // and kept zoom, and ClearPictureCache does not reach them.
    static std::map<std::pair<int, int>, QPixmap> pictures;
    static qint64 keptFor = 0;
    const qreal ratio = deviceRatio();
    // Zoom and ratio are packed into one number. Zoom 0.75 at ratio 2 gives 7500 * 100000 + 2000 =
    // 750002000. Any change of either empties the map.
    const qint64 key = std::llround(zoom * 10000) * 100000 + std::llround(ratio * 1000);
    if (key != keptFor) {
        pictures.clear();
        keptFor = key;
    }
    auto it = pictures.find({list, index});
    if (it == pictures.end()) {
        // The picture's pixels are the zoomed nominal size times the ratio, its nominal
        // coordinates scaled to fill them.
        const QSize shown(std::max(1, int(std::lround(size.width() * zoom))),
                          std::max(1, int(std::lround(size.height() * zoom))));
        // The scale comes from the rounded size, so the picture fills its pixel box exactly. For
        // example, 113 at zoom 0.5 rounds to 57, giving sx = 57 / 113.
        const double sx = double(shown.width()) / size.width(), sy = double(shown.height()) / size.height();
        it = pictures
                 .emplace(std::make_pair(list, index), render(shown, ratio,
                                                              [&](QPainter& p) {
                                                                  p.scale(sx, sy);
                                                                  paint(p);
                                                              }))
                 .first;
    }
    return it->second;
}

// Only the glyph is set, so the face is upright, with no number, planet or question mark.
StoneFace runeFace(QStringView rune) {
    StoneFace face;
    face.glyph = RuneGlyphIndex(rune);
    return face;
}

// `i` is 0-based and must be below Count(list), since the tables are indexed without further
// checks.
void paintListPicture(QPainter& p, PictureList list, int i) {
    const auto n = std::size_t(i);
    switch (list) {
    case PictureList::StonesGold:
    case PictureList::StonesIce:
    case PictureList::StonesJade:
    case PictureList::StonesSpirit:
    case PictureList::StonesStone: {
        // The five stone lists double as set numbers 0..4 and as StoneStyle values. The seed is
        // set * 100 + rune, so rune 3 of set 1 gets seed 103, the same as FacingStoneImage.
        const int set = int(list);
        art::paintStone(p, StoneStyle(set), std::uint32_t(set * 100 + i + 1), runeFace(ReadingRunes[n]));
        break;
    }
    case PictureList::RuneSetSamples:
        // Scales the 113 x 151 stone into the 63 x 84 sample box. Seeds from 60 upward keep clear
        // of the reading stones' 1..25 within each hundred.
        p.scale(63.0 / art::StoneWidth, 84.0 / art::StoneHeight);
        art::paintStone(p, StoneStyle(i), std::uint32_t(i * 100 + 60), runeFace(SampleRunes[n]));
        break;
    case PictureList::SpreadDiagrams:
        art::paintSpreadDiagram(p, i);
        break;
    case PictureList::NumerologyStones: {
        StoneFace face = runeFace(NumerologyRunes[n]);
        face.number = NumerologyNumbers[n].toString();
        art::paintStone(p, StoneStyle::Amber, std::uint32_t(700 + i), face);
        break;
    }
    case PictureList::SunSigns:
        art::paintSunSign(p, i);
        break;
    case PictureList::AstrologyStones:
        art::paintStone(p, StoneStyle::Lapis, std::uint32_t(800 + i), runeFace(AstrologyRunes[n]));
        break;
    case PictureList::AstrologyPlanetStones: {
        StoneFace face = runeFace(PlanetStones[n].rune);
        face.planet = PlanetStones[n].planet;
        art::paintStone(p, StoneStyle::Lapis, std::uint32_t(900 + i), face);
        break;
    }
    case PictureList::TarotCards:
        art::paintTarotCard(p, i);
        break;
    }
}

} // namespace

// Each count must equal the length of the table indexed for that list in paintListPicture and
// PictureTitle. An unknown list gives 0, so every index is rejected.
int Count(PictureList list) {
    switch (list) {
    case PictureList::StonesGold:
    case PictureList::StonesIce:
    case PictureList::StonesJade:
    case PictureList::StonesSpirit:
    case PictureList::StonesStone:
        return 25;
    case PictureList::RuneSetSamples:
    case PictureList::SpreadDiagrams:
        return 5;
    case PictureList::NumerologyStones:
        return 10;
    case PictureList::SunSigns:
    case PictureList::AstrologyStones:
        return 12;
    case PictureList::AstrologyPlanetStones:
        return 6;
    case PictureList::TarotCards:
        return 17;
    }
    return 0;
}

QSize PictureSize(PictureList list) {
    switch (list) {
    case PictureList::RuneSetSamples:
    case PictureList::SpreadDiagrams:
        return {63, 84};
    case PictureList::SunSigns:
        return {200, 200};
    case PictureList::TarotCards:
        return {142, 250};
    // The stone lists all fall here, at the nominal stone size.
    default:
        return {113, 151};
    }
}

QString ListName(PictureList list) {
    switch (list) {
    case PictureList::StonesGold:
        return QStringLiteral("StonesGold");
    case PictureList::StonesIce:
        return QStringLiteral("StonesIce");
    case PictureList::StonesJade:
        return QStringLiteral("StonesJade");
    case PictureList::StonesSpirit:
        return QStringLiteral("StonesSpirit");
    case PictureList::StonesStone:
        return QStringLiteral("StonesStone");
    case PictureList::RuneSetSamples:
        return QStringLiteral("RuneSetSamples");
    case PictureList::SpreadDiagrams:
        return QStringLiteral("SpreadDiagrams");
    case PictureList::NumerologyStones:
        return QStringLiteral("NumerologyStones");
    case PictureList::SunSigns:
        return QStringLiteral("SunSigns");
    case PictureList::AstrologyStones:
        return QStringLiteral("AstrologyStones");
    case PictureList::AstrologyPlanetStones:
        return QStringLiteral("AstrologyPlanetStones");
    case PictureList::TarotCards:
        return QStringLiteral("TarotCards");
    }
    return {};
}

QPixmap Picture(PictureList list, int index) {
    // Both checks run before the index is turned into the 0-based one the painters use.
    if (int(list) < 0 || int(list) >= PictureListCount) return {};
    if (index < 1 || index > Count(list)) return {};
    // The lambda captures by reference. It runs, if at all, inside cached before Picture returns.
    return cached(int(list), index, PictureSize(list), [&](QPainter& p) { paintListPicture(p, list, index - 1); });
}

QPixmap Picture(PictureList list, int index, double zoom) {
    // Zooms from 0.999 up, and non-positive ones, use the unzoomed picture, so only reductions get
    // their own pixmaps.
    if (zoom >= 0.999 || zoom <= 0) return Picture(list, index);
    if (int(list) < 0 || int(list) >= PictureListCount) return {};
    if (index < 1 || index > Count(list)) return {};
    return zoomed(int(list), index, PictureSize(list), zoom,
                  [&](QPainter& p) { paintListPicture(p, list, index - 1); });
}

namespace {

// A picture of nominal `size` painted afresh at `scale`, for a page rather than a screen.
template <typename Paint> QImage paintedImage(QSize size, qreal scale, Paint&& paint) {
    // Each side is kept at least 1 pixel, so a very small scale still yields an image.
    QImage image(std::max(1, int(std::lround(size.width() * scale))),
                 std::max(1, int(std::lround(size.height() * scale))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // From scale 1 up, the scale serves as the device ratio and the painter draws in nominal
    // coordinates.
    if (scale >= 1) {
        kit::paintInBands(image, scale, paint);
        return image;
    }
    // A painter takes a device-pixel ratio below 1 as 1, so a smaller picture is painted at
    // ratio 1 with the scale in the painter.
    kit::paintInBands(image, 1.0, [&](QPainter& p) {
        p.scale(scale, scale);
        paint(p);
    });
    // With the ratio set to the scale, the image still reports its nominal size.
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

QImage PictureImage(PictureList list, int index, qreal scale) {
    // Nothing is kept: each call paints anew at the requested scale.
    if (int(list) < 0 || int(list) >= PictureListCount || index < 1 || index > Count(list) || scale <= 0) return {};
    return paintedImage(PictureSize(list), scale, [&](QPainter& p) { paintListPicture(p, list, index - 1); });
}

QSize FacingStoneSize(StoneFacing facing) {
    const QSize upright(int(art::StoneWidth), int(art::StoneHeight));
    // Lying on its side, the stone's box turns to 151 x 113.
    return facing == StoneFacing::Merkstave ? upright.transposed() : upright;
}

QImage FacingStoneImage(int set, int rune, StoneFacing facing, qreal scale) {
    if (set < 0 || set > 4 || rune < 1 || rune > int(ReadingRunes.size()) || scale <= 0) return {};
    // Any other facing value is treated as upright.
    if (facing != StoneFacing::Merkstave && facing != StoneFacing::Reversed) facing = StoneFacing::Upright;
    StoneFace face = runeFace(ReadingRunes[std::size_t(rune - 1)]);
    face.lie = facing == StoneFacing::Merkstave  ? art::Lie::OnItsSide
               : facing == StoneFacing::Reversed ? art::Lie::UpsideDown
                                                 : art::Lie::Upright;
    // The seed of the reading's own picture, so the stone is the one the reading showed.
    const auto seed = std::uint32_t(set * 100 + rune);
    return paintedImage(FacingStoneSize(facing), scale,
                        [&](QPainter& p) { art::paintStone(p, StoneStyle(set), seed, face); });
}

// The titles come from the same tables as paintListPicture, so title n names picture n. For
// numerology stones it is the rune, not the number.
QString PictureTitle(PictureList list, int index) {
    if (int(list) < 0 || int(list) >= PictureListCount || index < 1 || index > Count(list)) return {};
    const auto n = std::size_t(index - 1);
    switch (list) {
    case PictureList::StonesGold:
    case PictureList::StonesIce:
    case PictureList::StonesJade:
    case PictureList::StonesSpirit:
    case PictureList::StonesStone:
        return ReadingRunes[n].toString();
    case PictureList::RuneSetSamples:
        return RuneSetNames[n].toString();
    case PictureList::SpreadDiagrams:
        return SpreadNames[n].toString();
    case PictureList::NumerologyStones:
        return NumerologyRunes[n].toString();
    case PictureList::SunSigns:
        return SignNames[n].toString();
    case PictureList::AstrologyStones:
        return AstrologyRunes[n].toString();
    case PictureList::AstrologyPlanetStones:
        return PlanetStones[n].rune.toString();
    case PictureList::TarotCards:
        return CardNames[n].toString();
    }
    return {};
}

QPixmap RuneStonePicture(int set, int rune) {
    if (set < 0 || set > 4) return {};
    // Sets 0..4 are taken directly as the first five lists; the rune is checked by Picture.
    return Picture(PictureList(set), rune);
}

QPixmap MirroredTopToBottom(const QPixmap& picture) {
    if (picture.isNull()) return {};
    QImage flipped = picture.toImage().mirrored(false, true);
    // The source ratio is set on the flipped image so it shows at the same logical size.
    flipped.setDevicePixelRatio(picture.devicePixelRatio());
    return QPixmap::fromImage(std::move(flipped));
}

QImage SmallTarotCardImage(int card, qreal scale) {
    if (card < 1 || card > Count(PictureList::TarotCards) || scale <= 0) return {};
    // `card` is 1-based here and is passed 0-based to the painter.
    return paintedImage(SmallTarotCardSize, scale, [card](QPainter& p) { art::paintSmallTarotCard(p, card - 1); });
}

QImage SmallSunSignImage(int sign, qreal scale) {
    if (sign < 1 || sign > Count(PictureList::SunSigns) || scale <= 0) return {};
    return paintedImage(SmallSunSignSize, scale, [sign](QPainter& p) { art::paintSmallSunSign(p, sign - 1); });
}

QPixmap SmallRuneStone(int glyph, QSize box, qreal ratio) {
    if (box.isEmpty() || ratio <= 0) return {};
    const QSize pixels(int(std::lround(box.width() * ratio)), int(std::lround(box.height() * ratio)));
    // Strokes one pixel wide up to 35 pixels of height (22 at 150 %), then wider in step with it:
    // two pixels are too heavy for the small bows of Wunjo and Perthro below that.
    const int line = std::max(1, int(pixels.height() / 36) + 1);
    // The stone is at most 0.72 of its height wide and is painted directly in device pixels, not
    // through a ratio.
    QImage stone(std::min(pixels.width(), int(std::lround(pixels.height() * 0.72))), pixels.height(),
                 QImage::Format_ARGB32_Premultiplied);
    stone.fill(Qt::transparent);
    art::paintSmallRuneStone(stone, glyph, line);
    QImage tile(pixels, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter p(&tile);
        // The stone is centred across the tile and sits against its top.
        p.drawImage(QPoint((pixels.width() - stone.width()) / 2, 0), stone);
    }
    tile.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(tile));
}

// Seed 777 is used here and in the zoomed version, so the question stone looks the same at every
// zoom.
QPixmap NumerologyPlaceholder() {
    return cached(KeyPlaceholder, 0, {113, 151}, [](QPainter& p) {
        StoneFace face;
        face.question = true;
        art::paintStone(p, StoneStyle::Amber, 777, face);
    });
}

QPixmap NumerologyPlaceholder(double zoom) {
    if (zoom >= 0.999 || zoom <= 0) return NumerologyPlaceholder();
    return zoomed(KeyPlaceholder, 0, {113, 151}, zoom, [](QPainter& p) {
        StoneFace face;
        face.question = true;
        art::paintStone(p, StoneStyle::Amber, 777, face);
    });
}

QPixmap SideCollage() {
    // The collage is painted in one pass, as render describes for pictures made of pre-painted
    // layers.
    return cached(
        KeyCollage, 0, {241, 748}, [](QPainter& p) { art::paintSideCollage(p); }, false);
}

QPixmap SideCollage(QSize box) {
    return SideCollage(box, deviceRatio());
}

QPixmap SideCollage(QSize box, qreal ratio) {
    const QSizeF natural(241, 748);
    // The collage keeps its shape inside the box. Example: box 120 x 800 gives scale 120 / 241,
    // about 0.498, and a size of 120 x 372.
    const double scale = std::min(box.width() / natural.width(), box.height() / natural.height());
    const QSize size = (natural * scale).toSize();
    // A box too small for a whole pixel, or a bad ratio, yields a null pixmap; this result is not
    // cached.
    if (size.isEmpty() || ratio <= 0) return {};
    return render(
        size, ratio,
        [scale](QPainter& p) {
            p.scale(scale, scale);
            art::paintSideCollage(p);
        },
        false);
}

QPixmap SelectionPointerPicture() {
    return cached(KeyPointer, 0, {32, 32}, [](QPainter& p) { art::paintSelectionPointer(p); });
}

QCursor SelectionPointer() {
    // The tip of the arrow is the point that selects.
    return QCursor(SelectionPointerPicture(), 2, 2);
}

QPixmap ProgramButtonIcon(int index) {
    if (index < 0 || index >= ProgramButtonIconCount) return {};
    return cached(KeyButtonIcon, index, {32, 32}, [index](QPainter& p) { art::paintProgramButtonIcon(p, index); });
}

QPixmap ProgramIconPicture(int size) {
    if (size <= 0) return {};
    // The size is already in device pixels, so the ratio is 1. The engine below keeps the results.
    return render({size, size}, 1.0, [size](QPainter& p) { art::paintProgramIcon(p, size); });
}

namespace {
// Paints each size of the program icon only when something asks for it: a window manager wants
// a few small ones, a launcher perhaps a large one, and start-up should pay for neither.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // A non-square request gets a square of the smaller side, at least 1 pixel.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // The map is static, so every engine, clones included, shares the painted sizes.
        auto& sizes = pixmaps();
        auto it = sizes.find(side);
        if (it == sizes.end()) it = sizes.emplace(side, ProgramIconPicture(side)).first;
        return it->second;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Asking for the rect's size times the device ratio keeps the icon crisp on dense screens;
        // drawPixmap fits it into the rect.
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        painter->drawPixmap(rect, pm);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // Any other size is still painted on request through pixmap.
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    // A clone needs no copied state, since all of it is static.
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("TavrenProgramIcon"); }

    static std::map<int, QPixmap>& pixmaps() {
        static std::map<int, QPixmap> made;
        return made;
    }
};
} // namespace

QIcon ProgramIcon() {
    // The QIcon takes ownership of the engine.
    return QIcon(new ProgramIconEngine);
}

void ClearPictureCache() {
    // Zoomed pictures stay in their own maps and are not cleared here.
    cache().clear();
    ProgramIconEngine::pixmaps().clear();
}

} // namespace assets
