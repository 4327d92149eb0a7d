/*
 * Implements the shared drawing helpers: painting an image band by band, smooth and pebble
 * outlines built from point lists, stroke areas, shadows, glows and carved grooves, text outlines,
 * stars, colour arithmetic and a cached grain tile. Outlines are built from points (pebble feeds
 * smoothClosed, carve feeds strokeArea) and are filled through flat and flatPen, which swap
 * translucent solid colours for near-flat gradients. paintInBands runs the caller's callback once
 * per band, so whatever that callback draws with these helpers is drawn several times over the
 * same picture. The grain tile is the only state kept between calls; it is made on first use.
 */
#include "assets/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::kit {

// Each band is a QImage built over the parent's scanLine(top) with the parent's stride, so
// painting it writes straight into the parent's pixels. Example: a 200-row image with bandRows 90
// gives bands of 90, 90 and 20 rows starting at rows 0, 90 and 180.
void paintInBands(QImage& image, qreal ratio, const std::function<void(QPainter&)>& paint, int bandRows) {
    for (int top = 0; top < image.height(); top += bandRows) {
        const int rows = std::min(bandRows, image.height() - top);
        QImage band(image.scanLine(top), image.width(), rows, image.bytesPerLine(), image.format());
        band.setDevicePixelRatio(ratio);
        QPainter p(&band);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The shift is in logical units: device row `top` lies `top / ratio` units down, so at
        // ratio 2 the band starting at row 90 moves the picture up by 45 and only that slice lands
        // inside the band.
        p.translate(0, -top / ratio);
        paint(p);
    }
    // The band views carry the ratio while painting; the image itself is given it here, so it
    // reports its nominal size to whoever shows it.
    image.setDevicePixelRatio(ratio);
}

void fillArea(QPainter& p, const QRectF& area, const QBrush& brush) {
    // save and restore keep the switched-off antialiasing from leaking into the caller's later
    // drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, brush);
    p.restore();
}

