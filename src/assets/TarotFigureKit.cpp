/*
 * Drawing helpers for tarot-card figures, built on QPainter. Small builders return QPainterPaths:
 * rectangles, ellipses, polygons, curves, land, clouds, pillars and a figure-eight. Most drawing
 * functions build a path and pass it to shape, which fills it and then outlines it in Ink. Larger
 * pieces such as heads, robes, wings, weapons, flowers, creatures and the howling beast are
 * assembled from these helpers in back-to-front order. Functions that translate, rotate or clip
 * wrap that work in save/restore. Several others leave their last pen and brush set on the
 * painter.
 */
#include "assets/TarotFigureKit.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::art::tarot {

namespace {
constexpr double Pi = std::numbers::pi;
} // namespace

// Solid Ink pen with round caps and joins, so outline corners never show spikes. It is the outline
// pen used by shape and pentacle.
QPen inkPen(double w) {
    return QPen(Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills before stroking, so the ink line sits over the fill's edge instead of being half covered
// by it.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, double line) {
    p.fillPath(path, fill);
    p.strokePath(path, inkPen(line));
}

// Sets the painter's pen and leaves it set after returning, so later pen-based drawing inherits
// this colour and width.
void line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double w) {
    p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// The gradient runs down the y axis in painter coordinates, so callers pass the top and bottom of
// the shape being filled. Outside that range the end colours extend.
QLinearGradient gilt(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0xff, 0xf4, 0xc0));
    g.setColorAt(0.5, Gold);
    g.setColorAt(1, QColor(0xa8, 0x74, 0x18));
    return g;
}

// Horizontal gradient: lightened at left, the plain colour at 45%, darkened at right. Callers pass
// the x extent of the shape, which gives a side-lit fabric look.
QLinearGradient cloth(const QColor& c, double left, double right) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, mix(c, Qt::white, 0.3));
    g.setColorAt(0.45, c);
    g.setColorAt(1, mix(c, Qt::black, 0.3));
    return g;
}

QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// rx and ry are radii about the centre c, not a bounding box.
QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Three or more points go through smoothOpen; one or two give a straight segment from front to
// back. At least one point is required, because front() and back() on an empty vector are
// undefined.
QPainterPath curve(const std::vector<QPointF>& points) {
    if (points.size() > 2) return smoothOpen(points);
    QPainterPath path(points.front());
    path.lineTo(points.back());
    return path;
}

