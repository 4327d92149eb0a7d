#include "assets/PaintKit.h"
#include "assets/Painters.h"
#include "assets/RuneGlyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The small pictures: spread layouts, the side collage, the selection pointer and the icons.
// Icons are too small for the carved look of the big stones, so they use a simplified stone of
// the same materials: a lit pebble, an ink rim and a bold rune.
namespace assets::art {
namespace {

using namespace kit;

constexpr double Pi = std::numbers::pi;

struct Material {
    QColor light, mid, dark, rim, ink;
};

const Material GoldMaterial{QColor(0xff, 0xf2, 0xb8), QColor(0xe0, 0xa8, 0x30), QColor(0x7a, 0x4c, 0x08),
                            QColor(0x4a, 0x2c, 0x04), QColor(0x4a, 0x2c, 0x04)};
const Material JadeMaterial{QColor(0xb8, 0xf0, 0xc4), QColor(0x4a, 0xac, 0x72), QColor(0x0e, 0x4a, 0x2a),
                            QColor(0x06, 0x2c, 0x18), QColor(0xf6, 0xf0, 0xd4)};
const Material FieldMaterial{QColor(0xe4, 0xe0, 0xd6), QColor(0xa8, 0xa2, 0x96), QColor(0x5c, 0x58, 0x50),
                             QColor(0x3a, 0x36, 0x30), QColor(0xb0, 0x30, 0x1a)};
const Material AmberMaterial{QColor(0xff, 0xdc, 0x80), QColor(0xee, 0x90, 0x24), QColor(0x8a, 0x36, 0x04),
                             QColor(0x4a, 0x18, 0x00), QColor(0x3a, 0x14, 0x00)};
const Material IceMaterial{QColor(0xf4, 0xfc, 0xff), QColor(0xa8, 0xdc, 0xf2), QColor(0x3a, 0x82, 0xb6),
                           QColor(0x1c, 0x54, 0x84), QColor(0x0e, 0x3c, 0x6a)};

// A small stone in `box` with `rune` drawn as a plain bold line.
void iconStone(QPainter& p, const QRectF& box, const Material& m, QStringView rune, double line, std::uint32_t seed,
               double outlineWidth) {
    const QPainterPath outline = pebble(box, seed, 9, 0.06, 0.35);
    QRadialGradient body(QPointF(box.left() + box.width() * 0.38, box.top() + box.height() * 0.28),
                         box.height() * 0.85);
    body.setColorAt(0, m.light);
    body.setColorAt(0.5, m.mid);
    body.setColorAt(1, m.dark);
    p.fillPath(outline, body);
    p.strokePath(outline, QPen(m.rim, outlineWidth));
    if (rune.isEmpty()) return;
    const double h = box.height() * 0.56;
    const QRectF glyphBox(box.center().x() - h / 2, box.center().y() - h / 2, h, h);
    p.strokePath(RuneGlyphPath(RuneGlyphIndex(rune), glyphBox),
                 QPen(m.ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

namespace {
// A plain numbered stone for the spread layouts: at this size a rune would smudge, while a
// numeral tells the casting order at a glance.
void numberedStone(QPainter& p, const QRectF& box, int number, std::uint32_t seed) {
    const QPainterPath outline = pebble(box, seed, 9, 0.05, 0.45);
    softShadow(p, outline, {0.7, 1.5}, 2.5, 170);
    QRadialGradient body(QPointF(box.left() + box.width() * 0.35, box.top() + box.height() * 0.25),
                         box.height() * 0.95);
    body.setColorAt(0, QColor(0xff, 0xfa, 0xea));
    body.setColorAt(0.55, QColor(0xe6, 0xd8, 0xb4));
    body.setColorAt(1, QColor(0xa8, 0x94, 0x6a));
    p.fillPath(outline, body);
    p.strokePath(outline, QPen(QColor(0x2a, 0x1a, 0x06), 0.9));
    const QPainterPath digit =
        textPath(QString::number(number), font(QStringLiteral("DejaVu Sans"), box.height() * 0.62, QFont::Bold),
                 box.center() + QPointF(0, 0.3));
    p.fillPath(digit.translated(0, 0.7), flat(QColor(255, 255, 255, 170)));
    p.fillPath(digit, QColor(0x4a, 0x1e, 0x06));
}
} // namespace

std::vector<QRectF> spreadStonePlaces(int spread) {
    // The result window's three by three grid, as steps from the cloth's middle.
    const double dx = 19.5, dy = 25;
    const QPointF mid(31.5, 42);
    std::vector<QPointF> centres;
    switch (spread) {
    case 0: // Cross: top, left, centre, right, bottom.
        centres = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
        break;
    case 1: // Diamond: top, left, right, bottom round an empty heart.
        centres = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        break;
    case 2: // Fork: the two ways left and right, the stone that decides below them.
        centres = {{-1, -0.5}, {1, -0.5}, {0, 0.6}};
        break;
    case 3: // Norn: past, present and future in a row, above the line of time.
        centres = {{-1, -0.2}, {0, -0.2}, {1, -0.2}};
        break;
    case 4: // Single: one stone, big enough to carry its rune.
        return {QRectF(mid.x() - 15, mid.y() - 20, 30, 40)};
    default:
        return {};
    }
    std::vector<QRectF> places;
    for (const QPointF& step : centres)
        places.emplace_back(mid.x() + step.x() * dx - 8, mid.y() + step.y() * dy - 10.5, 16, 21);
    return places;
}

void paintSpreadDiagram(QPainter& p, int spread) {
    p.setRenderHint(QPainter::Antialiasing);
    // A reading cloth with a gilt border.
    const QRectF cloth(0.5, 0.5, 62, 83);
    QPainterPath clothPath;
    clothPath.addRoundedRect(cloth, 5, 5);
    QRadialGradient felt(QPointF(31.5, 38), 52);
    felt.setColorAt(0, QColor(0x3c, 0x2a, 0x6a));
    felt.setColorAt(1, QColor(0x14, 0x0c, 0x2c));
    p.fillPath(clothPath, felt);
    p.strokePath(clothPath, QPen(QColor(0xc8, 0x9c, 0x40), 1));

    const std::vector<QRectF> places = spreadStonePlaces(spread);
    std::vector<QPointF> stones;
    for (const QRectF& place : places)
        stones.push_back(place.center());
    const double dx = 19.5, dy = 25;
    const QPointF mid(31.5, 42);
    auto at = [&](double col, double row) { return mid + QPointF(col * dx, row * dy); };
    const QColor gilt(0xe8, 0xc0, 0x60);
    const QPen figure(flat(withAlpha(gilt, 200)), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    switch (spread) {
    case 0: // Cross: top, left, centre, right, bottom, inside a ring that shows between the arms.
        p.setPen(figure);
        p.drawEllipse(mid, dx, dy);
        break;
    case 1: { // Diamond: top, left, right, bottom round an empty heart.
        QPolygonF lozenge;
        lozenge << at(0, -1) << at(1, 0) << at(0, 1) << at(-1, 0);
        p.setPen(figure);
        p.drawPolygon(lozenge);
        p.setPen(Qt::NoPen);
        p.setBrush(flat(withAlpha(gilt, 200)));
        p.drawPath(star(mid, 4.5, 1.6, 4, -90));
        break;
    }
    case 2: { // Fork: the two ways left and right, the stone that decides below them.
        const QPointF fork = at(0, 0);
        QPainterPath road;
        road.moveTo(mid.x(), 80);
        road.lineTo(fork);
        road.lineTo(stones[0]);
        road.moveTo(fork);
        road.lineTo(stones[1]);
        p.strokePath(road, QPen(flat(withAlpha(gilt, 190)), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case 3: { // Norn: past, present and future in a row, above the line of time.
        const double y = at(0, 0.5).y();
        QPainterPath time;
        time.moveTo(4.5, y);
        time.lineTo(55, y);
        for (const QPointF& s : stones) {
            time.moveTo(s.x(), y - 2.6);
            time.lineTo(s.x(), y + 2.6);
        }
        p.strokePath(time, QPen(flat(withAlpha(gilt, 220)), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath head;
        head.moveTo(60.5, y);
        head.lineTo(53.5, y - 4);
        head.lineTo(53.5, y + 4);
        head.closeSubpath();
        p.fillPath(head, flat(withAlpha(gilt, 220)));
        break;
    }
    default: { // Single: one stone, alone in a soft light.
        QRadialGradient light(mid, 30);
        light.setColorAt(0, withAlpha(gilt, 120));
        light.setColorAt(1, withAlpha(gilt, 0));
        fillArea(p, QRectF(mid.x() - 30, mid.y() - 30, 60, 60), light);
        break;
    }
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        numberedStone(p, places[i], int(i) + 1, std::uint32_t(30 + i + spread * 7));
}

void paintSideCollage(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel(0, 0, 241, 748);
    QLinearGradient night(0, 0, 0, 748);
    night.setColorAt(0, QColor(0x1e, 0x16, 0x3c));
    night.setColorAt(0.5, QColor(0x2a, 0x1c, 0x48));
    night.setColorAt(1, QColor(0x0e, 0x0a, 0x1e));
    p.fillRect(panel, night);
    Rng rng(2024);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 110; ++i) {
        p.setBrush(flat(QColor(255, 255, 255, int(rng.range(40, 200)))));
        const double r = rng.range(0.4, 1.3);
        p.drawEllipse(QPointF(rng.range(0, 241), rng.range(0, 748)), r, r);
    }
    // The whole futhark, faintly, down both edges.
    for (int i = 0; i < RuneGlyphCount; ++i) {
        const double y = 14 + i * 30.4;
        for (double x : {14.0, 227.0}) {
            const int g = x < 100 ? i : RuneGlyphCount - 1 - i;
            p.strokePath(RuneGlyphPath(g, QRectF(x - 7, y, 14, 16)),
                         QPen(flat(QColor(0xd8, 0xb8, 0x70, 110)), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    p.setPen(QPen(flat(QColor(0xc8, 0x9c, 0x40, 150)), 1));
    p.drawLine(QPointF(28.5, 8), QPointF(28.5, 740));
    p.drawLine(QPointF(212.5, 8), QPointF(212.5, 740));

    // Stones of every set tumbling down the panel, as if just cast.
    struct Cast {
        StoneStyle style;
        QStringView rune;
        double x, y, angle;
    };
    const std::array<Cast, 7> casts = {{{StoneStyle::Gold, u"Fehu", 100, 8, -9},
                                        {StoneStyle::Jade, u"Berkano", 140, 106, 8},
                                        {StoneStyle::Spirit, u"Ansuz", 96, 206, -5},
                                        {StoneStyle::Field, u"Othala", 142, 310, 10},
                                        {StoneStyle::Ice, u"Isa", 98, 412, -8},
                                        {StoneStyle::Gold, u"Sowilo", 140, 514, 6},
                                        {StoneStyle::Jade, u"Algiz", 100, 614, -6}}};
    // Each stone is painted on a clear layer of its own (its shading is laid on "atop" what is
    // already there), then set down on the panel turned a little.
    const double scale = 0.76;
    // Layers are painted at the pixel size they will land on, so a collage painted smaller or
    // larger than its nominal size stays crisp. The layer itself is an image of ratio 1 with the
    // scale in its painter: a painter takes a device-pixel ratio below 1 as 1, which would paint
    // the stone at full size into a layer cut to the smaller size.
    const QTransform& world = p.worldTransform();
    const qreal ratio = std::max(0.01, p.device()->devicePixelRatioF() * std::hypot(world.m11(), world.m12()));
    const QSizeF shown(StoneWidth * scale, StoneHeight * scale);
    for (const Cast& c : casts) {
        QImage layer(int(std::ceil(shown.width() * ratio)), int(std::ceil(shown.height() * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        StoneFace face;
        face.glyph = RuneGlyphIndex(c.rune);
        paintInBands(layer, 1.0, [&](QPainter& lp) {
            lp.scale(scale * ratio, scale * ratio);
            paintStone(lp, c.style, std::uint32_t(1234 + int(c.y)), face);
        });
        p.save();
        p.translate(c.x, c.y + shown.height() / 2);
        p.rotate(c.angle);
        p.translate(-shown.width() / 2, -shown.height() / 2);
        // The layer's pixels may run a fraction past the stone's box; they land where they belong.
        p.drawImage(QRectF(0, 0, layer.width() / ratio, layer.height() / ratio), layer, QRectF(layer.rect()));
        p.restore();
    }
}

void paintSelectionPointer(QPainter& p) {
    // The rune Tiwaz as a spear, pointing up and to the left; its tip is the hot spot. Two colours
    // only: the white spear is set without antialiasing on the device's own pixels, and its black
    // outline is grown from it one pixel all round, so the outline is equally thick on every side
    // and at every angle.
    const qreal ratio = p.device()->devicePixelRatioF() * p.worldTransform().m11();
    const int side = int(std::lround(32 * ratio));
    QImage core(side, side, QImage::Format_ARGB32);
    core.fill(Qt::transparent);
    {
        QPainter cp(&core);
        cp.setRenderHint(QPainter::Antialiasing, false);
        cp.scale(ratio, ratio);
        const QPointF tip(3.2, 3.2), along(std::sqrt(0.5), std::sqrt(0.5)), across(std::sqrt(0.5), -std::sqrt(0.5));
        QPainterPath spear;
        spear.moveTo(tip);
        spear.lineTo(tip + along * 26.5);
        spear.moveTo(tip + along * 10 + across * 7);
        spear.lineTo(tip);
        spear.lineTo(tip + along * 10 - across * 7);
        cp.strokePath(spear, QPen(Qt::white, 2.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    QImage pointer(side, side, QImage::Format_ARGB32);
    pointer.fill(Qt::transparent);
    const auto inked = [&](int x, int y) { return core.valid(x, y) && qAlpha(core.pixel(x, y)) != 0; };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (inked(x, y)) {
                pointer.setPixel(x, y, qRgba(255, 255, 255, 255));
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inked(x + dx, y + dy)) pointer.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    // Set down pixel for pixel: at this ratio the image covers the 32 units exactly.
    pointer.setDevicePixelRatio(ratio);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPointF(0, 0), pointer);
    p.restore();
}

namespace {
// The few digits the numerology icon carries, as strokes in a unit box: drawn as lines they
// need no font, which keeps the icon cheap to paint at start-up.
QPainterPath digitStroke(char digit, const QRectF& box) {
    QPainterPath d;
    switch (digit) {
    case '1':
        d.moveTo(0.2, 0.25);
        d.lineTo(0.55, 0);
        d.lineTo(0.55, 1);
        d.moveTo(0.2, 1);
        d.lineTo(0.9, 1);
        break;
    case '3':
        d.moveTo(0.1, 0.12);
        d.cubicTo(0.5, -0.1, 1.0, 0.05, 0.85, 0.28);
        d.cubicTo(0.78, 0.42, 0.6, 0.47, 0.4, 0.48);
        d.cubicTo(0.7, 0.5, 0.95, 0.6, 0.9, 0.78);
        d.cubicTo(0.85, 1.02, 0.35, 1.08, 0.08, 0.88);
        break;
    case '7':
        d.moveTo(0.05, 0);
        d.lineTo(0.95, 0);
        d.cubicTo(0.7, 0.3, 0.45, 0.6, 0.4, 1);
        break;
    case '9':
        d.addEllipse(QRectF(0.1, 0, 0.75, 0.55));
        d.moveTo(0.85, 0.28);
        d.cubicTo(0.88, 0.7, 0.65, 0.98, 0.15, 1);
        break;
    default:
        break;
    }
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(d);
}

void strokeDigit(QPainter& p, char digit, const QRectF& box, const QColor& colour, double width) {
    p.strokePath(digitStroke(digit, box), QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}
} // namespace

void paintProgramButtonIcon(QPainter& p, int index) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: { // Runes Reading: two stones just cast, one a little above and behind the other.
        // Two stones are as many as this size holds with runes that still read: each stone
        // stands straight on the pixel grid, so the strokes of its rune stay crisp.
        const std::array<std::pair<const Material*, QStringView>, 2> stones = {
            {{&FieldMaterial, u"Raidho"}, {&GoldMaterial, u"Fehu"}}};
        const std::array<QRectF, 2> boxes = {QRectF(2, 2, 15, 20), QRectF(15, 10, 15, 20)};
        for (std::size_t i = 0; i < 2; ++i) {
            const QRectF& box = boxes[i];
            const QPainterPath outline = pebble(box, std::uint32_t(50 + i), 9, 0.04, 0.55);
            softShadow(p, outline, {0.6, 1.2}, 2, 150, 1);
            iconStone(p, box, *stones[i].first, {}, 0, std::uint32_t(50 + i), 1);
            const QRectF glyphBox(box.center().x() - 6, box.top() + 4, 12, 12);
            p.strokePath(RuneGlyphPath(RuneGlyphIndex(stones[i].second), glyphBox),
                         QPen(stones[i].first->ink, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        }
        break;
    }
    case 1: { // Runes Numerology: a stone carrying a number before a slip of figures.
        // The slip is the suite's parchment, its figures in the stone's own brown, and it keeps
        // a clear margin from the icon's edge.
        QPainterPath slip;
        slip.addRoundedRect(QRectF(15.5, 3.5, 13, 25), 2, 2);
        softShadow(p, slip, {0.6, 1.2}, 2, 130, 1);
        p.fillPath(slip, vertical(3.5, 28.5, QColor(0xfc, 0xf4, 0xdc), QColor(0xe4, 0xd0, 0x9c)));
        p.strokePath(slip, QPen(QColor(0x8a, 0x5c, 0x1c), 1));
        const QColor figures(0x7a, 0x34, 0x06);
        strokeDigit(p, '1', QRectF(22, 6, 4, 5.5), figures, 1.3);
        strokeDigit(p, '3', QRectF(22, 13.2, 4, 5.5), figures, 1.3);
        strokeDigit(p, '9', QRectF(22, 20.4, 4, 5.5), figures, 1.3);
        const QRectF box(2, 3.5, 18.5, 25.5);
        softShadow(p, pebble(box, 61, 9, 0.06, 0.35), {0.6, 1.2}, 2, 150, 1);
        iconStone(p, box, AmberMaterial, {}, 0, 61, 1);
        strokeDigit(p, '7', QRectF(6.5, 9.5, 9.5, 14), QColor(0x3a, 0x14, 0x00), 3);
        break;
    }
    case 2: { // Runic Tarot: a card with a rune, another behind it.
        for (int k = 0; k < 2; ++k) {
            p.save();
            p.translate(16 + (k ? 2 : -4), 16);
            p.rotate(k ? 8 : -14);
            QPainterPath card;
            card.addRoundedRect(QRectF(-9, -14, 18, 28), 2.5, 2.5);
            p.fillPath(card, vertical(-14, 14, QColor(0x3a, 0x2c, 0x5a), QColor(0x1a, 0x12, 0x30)));
            QPainterPath face;
            face.addRoundedRect(QRectF(-6.5, -11.5, 13, 23), 1.5, 1.5);
            p.fillPath(face, vertical(-12, 12, QColor(0xfc, 0xf4, 0xdc), QColor(0xe0, 0xcc, 0x98)));
            p.strokePath(card, QPen(QColor(0x14, 0x0c, 0x24), 0.9));
            if (k == 1) {
                p.strokePath(RuneGlyphPath(RuneGlyphIndex(u"Perthro"), QRectF(-6, -8, 12, 16)),
                             QPen(QColor(0x8a, 0x1c, 0x1c), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
            p.restore();
        }
        break;
    }
    default: { // Runic Astrology: the zodiac wheel, its twelve houses in the colours of their
               // elements, with the first sign's glyph at the heart.
        const QPointF c(16, 16);
        const double outer = 15, inner = 8.6;
        softShadow(
            p,
            [&] {
                QPainterPath disc;
                disc.addEllipse(c, outer, outer);
                return disc;
            }(),
            {0.5, 1}, 2, 150, 1);
        const std::array<QColor, 4> elements = {QColor(0xc8, 0x48, 0x26), QColor(0x58, 0x8c, 0x3a),
                                                QColor(0xe6, 0xc2, 0x58), QColor(0x36, 0x66, 0xb8)};
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 12; ++k) {
            p.setBrush(elements[std::size_t(k % 4)]);
            p.drawPie(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), (90 - 30 * k) * 16, -30 * 16);
        }
        // Light from the upper left over the whole wheel.
        QRadialGradient lit(QPointF(11, 9), 20);
        lit.setColorAt(0, QColor(255, 255, 255, 110));
        lit.setColorAt(0.5, QColor(255, 255, 255, 0));
        lit.setColorAt(1, QColor(0, 0, 0, 90));
        p.setBrush(lit);
        p.drawEllipse(c, outer, outer);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x2a, 0x1a, 0x04), 0.8));
        for (int k = 0; k < 12; ++k) {
            const double a = k * Pi / 6 - Pi / 2;
            p.drawLine(c + QPointF(inner * std::cos(a), inner * std::sin(a)),
                       c + QPointF(outer * std::cos(a), outer * std::sin(a)));
        }
        QRadialGradient sky(QPointF(14, 13), inner + 2);
        sky.setColorAt(0, QColor(0x3a, 0x4a, 0xa8));
        sky.setColorAt(1, QColor(0x0c, 0x14, 0x4a));
        p.setBrush(sky);
        p.setPen(QPen(QColor(0xf0, 0xc0, 0x48), 1.4));
        p.drawEllipse(c, inner, inner);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xf0, 0xc0, 0x48), 1.2));
        p.drawEllipse(c, outer - 0.9, outer - 0.9);
        p.setPen(QPen(QColor(0x2a, 0x1a, 0x04), 0.8));
        p.drawEllipse(c, outer - 0.2, outer - 0.2);
        // The ram's horns: from the top of the stem they rise apart and curl over outwards.
        QPainterPath aries;
        for (int side : {-1, 1}) {
            aries.moveTo(c + QPointF(0, -1.4));
            aries.cubicTo(c + QPointF(side * 0.5, -3.8), c + QPointF(side * 1.8, -5.3), c + QPointF(side * 3.1, -5.3));
            aries.cubicTo(c + QPointF(side * 4.9, -5.3), c + QPointF(side * 5.7, -3.3), c + QPointF(side * 4.4, -1.3));
        }
        aries.moveTo(c + QPointF(0, -1.4));
        aries.lineTo(c + QPointF(0, 5.4));
        p.strokePath(aries, QPen(QColor(0xff, 0xe0, 0x70), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    }
}

namespace {
// The program icon at 16 and 24 pixels, laid out on the pixel grid: the gold stone's straight
// sides fall on pixel edges and Othala is set pixel by pixel, each of its slanting strokes a
// staircase of short runs, so that nothing is left half-covered and grey.
void paintPixelProgramIcon(QPainter& p, int size) {
    // Per size: the stone, its corner radius, the first row of the rune, the width of a stroke
    // and, row by row, how many steps left of the middle the left stroke's run of pixels sits
    // (negative once it has crossed to the right). The right stroke mirrors the left: from the
    // peak the two run down and out to the shoulders, turn in to cross, and run on to the feet.
    struct Layout {
        QRectF stone;
        double round;
        int top, thick;
        std::vector<int> offsets;
        double ring;
    };
    static const Layout L16{QRectF(2, 0, 12, 16), 3, 2, 2, {-1, 0, 1, 2, 3, 2, 1, 0, -1, -2, -3, -4}, 1};
    static const Layout L24{
        QRectF(5, 1, 14, 22), 4, 3, 2, {-1, 0, 1, 1, 2, 3, 3, 2, 1, 1, 0, -1, -2, -2, -3, -4, -5, -5}, 1.5};
    static const Layout L32{
        QRectF(9, 5, 14, 22), 4, 7, 2, {-1, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -6, -6}, 2};
    const Layout& l = size == 16 ? L16 : size == 24 ? L24 : L32;
    const double c = size / 2.0;
    p.setRenderHint(QPainter::Antialiasing);

    // The night disc and its gilt ring, still showing at either side of the stone. At 16 pixels
    // there is no room for both: the stone alone fills the icon, so the rune keeps strokes two
    // pixels wide and nothing crowds the disc's edge.
    if (size > 16) {
        QRadialGradient sky(QPointF(c * 0.8, c * 0.7), size * 0.65);
        sky.setColorAt(0, QColor(0x4a, 0x3c, 0x9a));
        sky.setColorAt(1, QColor(0x12, 0x0c, 0x34));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawEllipse(QPointF(c, c), c, c);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xe8, 0xc0, 0x60), l.ring));
        p.drawEllipse(QPointF(c, c), c - l.ring / 2, c - l.ring / 2);
    }

    // The stone: whole pixels from edge to edge, a one-pixel rim inside them.
    if (size > 16) {
        QPainterPath shadow;
        shadow.addRoundedRect(l.stone.translated(0.5, 1), l.round, l.round);
        p.fillPath(shadow, flat(QColor(0, 0, 0, 110)));
    }
    QPainterPath body;
    body.addRoundedRect(l.stone, l.round, l.round);
    QLinearGradient gold(l.stone.topLeft(), l.stone.bottomRight());
    gold.setColorAt(0, QColor(0xff, 0xf0, 0xa8));
    gold.setColorAt(0.45, QColor(0xe8, 0xb4, 0x3c));
    gold.setColorAt(1, QColor(0xa0, 0x68, 0x10));
    p.fillPath(body, gold);
    QPainterPath rim;
    rim.addRoundedRect(l.stone.adjusted(0.5, 0.5, -0.5, -0.5), l.round - 0.5, l.round - 0.5);
    p.strokePath(rim, QPen(QColor(0x4a, 0x2c, 0x04), 1));

    const int middle = size / 2; // the first column right of the centre line
    const QColor ink(0x3e, 0x22, 0x02);
    for (int k = 0; k < int(l.offsets.size()); ++k) {
        const int left = middle - l.offsets[std::size_t(k)] - l.thick;
        p.fillRect(QRect(left, l.top + k, l.thick, 1), ink);
        p.fillRect(QRect(size - left - l.thick, l.top + k, l.thick, 1), ink);
    }
}
} // namespace

void paintProgramIcon(QPainter& p, int size) {
    if (size == 16 || size == 24 || size == 32) {
        paintPixelProgramIcon(p, size);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-unit grid; small sizes get bolder lines and fewer details.
    const double s = size / 64.0;
    p.scale(s, s);
    const bool tiny = size <= 32;
    const QPointF c(32, 32);

    // A night-blue disc with a gilt ring.
    QRadialGradient sky(QPointF(26, 22), 40);
    sky.setColorAt(0, QColor(0x4a, 0x3c, 0x9a));
    sky.setColorAt(1, QColor(0x12, 0x0c, 0x34));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawEllipse(c, 31, 31);
    p.setBrush(Qt::NoBrush);
    QLinearGradient ring(0, 0, 0, 64);
    ring.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    ring.setColorAt(1, QColor(0xa0, 0x6c, 0x14));
    p.setPen(QPen(QBrush(ring), tiny ? 3.2 : 2.4));
    p.drawEllipse(c, tiny ? 29.4 : 29.8, tiny ? 29.4 : 29.8);
    if (!tiny) {
        Rng rng(5);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            const double a = rng.range(0, 2 * Pi), r = rng.range(20, 26);
            p.setBrush(flat(QColor(255, 255, 255, int(rng.range(120, 230)))));
            p.drawEllipse(c + QPointF(r * std::cos(a), r * std::sin(a)), 0.7, 0.7);
        }
    }

    // The gold stone with Othala, the rune of home and inheritance, cut bold so that it still
    // reads at 16 pixels.
    const QRectF box = size <= 16 ? QRectF(12, 5, 40, 54) : tiny ? QRectF(15, 8, 34, 48) : QRectF(18, 10, 28, 42);
    softShadow(p, pebble(box, 3, 9, 0.05, 0.4), {0.8, 2}, 3, 160);
    iconStone(p, box, GoldMaterial, {}, 0, 3, tiny ? 1.6 : 1);
    const QRectF glyphBox(c.x() - box.height() * 0.3, box.center().y() - box.height() * 0.3, box.height() * 0.6,
                          box.height() * 0.6);
    const QPainterPath rune = RuneGlyphPath(RuneGlyphIndex(u"Othala"), glyphBox);
    if (!tiny)
        p.strokePath(rune.translated(0, 0.7),
                     QPen(QColor(0xff, 0xf6, 0xcc), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(rune, QPen(QColor(0x4a, 0x2c, 0x04),
                            size <= 16 ? 6.5
                            : tiny     ? 5
                                       : 3.8,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!tiny) {
        QRadialGradient shine(QPointF(box.left() + 9, box.top() + 7), 9);
        shine.setColorAt(0, QColor(255, 255, 255, 200));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        fillArea(p, box, shine);
    }
}

void paintSmallRuneStone(QImage& image, int glyph, int line) {
    const int w = image.width(), h = image.height();
    if (w < 8 || h < 8) return;
    line = std::max(1, line);
    // The stone: a lit body inside a rim of whole pixels, its corners rounded.
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double round = std::max(2.0, h / 6.0);
        QPainterPath body;
        body.addRoundedRect(QRectF(0, 0, w, h), round, round);
        QLinearGradient lit(0, 0, w * 0.6, h);
        lit.setColorAt(0, QColor(0xfa, 0xf6, 0xec));
        lit.setColorAt(0.55, QColor(0xe2, 0xda, 0xc8));
        lit.setColorAt(1, QColor(0xbc, 0xb2, 0x9c));
        p.fillPath(body, lit);
        QPainterPath rim;
        rim.addRoundedRect(QRectF(line / 2.0, line / 2.0, w - line, h - line), round - line / 2.0, round - line / 2.0);
        p.strokePath(rim, QPen(QColor(0x6a, 0x60, 0x50), line));
    }
    if (glyph < 0 || glyph >= RuneGlyphCount) return;

    // The rune on a grid of whole pixels: its rows run from the top of the stave to its foot,
    // its columns over the glyph's own width, an even number of steps so that a rune symmetric
    // about its stave stays symmetric. Each stroke is set as a staircase of `line`-square dots.
    const RuneGlyph& g = RuneGlyphs[std::size_t(glyph)];
    double minX = 1, maxX = 0;
    for (int k = 0; k < g.strokeCount; ++k)
        for (int i = 0; i < g.strokes[std::size_t(k)].count; ++i) {
            minX = std::min(minX, g.strokes[std::size_t(k)].points[std::size_t(i)].x);
            maxX = std::max(maxX, g.strokes[std::size_t(k)].points[std::size_t(i)].x);
        }
    const int margin = line + std::max(2, int(std::lround(h * 0.14)));
    const int rows = h - 2 * margin - line; // steps from the top of the stave to its foot
    // A little wider than the big stones' runes (0.6 of the height): at this size the strokes of
    // Mannaz, Dagaz and Berkano need every column they can get to stay apart.
    const int room = w - 2 * (2 * line + 1) - line;
    const int cols = std::min(2 * int(std::lround((maxX - minX) * rows * 0.78 / 2)), room - room % 2);
    const int left = (w - cols - line) / 2, top = margin;
    const auto at = [&](GlyphPoint point) {
        const double u = maxX > minX ? (point.x - minX) / (maxX - minX) : 0.5;
        return QPoint(left + int(std::lround(u * cols)), top + int(std::lround(point.y * rows)));
    };
    const QColor ink(0x2e, 0x22, 0x16);
    QPainter p(&image);
    const auto dot = [&](int x, int y) { p.fillRect(QRect(x, y, line, line), ink); };
    const auto stroke = [&](QPoint a, QPoint b) {
        // Bresenham: every step moves one pixel along the longer axis.
        const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
        const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
        int err = dx + dy, x = a.x(), y = a.y();
        for (;;) {
            dot(x, y);
            if (x == b.x() && y == b.y()) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    };
    for (int k = 0; k < g.strokeCount; ++k) {
        const GlyphStroke& st = g.strokes[std::size_t(k)];
        for (int i = 1; i < st.count; ++i)
            stroke(at(st.points[std::size_t(i - 1)]), at(st.points[std::size_t(i)]));
        if (st.closed) stroke(at(st.points[std::size_t(st.count - 1)]), at(st.points[0]));
    }
}

} // namespace assets::art