// Indices wrap modulo n, so each segment from pts[i] to pts[i+1] has neighbours on both sides, and
// the last segment returns to pts[0]. With tension 1, k is 1/6, the usual Catmull-Rom factor. With
// tension 0 both control points sit on the segment ends, which gives straight lines.
QPainterPath smoothClosed(const std::vector<QPointF>& pts, double tension) {
    QPainterPath path;
    const std::size_t n = pts.size();
    if (n < 3) return path;
    const double k = tension / 6.0;
    path.moveTo(pts[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& p0 = pts[(i + n - 1) % n];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[(i + 1) % n];
        const QPointF& p3 = pts[(i + 2) % n];
        // The first control point leaves p1 along the chord p0 to p2, and the second reaches p2
        // along p1 to p3. Neighbouring segments therefore share a tangent at every point, and the
        // curve has no kinks.
        path.cubicTo(p1 + (p2 - p0) * k, p2 - (p3 - p1) * k, p2);
    }
    path.closeSubpath();
    return path;
}

// Fewer than two points give an empty path, and the path is left open. At either end the missing
// neighbour is replaced by the end point itself, because the index is clamped.
QPainterPath smoothOpen(const std::vector<QPointF>& pts) {
    QPainterPath path;
    const std::size_t n = pts.size();
    if (n < 2) return path;
    path.moveTo(pts[0]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF& p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[i + 1];
        const QPointF& p3 = pts[i + 2 < n ? i + 2 : n - 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

QPainterPath pebble(const QRectF& box, std::uint32_t seed, int corners, double wobble, double squareness, bool smooth) {
    Rng rng(seed);
    const QPointF c = box.center();
    const double rx = box.width() / 2, ry = box.height() / 2;
    // A superellipse: exponent 2 is an ellipse, larger exponents square it off.
    const double e = 2.0 + 5.0 * squareness;
    auto onCurve = [&](double a, double r) {
        const double ca = std::cos(a), sa = std::sin(a);
        // Raising |cos| and |sin| to 2/e while keeping their signs pushes points toward the box
        // corners as e grows from 2 to 7. r pulls the point toward the centre: 1 lies on the rim.
        const double x = std::copysign(std::pow(std::abs(ca), 2.0 / e), ca);
        const double y = std::copysign(std::pow(std::abs(sa), 2.0 / e), sa);
        return QPointF(c.x() + rx * x * r, c.y() + ry * y * r);
    };
    std::vector<QPointF> pts;
    if (smooth) {
        // A worn pebble: the radius swells and dips slowly around the rim (a few low waves), so
        // the outline varies from stone to stone without kinks.
        double amp[3], phase[3];
        for (int k = 0; k < 3; ++k) {
            amp[k] = rng.range(0.4, 1.0);
            phase[k] = rng.range(0, 2 * std::numbers::pi);
        }
        // Corners below 8 count as 8, so there are at least 24 points for the smoothing to follow
        // the waves. For example, 10 corners give 30 points.
        const int n = std::max(corners, 8) * 3;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            double w = amp[0] * std::sin(2 * a + phase[0]) + amp[1] * std::sin(3 * a + phase[1]) +
                       0.5 * amp[2] * std::sin(5 * a + phase[2]);
            // The waves sum to at most 1 + 1 + 0.5 = 2.5 in size, so w / 2.5 lies in -1..1 and the
            // result in 0..1. The clamp on the next line keeps the radius between 1 - wobble and
            // 1.
            w = (w / 2.5 + 1) / 2; // about 0..1
            pts.push_back(onCurve(a, 1.0 - wobble * std::clamp(w, 0.0, 1.0)));
        }
        return smoothClosed(pts);
    }
    // The rough outline starts at a random angle within one corner's spacing. Each corner is
    // jittered by at most 0.18 of that spacing, so neighbouring corners can never swap order.
    const double phase = rng.range(0, 2 * std::numbers::pi / corners);
    for (int i = 0; i < corners; ++i) {
        const double a = phase + 2 * std::numbers::pi * (i + rng.range(-0.18, 0.18)) / corners;
        pts.push_back(onCurve(a, 1.0 - wobble * rng.unit()));
    }
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    path.closeSubpath();
    return path;
}

QPainterPath strokeArea(const QPainterPath& centre, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    // The miter limit only takes effect when a miter join is passed in.
    stroker.setMiterLimit(2.5);
    QPainterPath area = stroker.createStroke(centre);
    // Winding fill counts the overlaps of a self-crossing stroke as inside, so the area fills
    // without holes where the centre line crosses itself.
    area.setFillRule(Qt::WindingFill);
    return area;
}

// Every layer draws the offset shape with alpha / layers of black and an outline pen narrower than
// the last, from blur down to blur / layers. The rim, covered by fewer layers, fades out. Example:
// blur 4, 4 layers and alpha 120 give pens 4, 3, 2 and 1 wide, each at alpha 30.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur, int alpha, int layers) {
    // This branch also keeps a zero layer count away from the divisions below.
    if (layers <= 1) {
        // A plain offset shape: at icon sizes a blur of a pixel or two cannot be told apart.
        p.fillPath(shape.translated(offset), flat(QColor(0, 0, 0, alpha / 2)));
        return;
    }
    p.save();
    const QPainterPath moved = shape.translated(offset);
    for (int i = 0; i < layers; ++i) {
        const double w = blur * (layers - i) / layers;
        const QColor c(0, 0, 0, alpha / layers);
        p.setPen(flatPen(c, w));
        p.setBrush(flat(c));
        p.drawPath(moved);
    }
    p.restore();
}

// Only the outline is stroked, widest first, from 2 * radius down to 2 * radius / layers, so the
// glow reaches radius beyond the edge and is densest near it. The per-layer alpha is kept at least
// 1 so that a faint colour still shows.
void glow(QPainter& p, const QPainterPath& shape, const QColor& colour, double radius, int layers) {
    p.save();
    p.setBrush(Qt::NoBrush);
    QColor c = colour;
    c.setAlpha(std::max(1, colour.alpha() / layers));
    for (int i = 0; i < layers; ++i) {
        const double w = 2 * radius * (layers - i) / layers;
        p.setPen(flatPen(c, w));
        p.drawPath(shape);
    }
    p.restore();
}

void carve(QPainter& p, const QPainterPath& centre, double width, const Groove& colours, double floorShift) {
    const QPainterPath groove = strokeArea(centre, width);
    p.save();
    p.setPen(Qt::NoPen);
    // The order matters. The lip, shifted down a fifth of a width, is drawn first, and the wall
    // covers all of it but a strip below the groove. Then, clipped to the groove, the floor
    // shifted down by floorShift covers all but a band of wall along the upper edge.
    p.fillPath(groove.translated(0, width * 0.2), flat(colours.lip));
    p.fillPath(groove, flat(colours.wall));
    p.setClipPath(groove, Qt::IntersectClip);
    p.fillPath(groove.translated(0, width * floorShift), flat(colours.floor));
    p.restore();
}

QFont font(const QString& family, double pixelSize, int weight, bool italic) {
    QString name = family;
    bool condensed = false;
    // chop(10) removes exactly the ten characters of " Condensed", and the condensed look is then
    // asked for as a stretch.
    if (name.endsWith(QLatin1String(" Condensed"))) {
        name.chop(10);
        condensed = true;
    }
    QFont f(name);
    // The pixel size is rounded and kept at least 1, so a tiny request still yields a valid font.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    if (condensed) f.setStretch(QFont::Condensed);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

QPainterPath textPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    // addText at the origin puts the baseline at y 0. Centring on the ink bounding box rather than
    // the font metrics centres the visible glyphs.
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    return path.translated(centre - ink.center());
}

QPainterPath textPathFitted(const QString& text, QFont font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty()) return path;
    // Example: ink 200 wide and 40 high in a 100 by 50 box gives min(1, 0.5, 1.25) = 0.5. A blank
    // text has empty ink and is returned unmoved above.
    const double scale = std::min({1.0, box.width() / ink.width(), box.height() / ink.height()});
    // Applied to a point, these steps run from last to first: move the ink centre to the origin,
    // scale, then move to the box centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QLinearGradient vertical(double top, double bottom, const QColor& a, const QColor& b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double rotationDeg) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        // The 2 * points vertices alternate outer and inner radius, 180 / points degrees apart.
        // The default -90 puts the first outer point straight up, because y grows downward.
        const double a = (rotationDeg + 180.0 * i / points) * std::numbers::pi / 180.0;
        const double r = (i % 2 == 0) ? outer : inner;
        poly << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QBrush flat(const QColor& colour) {
    // Opaque and fully transparent colours stay plain brushes.
    if (colour.alpha() == 255 || colour.alpha() == 0) return QBrush(colour);
    QColor other = colour;
    // Alpha 1 cannot drop to 0, so it goes up to 2 instead.
    other.setAlpha(colour.alpha() > 1 ? colour.alpha() - 1 : 2);
    // The one step of alpha is spread over 4096 units down from y 0.
    QLinearGradient gradient(0, 0, 0, 4096);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, other);
    return QBrush(gradient);
}

QPen flatPen(const QColor& colour, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
    return QPen(flat(colour), width, Qt::SolidLine, cap, join);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

const QImage& grainTile() {
    // Built once by the static initialiser with a fixed seed, so the speckles are the same on
    // every call and every run.
    static const QImage tile = [] {
        QImage img(96, 96, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        Rng rng(7);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const double v = rng.unit();
                // About 22 % of pixels get dark grain (alpha 20..64) and 14 % light grain (alpha
                // 15..54). The rest stay transparent.
                if (v < 0.22) {
                    const int a = int(20 + 45 * rng.unit());
                    line[x] = qRgba(0, 0, 0, a); // dark grain
                } else if (v > 0.86) {
                    const int a = int(15 + 40 * rng.unit());
                    // In a premultiplied format, white at alpha a is stored as colour a, a, a.
                    line[x] = qRgba(a, a, a, a); // light grain, premultiplied white
                }
            }
        }
        return img;
    }();
    return tile;
}

} // namespace assets::kit
