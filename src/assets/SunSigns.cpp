#include "assets/PaintKit.h"
#include "assets/Painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The twelve sun signs: a medallion in the colours of the sign's element, the zodiac band round
// it with the sign's own place lit, the sign's glyph in the middle and its name on a ribbon.
namespace assets::art {
namespace {

using namespace kit;

struct SignStyle {
    const char16_t* name;
    char16_t glyph;
    int element; // 0 fire, 1 earth, 2 air, 3 water
};

constexpr std::array<SignStyle, 12> Signs = {{{u"Aries", 0x2648, 0},
                                              {u"Taurus", 0x2649, 1},
                                              {u"Gemini", 0x264A, 2},
                                              {u"Cancer", 0x264B, 3},
                                              {u"Leo", 0x264C, 0},
                                              {u"Virgo", 0x264D, 1},
                                              {u"Libra", 0x264E, 2},
                                              {u"Scorpio", 0x264F, 3},
                                              {u"Sagittarius", 0x2650, 0},
                                              {u"Capricorn", 0x2651, 1},
                                              {u"Aquarius", 0x2652, 2},
                                              {u"Pisces", 0x2653, 3}}};

struct ElementColours {
    QColor deep, mid, light, glow;
};

ElementColours elementColours(int element) {
    switch (element) {
    case 0:
        return {QColor(0x3a, 0x08, 0x06), QColor(0xb0, 0x28, 0x10), QColor(0xff, 0x9a, 0x3c), QColor(0xff, 0xc8, 0x60)};
    case 1:
        return {QColor(0x10, 0x24, 0x0e), QColor(0x3c, 0x6e, 0x2a), QColor(0xa8, 0xc8, 0x6a), QColor(0xe0, 0xf0, 0x90)};
    case 2:
        return {QColor(0x0c, 0x26, 0x40), QColor(0x2a, 0x7a, 0xb0), QColor(0x9c, 0xdc, 0xf4), QColor(0xff, 0xf4, 0xb0)};
    default:
        return {QColor(0x06, 0x10, 0x3a), QColor(0x1a, 0x3e, 0x9a), QColor(0x5c, 0xb0, 0xe8), QColor(0xa0, 0xf0, 0xff)};
    }
}

// The element's sign: a triangle, point up for fire and air, down for earth and water, barred
// for air and earth.
QPainterPath elementMark(int element, QPointF c, double r) {
    const bool up = element == 0 || element == 2;
    const double s = up ? 1 : -1;
    QPainterPath path;
    path.moveTo(c.x(), c.y() - s * r);
    path.lineTo(c.x() + r * 0.9, c.y() + s * r * 0.6);
    path.lineTo(c.x() - r * 0.9, c.y() + s * r * 0.6);
    path.closeSubpath();
    if (element == 1 || element == 2) {
        path.moveTo(c.x() - r * 0.75, c.y() + s * r * 0.05);
        path.lineTo(c.x() + r * 0.75, c.y() + s * r * 0.05);
    }
    return path;
}

QLinearGradient giltGradient(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0xff, 0xf6, 0xc8));
    g.setColorAt(0.35, QColor(0xf0, 0xc4, 0x50));
    g.setColorAt(0.7, QColor(0xb8, 0x82, 0x20));
    g.setColorAt(1, QColor(0x7a, 0x4c, 0x0a));
    return g;
}

// Where everything on the tile is placed.
const QPointF c(100, 100);
const QRectF tile(0, 0, 200, 200);
constexpr double outer = 94, inner = 74; // the zodiac band
const QPointF glyphCentre(c.x(), c.y() - 12);

// The night behind the medallion.
void nightSky(QPainter& p, const ElementColours& ec, int sign) {
    Rng rng(std::uint32_t(400 + sign));
    QRadialGradient sky(c, 150);
    sky.setColorAt(0, mix(ec.mid, Qt::black, 0.55));
    sky.setColorAt(1, mix(ec.deep, Qt::black, 0.55));
    fillArea(p, tile, sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(rng.range(4, 196), rng.range(4, 196));
        p.setBrush(flat(QColor(255, 255, 255, int(rng.range(60, 200)))));
        const double r = rng.range(0.4, 1.1);
        p.drawEllipse(at, r, r);
    }
}

