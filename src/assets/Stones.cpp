#include "assets/PaintKit.h"
#include "assets/Painters.h"
#include "assets/RuneGlyphs.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

// Rune stones. Every stone is lit from above and a little to the left, so that it reads as
// upright and its mirror image (a reversed rune) visibly stands on its head.
namespace assets::art {
namespace {

using namespace kit;

// The stone's box: most of the picture, a little narrower or shorter from stone to stone. A
// stone on its side has the same size turned, in a picture turned the same way, still with room
// for its shadow below.
QRectF bodyFor(std::uint32_t seed, Lie lie = Lie::Upright) {
    Rng rng(seed * 101 + 7);
    const double w = 101 - rng.range(0, 8), h = 139 - rng.range(0, 7);
    if (lie == Lie::OnItsSide) return QRectF(75.5 - h / 2, 4 + (101 - w) / 2, h, w);
    return QRectF(56.5 - w / 2, 4 + (139 - h) / 2, w, h);
}

QPainterPath scaledAbout(const QPainterPath& path, QPointF centre, double sx, double sy) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(sx, sy);
    t.translate(-centre.x(), -centre.y());
    return t.map(path);
}

// Where the rune goes, and what else is cut into the face.
struct FaceLayout {
    QRectF glyphBox;
    double strokeWidth;
    QPointF markCentre; // numeral or planet mark
};

FaceLayout layoutFor(const StoneFace& face, const QRectF& body) {
    const bool number = !face.number.isEmpty() && face.planet == Planet::None;
    const bool extra = number || face.planet != Planet::None;
    const double h = number ? 56 : extra ? 60 : 74;
    // A bare rune sits a little above the middle, where the light is; on a stone lying on its
    // side the turned rune is narrow from top to bottom and sits in the middle.
    const double cy = body.center().y() - (number ? 15 : extra ? 12 : face.lie == Lie::OnItsSide ? 0 : 2);
    return {QRectF(body.center().x() - h / 2, cy - h / 2, h, h), extra ? 8.0 : 9.0,
            QPointF(body.center().x(), body.bottom() - (number ? 27 : 24))};
}

// The rune's centre line in `box`, turned as the stone lies.
QPainterPath lyingGlyph(const StoneFace& face, const QRectF& box, double aspect = 0.6) {
    if (face.glyph < 0) return {};
    const QPainterPath upright = RuneGlyphPath(face.glyph, box, aspect);
    const QPointF c = box.center();
    QTransform turn;
    turn.translate(c.x(), c.y());
    if (face.lie == Lie::OnItsSide) turn.rotate(90);
    if (face.lie == Lie::UpsideDown) turn.scale(1, -1);
    turn.translate(-c.x(), -c.y());
    return turn.map(upright);
}

// The centre line of what is cut into the face (the rune, or a question mark's area).
QPainterPath glyphCentre(const StoneFace& face, const FaceLayout& l) {
    return lyingGlyph(face, l.glyphBox);
}

QPainterPath questionArea(const FaceLayout& l) {
    return textPath(QStringLiteral("?"), font(QStringLiteral("DejaVu Serif"), 92, QFont::Bold),
                    l.glyphBox.center() + QPointF(0, 2));
}

// A carving of an area (text) rather than of a centre line.
void carveArea(QPainter& p, const QPainterPath& area, double depth, const Groove& g) {
    p.save();
    p.setPen(Qt::NoPen);
    p.fillPath(area.translated(0, depth * 0.5), g.lip);
    p.fillPath(area, g.wall);
    p.setClipPath(area, Qt::IntersectClip);
    p.fillPath(area.translated(0, depth), g.floor);
    p.restore();
}

void cutFace(QPainter& p, const StoneFace& face, const FaceLayout& l, const Groove& g, double floorShift = 0.38) {
    if (face.glyph >= 0) carve(p, glyphCentre(face, l), l.strokeWidth, g, floorShift);
    if (face.question) carveArea(p, questionArea(l), 3.2, g);
}

// Thin random veins or cracks across the stone.
void veins(QPainter& p, Rng& rng, const QRectF& body, int count, const QColor& colour, double minW, double maxW) {
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        std::vector<QPointF> pts;
        const double y0 = body.top() + body.height() * rng.range(0.05, 0.95);
        const double slope = rng.range(-1.2, 1.2);
        for (int k = 0; k <= 4; ++k) {
            const double x = body.left() - 10 + (body.width() + 20) * k / 4.0;
            pts.emplace_back(x + rng.range(-6, 6), y0 + slope * (x - body.center().x()) + rng.range(-7, 7));
        }
        QColor c = colour;
        c.setAlpha(int(colour.alpha() * rng.range(0.5, 1.0)));
        p.setPen(flatPen(c, rng.range(minW, maxW)));
        p.drawPath(smoothOpen(pts));
    }
    p.restore();
}