// Strokes the same centreline twice: first an Ink pen two units wider, then the fill pen. This
// leaves a one-unit ink border on each side. For example, w = 2.2 gives a 4.2-wide ink stroke
// under a 2.2-wide fill.
void tube(QPainter& p, const std::vector<QPointF>& points, double w, const QBrush& fill) {
    const QPainterPath c = curve(points);
    p.strokePath(c, QPen(Ink, w + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(c, QPen(fill, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void hand(QPainter& p, QPointF c, double r) {
    shape(p, ellipse(c, r, r), Skin, 0.8);
}

// The sleeve gradient spans 12 units centred on the first point's x, so shading is keyed to the
// shoulder end. The hand goes on the last point with radius 0.45·w, for example 1.8 when w = 4.
void arm(QPainter& p, const std::vector<QPointF>& points, double w, const QColor& sleeve) {
    tube(p, points, w, QBrush(cloth(sleeve, points.front().x() - 6, points.front().x() + 6)));
    hand(p, points.back(), w * 0.45);
}

// Smooths the ridge, then drops straight down at both ends to y = EH + 4 and closes. The filled
// area therefore always reaches four units past EH.
QPainterPath land(const std::vector<QPointF>& ridge) {
    QPainterPath path = smoothOpen(ridge);
    path.lineTo(ridge.back().x(), EH + 4);
    path.lineTo(ridge.front().x(), EH + 4);
    path.closeSubpath();
    return path;
}

// Same closing rule as land, but the ridge keeps straight segments, giving sharp mountain peaks.
QPainterPath peaks(std::initializer_list<QPointF> ridge) {
    QPolygonF poly(QList<QPointF>{ridge});
    poly << QPointF(poly.back().x(), EH + 4) << QPointF(poly.front().x(), EH + 4);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// Three overlapping ellipses, all sized and offset in proportion to w. Winding fill plus
// simplified() merges them into one outline, so the ink stroke does not trace the overlaps inside.
// With w = 26 the left lobe sits 7.28 left of c with radii 7.8 × 5.72.
QPainterPath cloud(QPointF c, double w) {
    QPainterPath path;
    path.addEllipse(c + QPointF(-w * 0.28, 0), w * 0.3, w * 0.22);
    path.addEllipse(c + QPointF(w * 0.05, -w * 0.1), w * 0.3, w * 0.27);
    path.addEllipse(c + QPointF(w * 0.32, w * 0.02), w * 0.24, w * 0.19);
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// The gradient spans from 0.4·w above the centre to 0.2·w below it, matching the cloud's vertical
// extent.
void drawCloud(QPainter& p, QPointF c, double w, const QColor& colour) {
    shape(p, cloud(c, w),
          vertical(c.y() - w * 0.4, c.y() + w * 0.2, colour, mix(colour, QColor(0x90, 0xa0, 0xc0), 0.4)), 0.9);
}

// Shaft plus a capital and a base block, each 2.5 wider on both sides. The shaft runs from top + 7
// to bottom − 6, exactly meeting both blocks. For top = 0 and bottom = 100: capital 0–7, shaft
// 7–94, base 94–100. Simplifying removes the internal edges.
QPainterPath pillar(double x, double top, double w, double bottom) {
    QPainterPath path;
    path.addRect(x, top + 7, w, bottom - top - 13);
    path.addRect(x - 2.5, top, w + 5, 7);
    path.addRect(x - 2.5, bottom - 6, w + 5, 6);
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// The simplified outline has no line where the blocks meet the shaft, so two faint ink lines are
// drawn there. The pen stays set afterwards.
void drawPillar(QPainter& p, double x, double top, double w, double bottom, const QColor& colour) {
    shape(p, pillar(x, top, w, bottom), cloth(colour, x - 2, x + w + 2));
    p.setPen(flatPen(withAlpha(Ink, 110), 0.7));
    p.drawLine(QPointF(x, top + 7), QPointF(x + w, top + 7));
    p.drawLine(QPointF(x, bottom - 6), QPointF(x + w, bottom - 6));
}

// Samples x = a·cos t / (1 + sin²t), y = 1.1·a·sin t·cos t / (1 + sin²t) at 73 steps. Step 72
// lands back on step 0 (t = 2π), so the figure closes without closeSubpath. t = 0 gives (c.x + a,
// c.y), and the loops cross at c when t = π/2.
QPainterPath lemniscate(QPointF c, double halfWidth) {
    QPainterPath path;
    for (int i = 0; i <= 72; ++i) {
        const double t = 2 * Pi * i / 72;
        const double d = 1 + std::sin(t) * std::sin(t);
        const QPointF pt(c.x() + halfWidth * std::cos(t) / d, c.y() + halfWidth * 1.1 * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

// A 3.8-wide Ink stroke under a 2-wide gilt stroke leaves 0.9 of ink on each side. The gilt
// gradient covers only c.y ± 6.
void drawLemniscate(QPainter& p, QPointF c, double halfWidth) {
    const QPainterPath l = lemniscate(c, halfWidth);
    p.strokePath(l, QPen(Ink, 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(l, QPen(QBrush(gilt(c.y() - 6, c.y() + 6)), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Outline starts bottom-left and climbs to half height. Each of the points segments then rises to
// full height at its midpoint and falls to 0.45·h between peaks. The final edge falls to 0.5·h so
// both sides match. For w = 12 and points = 3, peaks sit 2, 6 and 10 from the left edge. The jewel
// has a fixed radius of 1.3 at 0.3·h above the base.
void crown(QPainter& p, QPointF base, double w, double h, int points, const QColor& jewel) {
    QPainterPath c;
    const double left = base.x() - w / 2;
    c.moveTo(left, base.y());
    c.lineTo(left, base.y() - h * 0.5);
    for (int i = 0; i < points; ++i) {
        const double x0 = left + w * i / points, x1 = left + w * (i + 1) / points;
        c.lineTo((x0 + x1) / 2, base.y() - h);
        c.lineTo(x1, base.y() - h * (i + 1 < points ? 0.45 : 0.5));
    }
    c.lineTo(left + w, base.y());
    c.closeSubpath();
    shape(p, c, gilt(base.y() - h, base.y()), 0.9);
    shape(p, ellipse({base.x(), base.y() - h * 0.3}, 1.3, 1.3), jewel, 0.6);
}

// at() maps unit offsets, scaled by r, around c, so the whole head scales with r. Layers run: long
// hair behind, neck, face, beard, hair cap, then eyes and mouth on top. t slides the eyes and
// mouth sideways by look.turn × 0.28·r to suggest a turned face.
void head(QPainter& p, QPointF c, double r, const Look& look) {
    auto at = [&](double x, double y) { return c + QPointF(x * r, y * r); };
    const QBrush hair(vertical(c.y() - r, c.y() + 2 * r, mix(look.hair, Qt::white, 0.2), look.hair));
    // Long hair is drawn before the neck and face so they cover it. It hangs down to 2.4·r below
    // the centre.
    if (look.style == HairStyle::Long)
        shape(p,
              smoothClosed({at(0, -1.2), at(0.98, -0.85), at(1.18, 0.1), at(1.2, 1.3), at(1.4, 2.4), at(0.6, 2.1),
                            at(-0.6, 2.1), at(-1.4, 2.4), at(-1.2, 1.3), at(-1.18, 0.1), at(-0.98, -0.85)}),
              hair, 0.9);
    // The neck starts 0.5·r below centre and is drawn before the face, so the face ellipse hides
    // its top.
    shape(p, rect(c.x() - 0.32 * r, c.y() + 0.5 * r, 0.64 * r, 1.0 * r), Skin, 0.8);
    shape(p, ellipse(c, 0.86 * r, r), Skin, 1.0);
    const double t = look.turn * 0.28 * r;
    if (look.beard) {
        shape(p,
              smoothClosed({at(-0.84, 0.0), at(-0.78, 0.9), at(0, 2.1), at(0.78, 0.9), at(0.84, 0.0), at(0.4, 0.45),
                            at(0, 0.55), at(-0.4, 0.45)}),
              QBrush(vertical(c.y(), c.y() + 2 * r, look.beardColour, mix(look.beardColour, Ink, 0.25))), 0.9);
    }
    // The cap is an ellipse clipped by a polygon whose lower edge is the hairline. That edge sits
    // 0.25·r below centre at the sides and rises to 0.5·r above centre in the middle, so the
    // forehead stays bare.
    if (look.style != HairStyle::Bald) {
        const QPainterPath cap = ellipse(at(0, -0.1), 0.98 * r, 1.0 * r);
        const QPainterPath above = polygon({at(-2, -2), at(2, -2), at(2, 0.25), at(0.78, 0.1), at(0.45, -0.4),
                                            at(0, -0.5), at(-0.45, -0.4), at(-0.78, 0.1), at(-2, 0.25)});
        shape(p, cap.intersected(above), hair, 0.9);
    }
    // The eyes set NoPen and an Ink brush, and leave them set. Eye radius is at least 0.5: r = 5
    // gives 0.5, and r = 8 gives 0.8.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    const double eye = std::max(0.5, r * 0.1);
    p.drawEllipse(QPointF(c.x() - 0.32 * r + t, c.y() + 0.02 * r), eye, eye);
    p.drawEllipse(QPointF(c.x() + 0.32 * r + t, c.y() + 0.02 * r), eye, eye);
    line(p, QPointF(c.x() - 0.16 * r + t, c.y() + 0.55 * r), QPointF(c.x() + 0.16 * r + t, c.y() + 0.55 * r),
         QColor(0xa0, 0x3a, 0x2c), std::max(0.6, r * 0.1));
}

// Symmetric about neck.x. The neckline spans ±0.4·shoulder, and the shoulders reach ±shoulder 5
// units lower. The sides then curve out to ±hem at hemY, and the hem bows 3 units lower through
// its control point. For neck (50,40), hemY 140 and shoulder 10: h = 100, and the side controls
// sit at y = 85 and y = 110.
QPainterPath gown(QPointF neck, double shoulder, double hemY, double hem) {
    const double x = neck.x(), y = neck.y(), h = hemY - y;
    QPainterPath g;
    g.moveTo(x - shoulder * 0.4, y);
    g.quadTo(x - shoulder, y + 0.5, x - shoulder, y + 5);
    g.cubicTo(x - shoulder, y + h * 0.45, x - hem, hemY - h * 0.3, x - hem, hemY);
    g.quadTo(x, hemY + 3, x + hem, hemY);
    g.cubicTo(x + hem, hemY - h * 0.3, x + shoulder, y + h * 0.45, x + shoulder, y + 5);
    g.quadTo(x + shoulder, y + 0.5, x + shoulder * 0.4, y);
    g.closeSubpath();
    return g;
}

// Clipping to the outline keeps fold lines, which end 3 below hemY, from spilling past the curved
// hem. t spreads folds evenly over (−1, 1); count = 4 gives −0.75, −0.25, 0.25 and 0.75. Each fold
// starts 40% of the way down inside 0.45·shoulder and fans out to 0.7·hem. save/restore undoes the
// clip and pen, and count ≤ 0 draws none.
void folds(QPainter& p, const QPainterPath& outline, QPointF neck, double shoulder, double hemY, double hem,
           const QColor& c, int count) {
    p.save();
    p.setClipPath(outline, Qt::IntersectClip);
    p.setPen(flatPen(withAlpha(mix(c, Ink, 0.6), 140), 0.8));
    p.setBrush(Qt::NoBrush);
    const double h = hemY - neck.y();
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count * 2 - 1;
        QPainterPath f(QPointF(neck.x() + t * shoulder * 0.45, neck.y() + h * 0.4));
        f.quadTo(neck.x() + t * hem * 0.55, neck.y() + h * 0.75, neck.x() + t * hem * 0.7, hemY + 3);
        p.drawPath(f);
    }
    p.restore();
}

// Fills the gown, overlays its folds and returns the same outline to the caller.
QPainterPath robe(QPainter& p, QPointF neck, double shoulder, double hemY, double hem, const QColor& c, int foldCount) {
    const QPainterPath g = gown(neck, shoulder, hemY, hem);
    shape(p, g, cloth(c, neck.x() - hem, neck.x() + hem));
    folds(p, g, neck, shoulder, hemY, hem, c, foldCount);
    return g;
}

// u is the unit vector from root to tip, and n is its normal flipped to point down-screen. This
// makes feathers hang below the leading edge for both left and right wings. Root and tip must
// differ, because len is a divisor. The top edge bulges 0.16·len away from n.
void wing(QPainter& p, QPointF root, QPointF tip, double depth, const QColor& colour, int feathers) {
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    QPointF n(-u.y(), u.x());
    if (n.y() < 0) n = -n;
    // Offset of the scalloped lower edge from the root–tip line. It is 0.55·depth at the root,
    // peaks near t ≈ 0.19 at about 0.58·depth, and is zero at the tip.
    auto edge = [&](double t) { return root + d * t + n * depth * (1 - t) * (0.55 + 0.9 * t); };
    QPainterPath w(root);
    w.quadTo(root + d * 0.5 - n * len * 0.16, tip);
    // The edge walks from the tip (t = 1) back to the root. Each feather is a quadratic bump
    // pushed out by 0.22·depth, and closeSubpath then returns to the root.
    for (int i = 0; i < feathers; ++i) {
        const double t0 = 1.0 - double(i) / feathers, t1 = 1.0 - double(i + 1) / feathers;
        const QPointF a = edge(t0), b = edge(t1);
        w.quadTo((a + b) / 2 + n * depth * 0.22 + u * len * 0.04, b);
    }
    w.closeSubpath();
    shape(p, w, vertical(root.y() - len * 0.3, root.y() + depth, mix(colour, Qt::white, 0.35), colour), 0.9);
    p.setPen(flatPen(withAlpha(Ink, 120), 0.6));
    // Interior feather lines only, one between each pair of bumps, so there are feathers − 1 of
    // them. Each ends half a unit short of the lower edge.
    for (int i = 1; i < feathers; ++i) {
        const double t = double(i) / feathers;
        p.drawLine(root + d * t * 0.85 + n * depth * 0.1, edge(t) - n * 0.5);
    }
}

// Eight symmetric control points, with the waist at 45% and the hip at 78% of the height. Widths
// are absolute (woman: shoulder 5.2, waist 3.6, hip 6.2; otherwise 6.2, 4.4, 5.0), so only the
// height scales.
QPainterPath torso(double x, double top, double bottom, bool woman) {
    const double h = bottom - top;
    const double shoulder = woman ? 5.2 : 6.2, waist = woman ? 3.6 : 4.4, hip = woman ? 6.2 : 5.0;
    return smoothClosed({{x - shoulder, top},
                         {x + shoulder, top},
                         {x + waist, top + h * 0.45},
                         {x + hip, top + h * 0.78},
                         {x + hip * 0.9, bottom},
                         {x - hip * 0.9, bottom},
                         {x - hip, top + h * 0.78},
                         {x - waist, top + h * 0.45}});
}

// base is the centre of the foot and h the full height. With h = 10 the rim is 7.2 wide at the
// top, the stem narrows to ±0.6, and the foot spans ±2.8.
void chalice(QPainter& p, QPointF base, double h) {
    const double x = base.x(), y = base.y();
    QPainterPath cup(QPointF(x - h * 0.36, y - h));
    cup.lineTo(x + h * 0.36, y - h);
    cup.quadTo(x + h * 0.34, y - h * 0.45, x + h * 0.08, y - h * 0.4);
    cup.lineTo(x + h * 0.06, y - h * 0.12);
    cup.lineTo(x + h * 0.28, y);
    cup.lineTo(x - h * 0.28, y);
    cup.lineTo(x - h * 0.06, y - h * 0.12);
    cup.lineTo(x - h * 0.08, y - h * 0.4);
    cup.quadTo(x - h * 0.34, y - h * 0.45, x - h * 0.36, y - h);
    cup.closeSubpath();
    shape(p, cup, cloth(Gold, x - h * 0.4, x + h * 0.4), 0.8);
}

// The star is only stroked, not filled, so the gilt disc shows through it.
void pentacle(QPainter& p, QPointF c, double r) {
    shape(p, ellipse(c, r, r), gilt(c.y() - r, c.y() + r), 0.9);
    p.strokePath(star(c, r * 0.75, r * 0.75 * 0.382, 5), inkPen(0.6));
}

// The blade tapers from width w at the hilt to a point at the tip. Root and tip must differ, since
// len divides u. The gradient uses min/max y plus one, so it works whichever way the sword points
// and never has zero height when the blade is horizontal.
void sword(QPainter& p, QPointF hilt, QPointF tip, double w) {
    const QPointF d = tip - hilt;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    shape(p, polygon({hilt + n * w / 2, tip - u * w, tip, tip - u * w - n * 0.01, hilt - n * w / 2}),
          QBrush(vertical(std::min(hilt.y(), tip.y()), std::max(hilt.y(), tip.y()) + 1, White, Silver)), 0.7);
    // A fuller line runs from 1 past the hilt to w short of the tip. Next come a crossguard 3.2·w
    // long across the blade, a grip 2.2·w back from the hilt, and a pommel at 2.8·w.
    p.strokePath(curve({hilt + u * 1, tip - u * w}), QPen(flat(withAlpha(QColor(0x80, 0x88, 0x98), 200)), 0.6));
    tube(p, {hilt - n * w * 1.6, hilt + n * w * 1.6}, w * 0.55, Gold);
    tube(p, {hilt, hilt - u * w * 2.2}, w * 0.6, Wood);
    shape(p, ellipse(hilt - u * w * 2.8, w * 0.55, w * 0.55), Gold, 0.6);
}

void staff(QPainter& p, QPointF a, QPointF b, double w, const QBrush& fill) {
    tube(p, {a, b}, w, fill);
}

// Leaves grow at 30%, 60% and 85% along the wand. Each is rotated into the wand's direction
// (atan2, converted to degrees), then tilted +35° for the first and −35° for the two past the
// middle. The leaf ellipse is centred 2.5 along local x, so it starts at the stick.
void wand(QPainter& p, QPointF a, QPointF b) {
    staff(p, a, b, 2.2, QColor(0xb0, 0x7c, 0x40));
    const QPointF d = b - a;
    for (double t : {0.3, 0.6, 0.85}) {
        const QPointF at = a + d * t;
        p.save();
        p.translate(at);
        p.rotate(std::atan2(d.y(), d.x()) * 180 / Pi + (t > 0.5 ? -35 : 35));
        shape(p, ellipse({2.5, 0}, 2.4, 1.0), QColor(0x5a, 0xa0, 0x3a), 0.5);
        p.restore();
    }
}

// A post runs 6 down from top, and a beam of length 2·half crosses 1.5 below top. Each pan hangs
// from its hook on two strings 9 units long. The pan's bowl bottoms out at 12 below the hook,
// inside its gilt range of 9 to 13. The pivot knob is drawn last so it covers the beam.
void scales(QPainter& p, QPointF top, double half) {
    tube(p, {top, top + QPointF(0, 6)}, 1.2, Gold);
    tube(p, {top + QPointF(-half, 1.5), top + QPointF(half, 1.5)}, 1.4, Gold);
    for (int side : {-1, 1}) {
        const QPointF hook = top + QPointF(side * half, 1.5);
        p.setPen(QPen(Ink, 0.6));
        p.drawLine(hook, hook + QPointF(-4.5, 9));
        p.drawLine(hook, hook + QPointF(4.5, 9));
        QPainterPath pan(hook + QPointF(-5.5, 9));
        pan.quadTo(hook.x(), hook.y() + 15, hook.x() + 5.5, hook.y() + 9);
        pan.closeSubpath();
        shape(p, pan, gilt(hook.y() + 9, hook.y() + 13), 0.7);
    }
    shape(p, ellipse(top, 1.6, 1.6), Gold, 0.6);
}

// Leaves go first so the bloom covers their inner ends. The radial gradient's centre is offset
// up-left, giving the highlight on that side.
void rose(QPainter& p, QPointF c, double r, const QColor& colour) {
    for (int side : {-1, 1})
        shape(p, ellipse(c + QPointF(side * r * 1.1, r * 0.5), r * 0.8, r * 0.45), Leaf, 0.6);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, mix(colour, Qt::white, 0.35));
    g.setColorAt(1, mix(colour, Qt::black, 0.2));
    shape(p, ellipse(c, r, r), g, 0.7);
    QPainterPath swirl;
    swirl.moveTo(c + QPointF(-r * 0.5, 0));
    swirl.quadTo(c + QPointF(-r * 0.4, -r * 0.6), c + QPointF(r * 0.2, -r * 0.4));
    swirl.quadTo(c + QPointF(r * 0.6, 0), c + QPointF(0, r * 0.3));
    p.strokePath(swirl, QPen(flat(withAlpha(Ink, 150)), 0.6));
}

// The stem stops 2 short of the top, where three petals fan at −38°, 0° and 38°. Petal and leaf
// sizes are fixed; only the stem length follows h.
void lily(QPainter& p, QPointF base, double h) {
    const QPointF top = base - QPointF(0, h);
    line(p, base, top + QPointF(0, 2), Leaf, 1.1);
    shape(p, ellipse(base + QPointF(-2.5, -h * 0.35), 2.4, 1.0), Grass, 0.5);
    for (int k = -1; k <= 1; ++k) {
        p.save();
        p.translate(top);
        p.rotate(k * 38);
        shape(p, ellipse({0, -2.6}, 1.5, 3.0), White, 0.6);
        p.restore();
    }
}

// Twelve petals, one every 30°, centred 0.95·r out. The seed disc of radius 0.5·r is drawn last to
// cover their inner ends.
void sunflower(QPainter& p, QPointF c, double r) {
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 30);
        shape(p, ellipse({0, -r * 0.95}, r * 0.28, r * 0.55), QColor(0xf8, 0xc8, 0x20), 0.5);
        p.restore();
    }
    shape(p, ellipse(c, r * 0.5, r * 0.5), QColor(0x6a, 0x3a, 0x12), 0.6);
}

// Every dot's alpha, radius and position are drawn from an Rng seeded with seed. Alpha lies
// between alpha/3 and alpha, and radius between 0.4 and 1.1. Sets NoPen and leaves the last brush
// set.
void sparkle(QPainter& p, std::uint32_t seed, int count, const QRectF& area, int alpha) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(flat(QColor(255, 255, 240, int(rng.range(alpha / 3.0, alpha)))));
        const double r = rng.range(0.4, 1.1);
        p.drawEllipse(QPointF(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom())), r, r);
    }
}

void starOfEight(QPainter& p, QPointF c, double r, const QColor& colour) {
    // Outline width scales with r but is at least 0.5; for example, r = 10 gives 0.8.
    shape(p, star(c, r, r * 0.42, 8), QBrush(colour), std::max(0.5, r * 0.08));
}

// The mane alternates 22 points between r and 0.82·r, forming 11 tufts, with height stretched by
// 1.05. The gradient keeps its first colour flat inside 0.4·r.
void lionHead(QPainter& p, QPointF c, double r) {
    std::vector<QPointF> mane;
    for (int i = 0; i < 22; ++i) {
        const double a = 2 * Pi * i / 22;
        const double rr = r * (i % 2 ? 0.82 : 1.0);
        mane.emplace_back(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a) * 1.05);
    }
    QRadialGradient g(c, r);
    g.setColorAt(0.4, QColor(0xe0, 0x8a, 0x2a));
    g.setColorAt(1, QColor(0xa0, 0x52, 0x14));
    shape(p, smoothClosed(mane), g, 0.9);
    for (int side : {-1, 1})
        shape(p, ellipse(c + QPointF(side * r * 0.38, -r * 0.48), r * 0.16, r * 0.16), QColor(0xe8, 0xb8, 0x60), 0.6);
    shape(p,
          smoothClosed({c + QPointF(0, -r * 0.55), c + QPointF(r * 0.45, -r * 0.3), c + QPointF(r * 0.42, r * 0.3),
                        c + QPointF(0, r * 0.62), c + QPointF(-r * 0.42, r * 0.3), c + QPointF(-r * 0.45, -r * 0.3)}),
          QColor(0xf0, 0xc0, 0x6a), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (int side : {-1, 1})
        p.drawEllipse(c + QPointF(side * r * 0.2, -r * 0.14), r * 0.07 + 0.3, r * 0.07 + 0.3);
    p.fillPath(polygon({c + QPointF(-r * 0.13, r * 0.12), c + QPointF(r * 0.13, r * 0.12), c + QPointF(0, r * 0.26)}),
               QColor(0x5a, 0x2a, 0x1a));
    for (int side : {-1, 1})
        shape(p, ellipse(c + QPointF(side * r * 0.11, r * 0.36), r * 0.12, r * 0.1), QColor(0xfa, 0xe4, 0xc0), 0.5);
}

// Every kind sits on the same cloud 8 below c and gets the same book 10 below c. All sizes are
// fixed, not scaled. A kind with no case draws only the cloud and the book.
void creature(QPainter& p, QPointF c, Creature kind) {
    drawCloud(p, c + QPointF(0, 8), 26);
    switch (kind) {
    case Creature::Angel:
        wing(p, c + QPointF(-3, 2), c + QPointF(-13, -6), 6, White, 3);
        wing(p, c + QPointF(3, 2), c + QPointF(13, -6), 6, White, 3);
        head(p, c, 5, {Blond, HairStyle::Long});
        break;
    case Creature::Eagle: {
        QPainterPath h = smoothClosed({c + QPointF(-5, 6), c + QPointF(-6, -2), c + QPointF(-1, -6), c + QPointF(5, -4),
                                       c + QPointF(6, 2), c + QPointF(3, 7)});
        shape(p, h, vertical(c.y() - 6, c.y() + 7, QColor(0xa8, 0x7a, 0x4a), QColor(0x6a, 0x44, 0x22)), 0.9);
        QPainterPath beak(c + QPointF(4, -3));
        beak.quadTo(c + QPointF(11, -3), c + QPointF(10, 3));
        beak.quadTo(c + QPointF(8, 1), c + QPointF(5, 1));
        beak.closeSubpath();
        shape(p, beak, QColor(0xf2, 0xc0, 0x38), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(c + QPointF(2, -2), 0.9, 0.9);
        break;
    }
    case Creature::Bull: {
        for (int side : {-1, 1}) {
            QPainterPath horn(c + QPointF(side * 4, -4));
            horn.quadTo(c + QPointF(side * 11, -5), c + QPointF(side * 9, -11));
            horn.quadTo(c + QPointF(side * 8, -7), c + QPointF(side * 3, -6.5));
            horn.closeSubpath();
            shape(p, horn, QColor(0xf4, 0xec, 0xd8), 0.7);
            shape(p, ellipse(c + QPointF(side * 7, -1), 3, 1.6), QColor(0x8a, 0x5a, 0x34), 0.7);
        }
        shape(p,
              smoothClosed({c + QPointF(-5, -6), c + QPointF(5, -6), c + QPointF(4.5, 3), c + QPointF(0, 6.5),
                            c + QPointF(-4.5, 3)}),
              QColor(0x9a, 0x64, 0x38), 0.9);
        shape(p, ellipse(c + QPointF(0, 4.5), 3.6, 2.6), QColor(0xe0, 0xb0, 0x90), 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        for (int side : {-1, 1}) {
            p.drawEllipse(c + QPointF(side * 2.4, -1.5), 0.8, 0.8);
            p.drawEllipse(c + QPointF(side * 1.3, 4.6), 0.5, 0.6);
        }
        break;
    }
    case Creature::Lion:
        lionHead(p, c, 8);
        break;
    }
    // The open book each one reads.
    const QPointF b = c + QPointF(0, 10);
    shape(p,
          polygon({b + QPointF(-7, -1), b + QPointF(0, 1), b + QPointF(7, -1), b + QPointF(7, 3), b + QPointF(0, 5),
                   b + QPointF(-7, 3)}),
          White, 0.7);
    line(p, b + QPointF(0, 1), b + QPointF(0, 5), Ink, 0.6);
}

// Coordinates are written for a right-facing beast with the seat at the origin. Mirroring via
// scale(−1, 1) handles the left-facing case, and save/restore undoes both the translate and the
// mirror. The fur gradient spans local y from −26 to 4.
void howler(QPainter& p, QPointF seat, bool facingRight, const QColor& coat, bool pointedEars) {
    p.save();
    p.translate(seat);
    if (!facingRight) p.scale(-1, 1);
    const QBrush fur(vertical(-26, 4, mix(coat, Qt::white, 0.25), mix(coat, Qt::black, 0.15)));
    // Hind leg and tail behind, then the body rising to the chest and the raised head.
    QPainterPath tail(QPointF(-6, 2));
    tail.quadTo(-14, 2, -15, -6);
    tail.quadTo(-11, -1, -5, -2);
    tail.closeSubpath();
    shape(p, tail, fur, 0.8);
    const QPainterPath body = smoothClosed({{-7, 3}, {-8, -5}, {-2, -13}, {4, -20}, {9, -19}, {10, -10}, {9, 3}});
    shape(p, body, fur, 0.9);
    tube(p, {{6, -8}, {7, 3}}, 2.6, fur);
    tube(p, {{9, -9}, {10.5, 3}}, 2.6, fur);
    const QPainterPath thigh = ellipse({-3, -2}, 5.5, 5);
    shape(p, thigh, fur, 0.8);
    // The head thrown back, muzzle to the sky.
    const QPainterPath skull =
        smoothClosed({{3, -20}, {5, -26}, {10, -31}, {14, -34}, {15, -31}, {12, -25}, {10, -19}});
    shape(p, skull, fur, 0.9);
    // Pointed ears are a fur-coloured triangle; otherwise a darker, rounded, drooping ear is
    // drawn.
    if (pointedEars)
        shape(p, polygon({{4, -25}, {1, -31}, {7, -27}}), fur, 0.7);
    else
        shape(p, smoothClosed({{5, -26}, {1, -25}, {0, -20}, {3, -22}}), QBrush(mix(coat, Qt::black, 0.35)), 0.7);
    // Eye, nose tip and a short mouth line are drawn over the head.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(8.5, -27), 0.8, 0.8);
    p.drawEllipse(QPointF(14.6, -33.2), 0.9, 0.9);
    line(p, {12.5, -27.5}, {14.8, -30.5}, Ink, 0.6);
    p.restore();
}

} // namespace assets::art::tarot