// The zodiac band: a gilt ring carrying all twelve glyphs, this sign's place lit up.
void zodiacBand(QPainter& p, const ElementColours& ec, int sign) {
    QPainterPath band;
    band.addEllipse(c, outer, outer);
    band.addEllipse(c, inner, inner);
    band.setFillRule(Qt::OddEvenFill);
    softShadow(p, band, {0, 2}, 5, 120);
    // Polished gold, lit from above: bright bands where it faces the light.
    QLinearGradient sheen(0, c.y() - outer, 0, c.y() + outer);
    sheen.setColorAt(0, QColor(0xff, 0xf2, 0xc0));
    sheen.setColorAt(0.18, QColor(0xe0, 0xaa, 0x38));
    sheen.setColorAt(0.42, QColor(0xff, 0xe2, 0x8a));
    sheen.setColorAt(0.62, QColor(0xb8, 0x80, 0x22));
    sheen.setColorAt(0.82, QColor(0xe8, 0xbc, 0x58));
    sheen.setColorAt(1, QColor(0x8a, 0x58, 0x10));
    p.fillPath(band, sheen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x36, 0x06), 1.2));
    p.drawEllipse(c, outer, outer);
    p.drawEllipse(c, inner, inner);
    p.setPen(QPen(flat(QColor(0x5a, 0x36, 0x06, 160)), 0.8));
    p.drawEllipse(c, outer - 3, outer - 3);
    p.drawEllipse(c, inner + 3, inner + 3);

    const QFont small = font(QStringLiteral("DejaVu Sans"), 13, QFont::Bold);
    for (int k = 0; k < 12; ++k) {
        // This sign sits at the top; the others follow round the band in zodiac order.
        const double a = (-90.0 + 30.0 * (k - sign)) * std::numbers::pi / 180.0;
        const double a0 = a - 15.0 * std::numbers::pi / 180.0;
        const QPointF spoke1(c.x() + (inner + 3) * std::cos(a0), c.y() + (inner + 3) * std::sin(a0));
        const QPointF spoke2(c.x() + (outer - 3) * std::cos(a0), c.y() + (outer - 3) * std::sin(a0));
        p.setPen(QPen(flat(QColor(0x5a, 0x36, 0x06, 160)), 0.8));
        p.drawLine(spoke1, spoke2);
        const QPointF at(c.x() + (inner + outer) / 2 * std::cos(a), c.y() + (inner + outer) / 2 * std::sin(a));
        const QPainterPath g = textPath(QString(QChar(Signs[std::size_t(k)].glyph)), small, at);
        if (k == sign) {
            p.setPen(Qt::NoPen);
            p.setBrush(ec.deep);
            p.drawEllipse(at, 10, 10);
            p.fillPath(g, ec.glow);
        } else {
            p.fillPath(g, QColor(0x4a, 0x2c, 0x04));
        }
    }
}

// The medallion itself. Its radial shading is filled without smoothing (a radial fill of a
// smoothed curve is slow in the raster engine); the ink ring drawn over it smooths the edge.
void medallion(QPainter& p, const ElementColours& ec) {
    QRadialGradient disc(QPointF(c.x() - 18, c.y() - 26), 96);
    disc.setColorAt(0, ec.light);
    disc.setColorAt(0.45, ec.mid);
    disc.setColorAt(1, ec.deep);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, inner - 0.5, inner - 0.5);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x36, 0x06), 1.6));
    p.drawEllipse(c, inner, inner);
}