// Decoration that must land on the stone only. The stone is painted first on a clear picture,
// so drawing "atop" keeps every stroke inside its outline without a clip path (a clipped fill is
// far slower in the raster engine than an unclipped one).
template <typename Draw> void onStone(QPainter& p, Draw&& draw) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    draw();
    p.restore();
}

// Shadows and halos go in last, underneath everything already painted.
template <typename Draw> void behindStone(QPainter& p, Draw&& draw) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    draw();
    p.restore();
}

// Fills the stone's outline with a radial gradient: a plain fill of the shape, then the gradient
// laid over it as a rectangle, which the raster engine fills much faster than a curved shape.
void radialBody(QPainter& p, const QPainterPath& outline, const QRadialGradient& gradient) {
    p.fillPath(outline, gradient.stops().isEmpty() ? QColor(Qt::gray) : gradient.stops().constLast().second);
    onStone(p, [&] { fillArea(p, outline.boundingRect().adjusted(-2, -2, 2, 2), gradient); });
}

// A soft highlight on the polished surface (call inside onStone).
void specular(QPainter& p, QPointF at, double rx, double ry, int alpha) {
    QRadialGradient g(at, rx);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(0.45, QColor(255, 255, 255, alpha / 3));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    QBrush brush(g);
    brush.setTransform(QTransform::fromTranslate(at.x(), at.y()).scale(1, ry / rx).translate(-at.x(), -at.y()));
    fillArea(p, QRectF(at.x() - rx, at.y() - ry, 2 * rx, 2 * ry), brush);
}

// Darkens the lower part of the stone: the side turned away from the light (call inside onStone).
void underShade(QPainter& p, const QRectF& body, int alpha) {
    QLinearGradient g(0, body.center().y(), 0, body.bottom());
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, alpha));
    fillArea(p, body.adjusted(-3, 0, 3, 3), g);
}

void dropShadow(QPainter& p, const QPainterPath& outline, int alpha) {
    behindStone(p, [&] { softShadow(p, outline, {1, 4}, 7, alpha); });
}

