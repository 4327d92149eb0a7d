#include "assets/PaintKit.h"
#include "assets/Painters.h"
#include "assets/RuneGlyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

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

QLinearGradient vertical(double top, double bottom, const QColor& a, const QColor& b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

} // namespace

void paintSpreadDiagram(QPainter& p, int spread) {
    p.setRenderHint(QPainter::Antialiasing);
    // A reading cloth with a gilt border and a faint circle where the stones are laid.
    const QRectF cloth(0.5, 0.5, 62, 83);
    QPainterPath clothPath;
    clothPath.addRoundedRect(cloth, 5, 5);
    QRadialGradient felt(QPointF(31.5, 38), 52);
    felt.setColorAt(0, QColor(0x3c, 0x2a, 0x6a));
    felt.setColorAt(1, QColor(0x14, 0x0c, 0x2c));
    p.fillPath(clothPath, felt);
    p.strokePath(clothPath, QPen(QColor(0xc8, 0x9c, 0x40), 1));
    p.setPen(QPen(flat(QColor(0xc8, 0x9c, 0x40, 90)), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(31.5, 42), 27, 27);

    // Positions: (column, row) offsets from the centre, in the order the stones are read.
    struct Spot {
        double dx, dy;
    };
    std::vector<Spot> spots;
    switch (spread) {
    case 0:
        spots = {{-1, 0}, {0, 0}, {0, -1}, {0, 1}, {1, 0}};
        break; // Cross
    case 1:
        spots = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
        break; // Diamond
    case 2:
        spots = {{-0.8, -0.5}, {0.8, -0.5}, {0, 0.6}};
        break; // Fork
    case 3:
        spots = {{-1, 0}, {0, 0}, {1, 0}};
        break; // Norn
    default:
        spots = {{0, 0}};
        break; // Single
    }
    const std::array<QStringView, 5> runes = {u"Fehu", u"Othala", u"Raidho", u"Algiz", u"Jera"};
    const double w = spread == 4 ? 22 : 14, h = spread == 4 ? 30 : 19;
    const QPointF centre(31.5, 42);
    // Faint lines joining the stones in reading order show how the spread is laid.
    if (spots.size() > 1) {
        QPainterPath route;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const QPointF at = centre + QPointF(spots[i].dx * 18, spots[i].dy * 23);
            if (i == 0)
                route.moveTo(at);
            else
                route.lineTo(at);
        }
        p.strokePath(route, QPen(flat(QColor(0xe8, 0xd0, 0x90, 110)), 1, Qt::DashLine));
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const QPointF at = centre + QPointF(spots[i].dx * 18, spots[i].dy * 23);
        const QRectF box(at.x() - w / 2, at.y() - h / 2, w, h);
        softShadow(p, pebble(box, std::uint32_t(30 + i), 9, 0.06, 0.35), {0.6, 1.4}, 2.5, 140);
        iconStone(p, box, FieldMaterial, runes[i % runes.size()], spread == 4 ? 2.2 : 1.6,
                  std::uint32_t(30 + i + spread * 7), 0.8);
    }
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
    // larger than its nominal size stays crisp.
    const qreal ratio = p.device()->devicePixelRatioF() * p.worldTransform().m11();
    for (const Cast& c : casts) {
        QImage layer(int(std::ceil(StoneWidth * scale * ratio)), int(std::ceil(StoneHeight * scale * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        StoneFace face;
        face.glyph = RuneGlyphIndex(c.rune);
        paintInBands(layer, ratio, [&](QPainter& lp) {
            lp.scale(scale, scale);
            paintStone(lp, c.style, std::uint32_t(1234 + int(c.y)), face);
        });
        p.save();
        p.translate(c.x, c.y + StoneHeight * scale / 2);
        p.rotate(c.angle);
        p.translate(-StoneWidth * scale / 2, -StoneHeight * scale / 2);
        p.drawImage(QPointF(0, 0), layer);
        p.restore();
    }
}

void paintSelectionPointer(QPainter& p) {
    // Two colours only: no antialiasing, so every pixel is black, white or clear.
    p.setRenderHint(QPainter::Antialiasing, false);
    // A spear head like the rune Tiwaz, pointing up and to the left; its tip is the hot spot.
    p.translate(2, 2);
    p.rotate(-45);
    QPolygonF spear;
    spear << QPointF(0, 0) << QPointF(9, 12) << QPointF(2.5, 9.5) << QPointF(2.5, 30) << QPointF(-2.5, 30)
          << QPointF(-2.5, 9.5) << QPointF(-9, 12);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(spear);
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
    case 0: { // Runes Reading: three stones being cast.
        const std::array<std::pair<const Material*, QStringView>, 3> stones = {
            {{&FieldMaterial, u"Raidho"}, {&JadeMaterial, u"Ansuz"}, {&GoldMaterial, u"Fehu"}}};
        const std::array<QPointF, 3> at = {QPointF(9, 10), QPointF(23, 12), QPointF(15, 21)};
        const std::array<double, 3> angle = {-18, 16, -4};
        for (std::size_t i = 0; i < 3; ++i) {
            p.save();
            p.translate(at[i]);
            p.rotate(angle[i]);
            const QRectF box(-7, -9.5, 14, 19);
            softShadow(p, pebble(box, std::uint32_t(50 + i), 9, 0.06, 0.35), {0.6, 1.2}, 2, 150, 1);
            iconStone(p, box, *stones[i].first, stones[i].second, 1.7, std::uint32_t(50 + i), 0.9);
            p.restore();
        }
        break;
    }
    case 1: { // Runes Numerology: a stone carrying a number, with digits about it.
        const QRectF box(4, 3, 20, 27);
        softShadow(p, pebble(box, 61, 9, 0.06, 0.35), {0.6, 1.2}, 2, 150, 1);
        iconStone(p, box, AmberMaterial, {}, 0, 61, 1);
        strokeDigit(p, '7', QRectF(9, 9, 10, 15), QColor(0x3a, 0x14, 0x00), 3.2);
        const QColor blue(0x1a, 0x3a, 0x8a);
        strokeDigit(p, '1', QRectF(24.5, 2.5, 5, 8), blue, 1.6);
        strokeDigit(p, '3', QRectF(24.5, 12.5, 5, 8), blue, 1.6);
        strokeDigit(p, '9', QRectF(24.5, 22.5, 5, 8), blue, 1.6);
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
    default: { // Runic Astrology: the zodiac wheel with the sun rune at its heart.
        const QPointF c(16, 16);
        QRadialGradient sky(QPointF(13, 12), 16);
        sky.setColorAt(0, QColor(0x5a, 0x84, 0xea));
        sky.setColorAt(1, QColor(0x0c, 0x1c, 0x5c));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawEllipse(c, 14.5, 14.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xf0, 0xc0, 0x48), 2.2));
        p.drawEllipse(c, 13, 13);
        p.setPen(QPen(QColor(0xf0, 0xc0, 0x48), 1));
        p.drawEllipse(c, 8.5, 8.5);
        for (int k = 0; k < 12; ++k) {
            const double a = k * Pi / 6;
            p.drawLine(c + QPointF(8.5 * std::cos(a), 8.5 * std::sin(a)),
                       c + QPointF(12 * std::cos(a), 12 * std::sin(a)));
        }
        p.setPen(QPen(QColor(0x2a, 0x1a, 0x04), 0.8));
        p.drawEllipse(c, 14.5, 14.5);
        p.strokePath(RuneGlyphPath(RuneGlyphIndex(u"Sowilo"), QRectF(c.x() - 5, c.y() - 6, 10, 12)),
                     QPen(QColor(0xff, 0xe8, 0x80), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    }
}

void paintProgramIcon(QPainter& p, int size) {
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

} // namespace assets::art