// Rays behind the glyph, short enough to stay on the medallion.
void glyphRays(QPainter& p, const ElementColours& ec) {
    QPainterPath strongRays, faintRays;
    for (int k = 0; k < 24; ++k) {
        const double a = k * std::numbers::pi / 12;
        const double w = 0.07;
        QPainterPath& ray = k % 2 ? faintRays : strongRays;
        ray.moveTo(glyphCentre);
        ray.lineTo(glyphCentre.x() + 60 * std::cos(a - w), glyphCentre.y() + 60 * std::sin(a - w));
        ray.lineTo(glyphCentre.x() + 60 * std::cos(a + w), glyphCentre.y() + 60 * std::sin(a + w));
        ray.closeSubpath();
    }
    p.fillPath(strongRays, flat(withAlpha(ec.glow, 44)));
    p.fillPath(faintRays, flat(withAlpha(ec.glow, 26)));
    QRadialGradient halo(glyphCentre, 44);
    halo.setColorAt(0, withAlpha(ec.glow, 150));
    halo.setColorAt(1, withAlpha(ec.glow, 0));
    fillArea(p, QRectF(glyphCentre.x() - 44, glyphCentre.y() - 44, 88, 88), halo);
}

// The element's triangle above the glyph.
void elementTriangle(QPainter& p, const SignStyle& s, const ElementColours& ec) {
    p.setPen(QPen(flat(withAlpha(ec.deep, 200)), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(elementMark(s.element, QPointF(c.x(), c.y() - 60), 6));
}

// The glyph, raised in gold.
void raisedGlyph(QPainter& p, const SignStyle& s) {
    const QPainterPath glyph =
        textPathFitted(QString(QChar(s.glyph)), font(QStringLiteral("DejaVu Sans"), 78, QFont::Bold),
                       QRectF(glyphCentre.x() - 36, glyphCentre.y() - 34, 72, 68));
    softShadow(p, glyph, {1.5, 3}, 4, 140);
    p.fillPath(glyph, giltGradient(glyphCentre.y() - 34, glyphCentre.y() + 34));
    p.strokePath(glyph, QPen(QColor(0x4a, 0x2a, 0x02), 1.2));
}

// The ribbon with the name. It lies across the lower medallion, inside the band of glyphs:
// its body ends short of the glyphs at four and eight o'clock, and its tails hang down
// into the gap between those and the glyphs at five and seven.
void nameRibbon(QPainter& p, const SignStyle& s, const ElementColours& ec) {
    const QRectF ribbon(c.x() - 56, c.y() + 32, 112, 24);
    QPainterPath tails;
    for (int side : {-1, 1}) {
        const double x0 = c.x() + side * 50, x1 = c.x() + side * 64;
        const double top = c.y() + 49, bottom = c.y() + 63;
        tails.moveTo(x0, top);
        tails.lineTo(x1, top);
        tails.lineTo(x1 - side * 5, (top + bottom) / 2);
        tails.lineTo(x1, bottom);
        tails.lineTo(x0, bottom);
        tails.closeSubpath();
    }
    softShadow(p, tails, {0, 1.5}, 3, 90);
    p.fillPath(tails, vertical(c.y() + 49, c.y() + 63, QColor(0xc8, 0xb0, 0x7c), QColor(0x9a, 0x82, 0x54)));
    p.strokePath(tails, QPen(QColor(0x5a, 0x40, 0x18), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath band2;
    band2.moveTo(ribbon.left(), ribbon.top());
    band2.quadTo(c.x(), ribbon.top() - 6, ribbon.right(), ribbon.top());
    band2.lineTo(ribbon.right(), ribbon.bottom());
    band2.quadTo(c.x(), ribbon.bottom() - 6, ribbon.left(), ribbon.bottom());
    band2.closeSubpath();
    QLinearGradient parchment(0, ribbon.top() - 6, 0, ribbon.bottom());
    parchment.setColorAt(0, QColor(0xfc, 0xf3, 0xd8));
    parchment.setColorAt(1, QColor(0xdc, 0xc6, 0x94));
    softShadow(p, band2, {0, 2}, 4, 100);
    p.fillPath(band2, parchment);
    p.strokePath(band2, QPen(QColor(0x5a, 0x40, 0x18), 1.1));
    // Long names are set a little narrower before they are set smaller, so every name keeps
    // about the same height and a margin at both ends.
    const QRectF nameBox = ribbon.adjusted(9, 1, -9, -6);
    QPainterPath name;
    name.addText(0, 0, font(QStringLiteral("DejaVu Serif"), 16, QFont::Bold), QString::fromUtf16(s.name));
    const QRectF ink = name.boundingRect();
    const double sx = std::min(1.0, nameBox.width() / ink.width());
    const double narrow = std::max(sx, 0.84), size = std::min(1.0, sx / narrow);
    QTransform fit;
    fit.translate(nameBox.center().x(), nameBox.center().y());
    fit.scale(narrow * size, size);
    fit.translate(-ink.center().x(), -ink.center().y());
    p.fillPath(fit.map(name), mix(ec.deep, Qt::black, 0.2));
}

// A thin gilt edge round the tile.
void giltEdge(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(flat(QColor(0xc8, 0x9c, 0x40, 200)), 1.5));
    p.drawRoundedRect(tile.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);
}

} // namespace

// A sign's tile, painted from the back to the front.
void paintSunSign(QPainter& p, int sign) {
    const SignStyle& s = Signs[std::size_t(sign)];
    const ElementColours ec = elementColours(s.element);
    p.setRenderHint(QPainter::Antialiasing);
    nightSky(p, ec, sign);
    zodiacBand(p, ec, sign);
    medallion(p, ec);
    glyphRays(p, ec);
    elementTriangle(p, s, ec);
    raisedGlyph(p, s);
    nameRibbon(p, s, ec);
    giltEdge(p);
}

void paintSmallSunSign(QPainter& p, int sign) {
    // The medallion alone, for a page where the sign's name stands beside it: the band of
    // glyphs, the rays and the ribbon would only be noise at this size.
    const SignStyle& s = Signs[std::size_t(sign)];
    const ElementColours ec = elementColours(s.element);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF m(24, 24);
    const double ringOuter = 23.2, ringInner = 19.4;
    QPainterPath ring;
    ring.addEllipse(m, ringOuter, ringOuter);
    ring.addEllipse(m, ringInner, ringInner);
    ring.setFillRule(Qt::OddEvenFill);
    QLinearGradient sheen(0, m.y() - ringOuter, 0, m.y() + ringOuter);
    sheen.setColorAt(0, QColor(0xff, 0xf2, 0xc0));
    sheen.setColorAt(0.25, QColor(0xe0, 0xaa, 0x38));
    sheen.setColorAt(0.5, QColor(0xff, 0xe2, 0x8a));
    sheen.setColorAt(0.75, QColor(0xb8, 0x80, 0x22));
    sheen.setColorAt(1, QColor(0x8a, 0x58, 0x10));
    p.fillPath(ring, sheen);
    QRadialGradient disc(QPointF(m.x() - 5, m.y() - 7), 26);
    disc.setColorAt(0, ec.light);
    disc.setColorAt(0.45, ec.mid);
    disc.setColorAt(1, ec.deep);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(m, ringInner, ringInner);
    QRadialGradient halo(m, 15);
    halo.setColorAt(0, withAlpha(ec.glow, 70));
    halo.setColorAt(1, withAlpha(ec.glow, 0));
    p.setBrush(halo);
    p.drawEllipse(m, 15, 15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x36, 0x06), 0.9));
    p.drawEllipse(m, ringOuter, ringOuter);
    p.drawEllipse(m, ringInner, ringInner);
    // The glyph as large as the disc allows, in bright gilt with a dark edge, so that it stands
    // clear of the disc's colours at real size.
    const QPainterPath glyph =
        textPathFitted(QString(QChar(s.glyph)), font(QStringLiteral("DejaVu Sans"), 30, QFont::Bold),
                       QRectF(m.x() - 13.5, m.y() - 13, 27, 26));
    p.fillPath(glyph.translated(0.6, 1.1), flat(QColor(0, 0, 0, 120)));
    p.strokePath(glyph, QPen(QColor(0x3a, 0x20, 0x02), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient bright(0, m.y() - 13, 0, m.y() + 13);
    bright.setColorAt(0, QColor(0xff, 0xfa, 0xe0));
    bright.setColorAt(0.5, QColor(0xff, 0xd8, 0x60));
    bright.setColorAt(1, QColor(0xd8, 0x9a, 0x2a));
    p.fillPath(glyph, bright);
}

} // namespace assets::art