// The badge below the rune: a planet's sign, or a number, in a plain disc or pill of its own so
// that it reads clearly on any stone.
void faceMark(QPainter& p, const StoneFace& face, QPointF centre, const QColor& disc, const QColor& ink) {
    QString symbol;
    switch (face.planet) {
    case Planet::Sun:
        symbol = QString(QChar(0x2609));
        break;
    case Planet::Moon:
        symbol = QString(QChar(0x263D));
        break;
    case Planet::MercuryVenus:
        symbol = QString(QChar(0x263F)) + QChar(0x2640);
        break;
    case Planet::Mars:
        symbol = QString(QChar(0x2642));
        break;
    case Planet::Jupiter:
        symbol = QString(QChar(0x2643));
        break;
    case Planet::Saturn:
        symbol = QString(QChar(0x2644));
        break;
    case Planet::None:
        break;
    }
    const bool number = symbol.isEmpty();
    if (number) symbol = face.number;
    if (symbol.isEmpty()) return;
    // Two planet signs share a wider pill, each in a half of its own; a number of two digits
    // is one word and is set as one ("11", never "1|1"), in a pill just wide enough for it.
    const bool pair = !number && symbol.size() > 1;
    const double ry = number ? 15 : 13, rx = pair ? ry + 13 : number && symbol.size() > 1 ? ry + 3 : ry;
    QRectF badge(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QLinearGradient g(badge.topLeft(), badge.bottomLeft());
    g.setColorAt(0, disc.lighter(135));
    g.setColorAt(0.5, disc);
    g.setColorAt(1, disc.darker(160));
    p.save();
    p.setPen(QPen(disc.darker(220), 1));
    p.setBrush(g);
    p.drawRoundedRect(badge, ry, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const QRectF room = number ? badge.adjusted(5, 5.5, -5, -5.5) : badge.adjusted(3.5, 3.5, -3.5, -3.5);
    if (pair) {
        const QFont signs = font(QStringLiteral("DejaVu Sans"), 18, QFont::Bold);
        const double half = room.width() / 2;
        for (int k = 0; k < 2; ++k)
            p.drawPath(textPathFitted(symbol.mid(k, 1), signs,
                                      QRectF(room.left() + k * half + 1.5, room.top(), half - 3, room.height())));
        p.setPen(QPen(ink, 0.8));
        p.drawLine(QPointF(badge.center().x(), badge.top() + 5), QPointF(badge.center().x(), badge.bottom() - 5));
    } else {
        p.drawPath(textPathFitted(symbol, font(QStringLiteral("DejaVu Sans"), number ? 22 : 20, QFont::Bold), room));
    }
    p.restore();
}

void paintGold(QPainter& p, std::uint32_t seed, const StoneFace& face) {
    const QRectF box = bodyFor(seed, face.lie);
    const QPainterPath outline = pebble(box, seed, 10, 0.045, 0.55);

    QLinearGradient rim(0, box.top(), 0, box.bottom());
    rim.setColorAt(0, QColor(0xff, 0xf4, 0xb8));
    rim.setColorAt(0.45, QColor(0xd2, 0xa1, 0x34));
    rim.setColorAt(1, QColor(0x5c, 0x38, 0x06));
    p.fillPath(outline, rim);

    // The face: a polished plate inside a bevelled rim, with the banded reflections of metal.
    const QPointF c = box.center();
    const QPainterPath plate = scaledAbout(outline, c, 1 - 10 / box.width(), 1 - 10 / box.height());
    QLinearGradient metal(0, box.top(), 0, box.bottom());
    metal.setColorAt(0, QColor(0xf6, 0xd7, 0x6e));
    metal.setColorAt(0.16, QColor(0xff, 0xf3, 0xc4));
    metal.setColorAt(0.34, QColor(0xe6, 0xb3, 0x3c));
    metal.setColorAt(0.58, QColor(0xb0, 0x7c, 0x1e));
    metal.setColorAt(0.78, QColor(0xd8, 0xa6, 0x3e));
    metal.setColorAt(1, QColor(0x7c, 0x4f, 0x0e));
    p.fillPath(plate, metal);
    // The step from the bevel down to the plate: dark at the top, caught by light at the foot.
    QLinearGradient step(0, box.top(), 0, box.bottom());
    step.setColorAt(0, QColor(0x6a, 0x42, 0x08, 200));
    step.setColorAt(0.5, QColor(0x6a, 0x42, 0x08, 40));
    step.setColorAt(1, QColor(0xff, 0xee, 0xb0, 200));
    p.strokePath(scaledAbout(plate, c, 1 - 1.1 / box.width(), 1 - 1.1 / box.height()), QPen(QBrush(step), 1.1));

    const FaceLayout l = layoutFor(face, box);
    cutFace(p, face, l, {QColor(0xff, 0xf6, 0xcc, 220), QColor(0x4a, 0x2c, 0x04), QColor(0x9c, 0x6a, 0x16)});
    faceMark(p, face, l.markCentre, QColor(0x40, 0x2a, 0x08), QColor(0xf6, 0xd7, 0x6e));

    onStone(p, [&] { specular(p, {box.left() + 30, box.top() + 16}, 26, 12, 190); });
    p.strokePath(outline, QPen(QColor(0x4e, 0x30, 0x05), 1.0));
    dropShadow(p, outline, 120);
}

void paintIce(QPainter& p, std::uint32_t seed, const StoneFace& face) {
    const QRectF box = bodyFor(seed, face.lie);
    Rng rng(seed * 31 + 5);
    const QPainterPath outline = pebble(box, seed, 9, 0.11, 0.45, false);

    QLinearGradient body(0, box.top(), 0, box.bottom());
    body.setColorAt(0, QColor(0xf2, 0xfc, 0xff, 240));
    body.setColorAt(0.4, QColor(0xb4, 0xe2, 0xf4, 230));
    body.setColorAt(1, QColor(0x3e, 0x86, 0xb8, 240));
    p.fillPath(outline, body);

    onStone(p, [&] {
        // Facets: triangles from the rim to a point inside, alternately catching and losing light.
        const QPointF inner(box.center().x() + rng.range(-15, 15), box.center().y() + rng.range(-25, 10));
        const QPolygonF rimPoints = outline.toFillPolygon();
        const int n = int(rimPoints.size()) - 1;
        QPainterPath edges;
        for (int i = 0; i < n; ++i) {
            QPolygonF tri;
            tri << inner << rimPoints[i] << rimPoints[(i + 1) % n];
            const bool up = (rimPoints[i].y() + rimPoints[(i + 1) % n].y()) / 2 < inner.y();
            const QColor c =
                up ? QColor(255, 255, 255, int(rng.range(20, 70))) : QColor(20, 80, 140, int(rng.range(10, 45)));
            QPainterPath facet;
            facet.addPolygon(tri);
            p.fillPath(facet, flat(c));
            edges.moveTo(inner);
            edges.lineTo(rimPoints[i]);
        }
        p.strokePath(edges, flatPen(QColor(255, 255, 255, 28), 0.6));
        veins(p, rng, box, 3, QColor(255, 255, 255, 120), 0.5, 1.0);
        underShade(p, box, 40);
    });

    const FaceLayout l = layoutFor(face, box);
    // Clear ice behind the rune: the facets and cracks fade out there, so the cut reads on a calm
    // ground instead of against a web of lines.
    onStone(p, [&] {
        const QPointF at = l.glyphBox.center();
        const double r = l.glyphBox.height() * 0.62;
        QRadialGradient calm(at, r);
        calm.setColorAt(0, QColor(0xc8, 0xea, 0xf8, 170));
        calm.setColorAt(0.6, QColor(0xc0, 0xe6, 0xf6, 120));
        calm.setColorAt(1, QColor(0xb8, 0xe2, 0xf4, 0));
        QBrush brush(calm);
        brush.setTransform(QTransform::fromTranslate(at.x(), at.y()).scale(0.8, 1.1).translate(-at.x(), -at.y()));
        fillArea(p, QRectF(at.x() - r, at.y() - r * 1.1, 2 * r, 2.2 * r), brush);
    });
    QPainterPath centre = glyphCentre(face, l);
    if (!centre.isEmpty()) glow(p, centre, QColor(0x9f, 0xe8, 0xff, 160), 8, 5);
    cutFace(p, face, l, {QColor(255, 255, 255, 235), QColor(0x0e, 0x3c, 0x6a), QColor(0x3f, 0x8f, 0xc8)});
    faceMark(p, face, l.markCentre, QColor(0xd8, 0xf4, 0xff), QColor(0x0e, 0x3c, 0x6a));

    // A bright sliver along the upper left edge, where the light enters the ice.
    onStone(p, [&] {
        QLinearGradient edge(0, box.top(), 0, box.center().y());
        edge.setColorAt(0, QColor(255, 255, 255, 230));
        edge.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.strokePath(outline, QPen(QBrush(edge), 7));
    });
    p.strokePath(outline, QPen(QColor(0x2a, 0x6c, 0x9c), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    dropShadow(p, outline, 70);
}

void paintJade(QPainter& p, std::uint32_t seed, const StoneFace& face) {
    const QRectF box = bodyFor(seed, face.lie);
    Rng rng(seed * 17 + 3);
    const QPainterPath outline = pebble(box, seed, 9, 0.07, 0.3);

    QRadialGradient body(QPointF(box.left() + 42, box.top() + 40), 110, QPointF(box.left() + 36, box.top() + 28));
    body.setColorAt(0, QColor(0xb4, 0xec, 0xbe));
    body.setColorAt(0.3, QColor(0x5c, 0xb8, 0x80));
    body.setColorAt(0.7, QColor(0x1f, 0x74, 0x4a));
    body.setColorAt(1, QColor(0x0a, 0x3a, 0x22));
    radialBody(p, outline, body);

    onStone(p, [&] {
        veins(p, rng, box, 2, QColor(0xd8, 0xff, 0xe0, 60), 2, 5);
        veins(p, rng, box, 2, QColor(0x04, 0x30, 0x18, 60), 1, 2.5);
        // Cloudy patches inside the stone.
        for (int i = 0; i < 5; ++i) {
            const QPointF at(box.left() + rng.range(10, 90), box.top() + rng.range(15, 125));
            const double r = rng.range(10, 22);
            QRadialGradient cloud(at, r);
            cloud.setColorAt(0, QColor(0xe0, 0xff, 0xe6, 60));
            cloud.setColorAt(1, QColor(0xe0, 0xff, 0xe6, 0));
            fillArea(p, QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), cloud);
        }
        underShade(p, box, 70);
    });

    const FaceLayout l = layoutFor(face, box);
    // The cut is filled with pale paint, so only a thin shadow line shows along its upper edge: a
    // deep wall would show as dark wedges wherever strokes cross at a narrow angle (Dagaz, Mannaz).
    cutFace(p, face, l, {QColor(0xd6, 0xff, 0xe0, 120), QColor(0x0c, 0x3c, 0x22), QColor(0xf0, 0xea, 0xc8)}, 0.14);
    faceMark(p, face, l.markCentre, QColor(0xee, 0xe6, 0xc0), QColor(0x0a, 0x3a, 0x22));

    onStone(p, [&] { specular(p, {box.left() + 34, box.top() + 20}, 24, 11, 220); });
    p.strokePath(outline, QPen(QColor(0x06, 0x2c, 0x18), 1.0));
    dropShadow(p, outline, 120);
}

void paintSpirit(QPainter& p, std::uint32_t seed, const StoneFace& face) {
    const QRectF outer = bodyFor(seed, face.lie);
    Rng rng(seed * 13 + 11);
    const QRectF box = outer.adjusted(4, 4, -4, -3);
    const QPainterPath outline = pebble(box, seed, 8, 0.06, 0.2);

    QRadialGradient body(QPointF(box.center().x(), box.top() + 45), 100);
    body.setColorAt(0, QColor(0x7a, 0x58, 0xc8));
    body.setColorAt(0.45, QColor(0x33, 0x1e, 0x6a));
    body.setColorAt(1, QColor(0x0c, 0x05, 0x24));
    radialBody(p, outline, body);

    onStone(p, [&] {
        // Drifting light inside the stone.
        const QColor mist[] = {QColor(0xe0, 0x60, 0xff, 70), QColor(0x40, 0xd0, 0xff, 60),
                               QColor(0xff, 0x80, 0xc0, 50)};
        for (int i = 0; i < 4; ++i) {
            const QPointF at(box.left() + rng.range(10, 90), box.top() + rng.range(20, 120));
            const double r = rng.range(18, 32);
            QRadialGradient cloud(at, r);
            cloud.setColorAt(0, mist[i % 3]);
            cloud.setColorAt(1, withAlpha(mist[i % 3], 0));
            fillArea(p, QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), cloud);
        }
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 34; ++i) {
            const QPointF at(box.left() + rng.range(0, box.width()), box.top() + rng.range(0, box.height()));
            p.setBrush(flat(QColor(255, 255, 255, int(rng.range(60, 230)))));
            const double r = rng.range(0.35, 1.0);
            p.drawEllipse(at, r, r);
        }
        underShade(p, box, 90);
    });

    const FaceLayout l = layoutFor(face, outer);
    const QPainterPath centre = glyphCentre(face, l);
    if (!centre.isEmpty()) {
        glow(p, centre, QColor(0x80, 0xd8, 0xff, 230), 11, 6);
        p.strokePath(centre, QPen(QColor(0xc8, 0xf0, 0xff), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(centre, QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (face.question) {
        const QPainterPath q = questionArea(l);
        glow(p, q, QColor(0x80, 0xd8, 0xff, 230), 8, 5);
        p.fillPath(q, QColor(0xe8, 0xf8, 0xff));
    }
    faceMark(p, face, l.markCentre, QColor(0x9a, 0x7a, 0xe8), Qt::white);

    onStone(p, [&] { specular(p, {box.left() + 32, box.top() + 16}, 20, 9, 120); });
    p.strokePath(outline, QPen(QColor(0xd8, 0xc0, 0xff), 1.2));
    // A close halo that fades to nothing well inside the picture, dark enough at its edge to sit
    // on a light window without a pale fringe.
    behindStone(p, [&] {
        glow(p, outline, QColor(0x8a, 0x5c, 0xe0, 130), 4.5, 5);
        softShadow(p, outline, {0, 1.5}, 3, 70, 3);
    });
}

void paintField(QPainter& p, std::uint32_t seed, const StoneFace& face) {
    const QRectF box = bodyFor(seed, face.lie);
    Rng rng(seed * 7 + 1);
    const QPainterPath outline = pebble(box, seed, 11, 0.14, 0.35);

    QRadialGradient body(QPointF(box.left() + 40, box.top() + 36), 120);
    body.setColorAt(0, QColor(0xd6, 0xd2, 0xc8));
    body.setColorAt(0.5, QColor(0xa3, 0x9e, 0x93));
    body.setColorAt(1, QColor(0x5c, 0x58, 0x50));
    radialBody(p, outline, body);

    onStone(p, [&] {
        // Mottling: broad lighter and darker patches, then the fine grain of the rock.
        for (int i = 0; i < 6; ++i) {
            const QPointF at(box.left() + rng.range(0, 100), box.top() + rng.range(0, 140));
            const double r = rng.range(14, 30);
            QRadialGradient patch(at, r);
            const QColor tone = i % 2 ? QColor(0xf0, 0xec, 0xe0, 60) : QColor(0x40, 0x3c, 0x34, 45);
            patch.setColorAt(0, tone);
            patch.setColorAt(1, withAlpha(tone, 0));
            fillArea(p, QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), patch);
        }
        // Grain: a faint fine texture over the whole face, and on it the rock's coarser crystals,
        // which gather in clumps and thin out between them, dark and light specks mixed.
        {
            p.save();
            p.setOpacity(0.4);
            QBrush fine(grainTile());
            fine.setTransform(QTransform::fromTranslate(rng.range(0, 90), rng.range(0, 90)));
            fillArea(p, box.adjusted(-3, -3, 3, 3), fine);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        const auto speck = [&](QPointF at) {
            const bool dark = rng.unit() < 0.62;
            p.setBrush(flat(dark ? QColor(0x36, 0x32, 0x2c, int(rng.range(90, 190)))
                                 : QColor(0xf6, 0xf2, 0xe8, int(rng.range(80, 170)))));
            const double r = rng.range(0.28, dark ? 0.85 : 0.7);
            p.drawEllipse(at, r * rng.range(0.7, 1.3), r);
        };
        for (int clump = 0; clump < 16; ++clump) {
            const QPointF heart(box.left() + rng.range(6, box.width() - 6), box.top() + rng.range(6, box.height() - 6));
            const double spread = rng.range(2.5, 8);
            const int count = int(rng.range(8, 26));
            for (int k = 0; k < count; ++k) {
                // The sum of two uniform draws crowds the specks towards the clump's heart.
                const double a = rng.range(0, 2 * std::numbers::pi), d = spread * (rng.unit() + rng.unit()) / 2;
                speck(heart + QPointF(d * std::cos(a), d * std::sin(a) * 0.8));
            }
        }
        for (int k = 0; k < 70; ++k)
            speck(QPointF(box.left() + rng.range(0, box.width()), box.top() + rng.range(0, box.height())));
        veins(p, rng, box, 2, QColor(0xee, 0xea, 0xe0, 90), 0.8, 1.6);
        // Lichen: a few rosettes near the rim, each a ragged cluster of small lobes, grey-green to
        // ochre, with a paler growing edge and dark fruiting dots at the old heart.
        for (int i = 0; i < 3; ++i) {
            const bool left = rng.unit() < 0.5;
            const QPointF at(left ? box.left() + rng.range(7, 20) : box.right() - rng.range(7, 20),
                             box.top() + rng.range(14, 126));
            const double r = rng.range(5, 9);
            const QColor crust = mix(QColor(0x9c, 0xa6, 0x7c), QColor(0xc8, 0xa4, 0x4c), rng.unit());
            const int lobes = int(rng.range(7, 13));
            for (int k = 0; k < lobes; ++k) {
                const double a = rng.range(0, 2 * std::numbers::pi), d = r * std::sqrt(rng.unit());
                const QPointF lobeAt = at + QPointF(d * std::cos(a), d * std::sin(a));
                const double lr = rng.range(1.8, 3.8) * (1.25 - d / (2 * r));
                const QPainterPath lobe =
                    pebble(QRectF(lobeAt.x() - lr, lobeAt.y() - lr, 2 * lr, 2 * lr * rng.range(0.7, 1.1)), rng.next(),
                           6, 0.3, 0);
                p.fillPath(lobe, flat(withAlpha(crust, int(rng.range(150, 210)))));
                p.strokePath(lobe, flatPen(withAlpha(crust.darker(125), 150), 0.5));
            }
            p.setPen(Qt::NoPen);
            for (int k = 0; k < 3; ++k) {
                p.setBrush(flat(QColor(0x4a, 0x40, 0x26, 150)));
                p.drawEllipse(at + QPointF(rng.range(-1.5, 1.5), rng.range(-1.5, 1.5)), 0.5, 0.5);
            }
        }
        underShade(p, box, 80);
    });

    const FaceLayout l = layoutFor(face, box);
    cutFace(p, face, l, {QColor(0xf2, 0xee, 0xe4, 150), QColor(0x3a, 0x16, 0x0c), QColor(0xb0, 0x32, 0x1c)});
    faceMark(p, face, l.markCentre, QColor(0xb0, 0x32, 0x1c), QColor(0xf2, 0xee, 0xe4));

    onStone(p, [&] { specular(p, {box.left() + 34, box.top() + 20}, 26, 14, 70); });
    p.strokePath(outline, QPen(QColor(0x3e, 0x3a, 0x34), 1.0));
    dropShadow(p, outline, 130);
}

void paintLapis(QPainter& p, std::uint32_t seed, const StoneFace& face) {
    const QRectF box = bodyFor(seed, face.lie);
    Rng rng(seed * 19 + 23);
    const QPainterPath outline = pebble(box, seed, 10, 0.04, 0.7);

    QRadialGradient body(QPointF(box.left() + 40, box.top() + 36), 120);
    body.setColorAt(0, QColor(0x5a, 0x84, 0xea));
    body.setColorAt(0.45, QColor(0x20, 0x40, 0xa6));
    body.setColorAt(1, QColor(0x08, 0x16, 0x4c));
    radialBody(p, outline, body);

    onStone(p, [&] {
        veins(p, rng, box, 3, QColor(0xe8, 0xf0, 0xff, 45), 2, 6);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 45; ++i) {
            const QPointF at(box.left() + rng.range(0, box.width()), box.top() + rng.range(0, box.height()));
            p.setBrush(flat(QColor(0xff, 0xd8, 0x70, int(rng.range(90, 220)))));
            const double r = rng.range(0.4, 1.3);
            p.drawEllipse(at, r, r * rng.range(0.6, 1.0));
        }
        underShade(p, box, 70);
    });

    // A gilt border inside the rim marks these as the stones of the stars.
    const QPainterPath border = scaledAbout(outline, box.center(), 1 - 14 / box.width(), 1 - 14 / box.height());
    QLinearGradient gilt(0, box.top(), 0, box.bottom());
    gilt.setColorAt(0, QColor(0xff, 0xf0, 0xa8));
    gilt.setColorAt(0.5, QColor(0xd8, 0xa4, 0x30));
    gilt.setColorAt(1, QColor(0x8a, 0x5a, 0x10));
    p.strokePath(border, QPen(QBrush(gilt), 1.6));

    // The inlay keeps well clear of the border: a smaller rune than a cut stone carries, its
    // corners rounded as gold wire bends, and the planet's badge lifted off the border.
    FaceLayout l = layoutFor(face, box);
    const double shrink = face.planet == Planet::None ? 0.88 : 0.86;
    const QPointF glyphMiddle = l.glyphBox.center() + QPointF(0, face.planet == Planet::None ? 0 : -3.5);
    l.glyphBox =
        QRectF(glyphMiddle.x() - l.glyphBox.width() * shrink / 2, glyphMiddle.y() - l.glyphBox.height() * shrink / 2,
               l.glyphBox.width() * shrink, l.glyphBox.height() * shrink);
    l.strokeWidth = 7.5;
    // Mannaz's cross meets in a narrow space between its staves; a wider, finer inlay keeps the
    // two diagonals apart at real size instead of closing into a blob.
    const bool mannaz = face.glyph == RuneGlyphIndex(u"Mannaz");
    if (mannaz) l.strokeWidth = 5.6;
    l.markCentre += QPointF(0, -5.5);
    const QPainterPath centre = mannaz ? lyingGlyph(face, l.glyphBox, 0.78) : glyphCentre(face, l);
    if (!centre.isEmpty()) {
        const QPainterPath inlay = strokeArea(centre, l.strokeWidth, Qt::RoundCap, Qt::RoundJoin).simplified();
        p.fillPath(inlay.translated(0.6, 1.6), flat(QColor(0, 0, 0x20, 140)));
        QLinearGradient gold(0, l.glyphBox.top(), 0, l.glyphBox.bottom());
        gold.setColorAt(0, QColor(0xff, 0xf2, 0xb0));
        gold.setColorAt(0.45, QColor(0xe8, 0xb8, 0x40));
        gold.setColorAt(1, QColor(0x9a, 0x66, 0x12));
        p.fillPath(inlay, gold);
        p.strokePath(inlay, QPen(QColor(0x5a, 0x3a, 0x06), 0.7));
    }
    if (face.question) p.fillPath(questionArea(l), gilt);
    faceMark(p, face, l.markCentre, QColor(0xe0, 0xb0, 0x40), QColor(0x10, 0x22, 0x66));

    onStone(p, [&] { specular(p, {box.left() + 32, box.top() + 18}, 24, 10, 150); });
    p.strokePath(outline, QPen(QColor(0x05, 0x0e, 0x34), 1.0));
    dropShadow(p, outline, 130);
}

void paintAmber(QPainter& p, std::uint32_t seed, const StoneFace& face) {
    const QRectF box = bodyFor(seed, face.lie);
    Rng rng(seed * 29 + 17);
    const QPainterPath outline = pebble(box, seed, 9, 0.08, 0.2);

    QRadialGradient body(QPointF(box.left() + 46, box.top() + 44), 115);
    body.setColorAt(0, QColor(0xff, 0xd0, 0x6a));
    body.setColorAt(0.4, QColor(0xee, 0x8e, 0x22));
    body.setColorAt(0.8, QColor(0xa8, 0x42, 0x08));
    body.setColorAt(1, QColor(0x5e, 0x1e, 0x02));
    radialBody(p, outline, body);

    onStone(p, [&] {
        // Light passing through the resin gathers at the side away from the lamp.
        const QPointF glowAt(box.center().x() + 18, box.bottom() - 30);
        QRadialGradient through(glowAt, 40);
        through.setColorAt(0, QColor(0xff, 0xd8, 0x60, 120));
        through.setColorAt(1, QColor(0xff, 0xd8, 0x60, 0));
        fillArea(p, QRectF(glowAt.x() - 40, glowAt.y() - 40, 80, 80), through);
        veins(p, rng, box, 3, QColor(0x70, 0x28, 0x00, 60), 1.5, 4);
        // Tiny bubbles caught in the resin.
        for (int i = 0; i < 7; ++i) {
            const QPointF at(box.left() + rng.range(12, 88), box.top() + rng.range(14, 126));
            const double r = rng.range(0.8, 2.2);
            p.setPen(flatPen(QColor(0xff, 0xf0, 0xc0, 170), 0.6));
            p.setBrush(flat(QColor(0xff, 0xe8, 0xa0, 60)));
            p.drawEllipse(at, r, r);
        }
    });

    const FaceLayout l = layoutFor(face, box);
    cutFace(p, face, l, {QColor(0xff, 0xec, 0xb8, 190), QColor(0x3a, 0x14, 0x00), QColor(0x86, 0x3c, 0x06)});
    faceMark(p, face, l.markCentre, QColor(0x5a, 0x20, 0x02), QColor(0xff, 0xec, 0xb8));

    onStone(p, [&] { specular(p, {box.left() + 32, box.top() + 20}, 24, 11, 210); });
    p.strokePath(outline, QPen(QColor(0x4a, 0x18, 0x00), 1.0));
    dropShadow(p, outline, 110);
}

} // namespace

QPainterPath inlayBorder(std::uint32_t seed) {
    const QRectF box = bodyFor(seed);
    const QPainterPath outline = pebble(box, seed, 10, 0.04, 0.7);
    return scaledAbout(outline, box.center(), 1 - 14 / box.width(), 1 - 14 / box.height());
}

void paintStone(QPainter& p, StoneStyle style, std::uint32_t seed, const StoneFace& face) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (style) {
    case StoneStyle::Gold:
        paintGold(p, seed, face);
        break;
    case StoneStyle::Ice:
        paintIce(p, seed, face);
        break;
    case StoneStyle::Jade:
        paintJade(p, seed, face);
        break;
    case StoneStyle::Spirit:
        paintSpirit(p, seed, face);
        break;
    case StoneStyle::Field:
        paintField(p, seed, face);
        break;
    case StoneStyle::Lapis:
        paintLapis(p, seed, face);
        break;
    case StoneStyle::Amber:
        paintAmber(p, seed, face);
        break;
    }
    p.restore();
}

} // namespace assets::art
