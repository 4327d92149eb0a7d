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

// The tarot cards: a dark frame, the numeral at the head, a picture window with the card's
// emblem and a name plate at the foot. Emblems are drawn in a box of EW x EH with one ink line
// round every shape, like a coloured woodcut.
namespace assets::art {
namespace {

using namespace kit;

constexpr double EW = 118, EH = 160;
constexpr double Pi = std::numbers::pi;

struct CardInfo {
    const char16_t* name;
    const char16_t* numeral;
    QColor skyTop, skyBottom;
};

const std::array<CardInfo, 17> Cards = {{
    {u"Chariot", u"VII", QColor(0x5c, 0x9c, 0xe0), QColor(0xf4, 0xe4, 0xb8)},
    {u"Devil", u"XV", QColor(0x12, 0x04, 0x06), QColor(0x7a, 0x14, 0x0a)},
    {u"Emperor", u"IV", QColor(0xe8, 0x6a, 0x30), QColor(0xff, 0xd8, 0x8a)},
    {u"Empress", u"III", QColor(0x9c, 0xcc, 0x6a), QColor(0xff, 0xf0, 0xb4)},
    {u"Hanged Man", u"XII", QColor(0x9c, 0xb4, 0xd0), QColor(0xe4, 0xec, 0xf0)},
    {u"Hierophant", u"V", QColor(0x7a, 0x6c, 0x96), QColor(0xcc, 0xc0, 0xd8)},
    {u"High Priestess", u"II", QColor(0x0c, 0x1a, 0x48), QColor(0x34, 0x58, 0x96)},
    {u"Justice", u"VIII", QColor(0x4e, 0x30, 0x70), QColor(0xc8, 0xa4, 0xd8)},
    {u"Lovers", u"VI", QColor(0xff, 0xc8, 0x80), QColor(0xf8, 0xa8, 0xb0)},
    {u"Magician", u"I", QColor(0xff, 0xe4, 0x8c), QColor(0xf0, 0xb0, 0x3c)},
    {u"Moon", u"XVIII", QColor(0x08, 0x12, 0x3c), QColor(0x2c, 0x4c, 0x86)},
    {u"Star", u"XVII", QColor(0x0a, 0x16, 0x4a), QColor(0x44, 0x30, 0x84)},
    {u"Strength", u"XI", QColor(0xfa, 0xea, 0xa0), QColor(0xb0, 0xcc, 0x6c)},
    {u"Sun", u"XIX", QColor(0x4a, 0xa4, 0xf0), QColor(0xd0, 0xec, 0xff)},
    {u"Tower", u"XVI", QColor(0x14, 0x14, 0x24), QColor(0x58, 0x54, 0x70)},
    {u"Wheel Of Fortune", u"X", QColor(0x3c, 0x7c, 0xcc), QColor(0xb8, 0xdc, 0xf8)},
    {u"World", u"XXI", QColor(0x8c, 0xa8, 0xec), QColor(0xec, 0xea, 0xff)},
}};

const QColor Ink(0x2a, 0x1a, 0x0e);
const QColor Gold(0xf0, 0xc0, 0x48);
const QColor Silver(0xd8, 0xdc, 0xe4);

QPen inkPen(double w = 1.2) {
    return QPen(Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills a shape and draws its ink line.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, double line = 1.2) {
    p.fillPath(path, fill);
    p.strokePath(path, inkPen(line));
}

QLinearGradient vertical(double top, double bottom, const QColor& a, const QColor& b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient gilt(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0xff, 0xf4, 0xc0));
    g.setColorAt(0.5, Gold);
    g.setColorAt(1, QColor(0xa8, 0x74, 0x18));
    return g;
}

QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}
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

QPainterPath heart(QPointF c, double size) {
    const double s = size / 2;
    QPainterPath path;
    path.moveTo(c.x(), c.y() + s * 0.95);
    path.cubicTo(c.x() - s * 1.3, c.y() + s * 0.1, c.x() - s * 0.9, c.y() - s * 1.05, c.x(), c.y() - s * 0.45);
    path.cubicTo(c.x() + s * 0.9, c.y() - s * 1.05, c.x() + s * 1.3, c.y() + s * 0.1, c.x(), c.y() + s * 0.95);
    path.closeSubpath();
    return path;
}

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

void drawLemniscate(QPainter& p, QPointF c, double halfWidth) {
    const QPainterPath l = lemniscate(c, halfWidth);
    p.strokePath(l, QPen(Ink, 5.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(l, QPen(QBrush(gilt(c.y() - 8, c.y() + 8)), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void sparkleStars(QPainter& p, std::uint32_t seed, int count, const QRectF& area, int alpha = 200) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(flat(QColor(255, 255, 255, int(rng.range(alpha / 3.0, alpha)))));
        const double r = rng.range(0.4, 1.2);
        p.drawEllipse(QPointF(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom())), r, r);
    }
}

QPainterPath crown(QPointF base, double w, double h, int points) {
    QPainterPath path;
    const double left = base.x() - w / 2;
    path.moveTo(left, base.y());
    path.lineTo(left, base.y() - h * 0.55);
    for (int i = 0; i < points; ++i) {
        const double x0 = left + w * i / points, x1 = left + w * (i + 1) / points;
        path.lineTo((x0 + x1) / 2, base.y() - h);
        path.lineTo(x1, base.y() - h * (i + 1 < points ? 0.45 : 0.55));
    }
    path.lineTo(left + w, base.y());
    path.closeSubpath();
    return path;
}

void drawCrown(QPainter& p, QPointF base, double w, double h, int points) {
    const QPainterPath c = crown(base, w, h, points);
    shape(p, c, gilt(base.y() - h, base.y()));
    shape(p, rect(base.x() - w / 2, base.y() - h * 0.22, w, h * 0.22), QColor(0xc8, 0x90, 0x28));
    for (int i = 0; i < points; ++i) {
        const double x = base.x() - w / 2 + w * (i + 0.5) / points;
        shape(p, ellipse({x, base.y() - h - 2.2}, 2.6, 2.6), QColor(0xff, 0xf0, 0xb0), 0.9);
        shape(p, ellipse({x, base.y() - h * 0.11}, 2.2, 2.2),
              i % 2 ? QColor(0x2a, 0x6a, 0xd0) : QColor(0xd0, 0x20, 0x30), 0.8);
    }
}

QPainterPath cloud(QPointF c, double w) {
    QPainterPath path;
    path.addEllipse(c + QPointF(-w * 0.28, 0), w * 0.3, w * 0.22);
    path.addEllipse(c + QPointF(w * 0.05, -w * 0.1), w * 0.3, w * 0.27);
    path.addEllipse(c + QPointF(w * 0.32, w * 0.02), w * 0.24, w * 0.19);
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

QPainterPath pillar(double x, double top, double w, double bottom) {
    QPainterPath path;
    path.addRect(x, top + 8, w, bottom - top - 8);
    path.addRect(x - 3, top, w + 6, 8);
    path.addRect(x - 3, bottom - 6, w + 6, 6);
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// ---- the emblems -------------------------------------------------------------------------

void chariot(QPainter& p) {
    p.fillRect(QRectF(0, 128, EW, EH - 128), vertical(128, EH, QColor(0xc8, 0xb0, 0x78), QColor(0x8c, 0x74, 0x44)));
    // Canopy of stars on four posts.
    for (double x : {30.0, 88.0})
        shape(p, rect(x - 2, 48, 4, 46), gilt(48, 94), 1);
    QPainterPath canopy;
    canopy.moveTo(20, 52);
    canopy.quadTo(59, 26, 98, 52);
    canopy.lineTo(98, 58);
    canopy.quadTo(59, 36, 20, 58);
    canopy.closeSubpath();
    shape(p, canopy, QColor(0x1c, 0x2c, 0x6c));
    for (int i = 0; i < 5; ++i) {
        const double x = 30 + 14.5 * i;
        const double y = 50 - 9 * std::sin(Pi * (x - 20) / 78);
        p.fillPath(star({x, y}, 3, 1.3, 5), Gold);
    }
    // The charioteer, crowned with a star.
    shape(p, ellipse({59, 62}, 6.5, 7), QColor(0xf2, 0xcc, 0xa4));
    p.fillPath(star({59, 52}, 4.5, 1.8, 8), Gold);
    shape(p, polygon({{48, 92}, {50, 72}, {68, 72}, {70, 92}}), vertical(72, 92, Silver, QColor(0x80, 0x88, 0x98)));
    // The car with its winged sign.
    const QPainterPath car = polygon({{24, 90}, {94, 90}, {88, 126}, {30, 126}});
    shape(p, car, vertical(90, 126, QColor(0x4a, 0x6c, 0xc8), QColor(0x1c, 0x2c, 0x70)));
    p.strokePath(polygon({{28, 94}, {90, 94}, {85, 122}, {33, 122}}), QPen(Gold, 1.4));
    QPainterPath wings;
    wings.moveTo(59, 108);
    wings.cubicTo(50, 98, 40, 100, 36, 104);
    wings.cubicTo(44, 106, 50, 110, 59, 112);
    wings.cubicTo(68, 110, 74, 106, 82, 104);
    wings.cubicTo(78, 100, 68, 98, 59, 108);
    shape(p, wings, Gold, 0.9);
    shape(p, ellipse({59, 108}, 4, 4), QColor(0xd0, 0x30, 0x30), 0.9);
    // Wheels.
    for (double x : {32.0, 86.0}) {
        shape(p, ellipse({x, 130}, 14, 14), QColor(0x6a, 0x42, 0x1a), 1.2);
        p.fillPath(ellipse({x, 130}, 10.5, 10.5), QColor(0x3a, 0x26, 0x10));
        for (int k = 0; k < 8; ++k) {
            const double a = k * Pi / 4;
            p.setPen(QPen(Gold, 1.6));
            p.drawLine(QPointF(x, 130), QPointF(x + 10.5 * std::cos(a), 130 + 10.5 * std::sin(a)));
        }
        shape(p, ellipse({x, 130}, 3, 3), Gold, 0.9);
    }
}

void devil(QPainter& p) {
    QRadialGradient fire(QPointF(59, 160), 90);
    fire.setColorAt(0, QColor(0xff, 0x70, 0x10, 150));
    fire.setColorAt(1, QColor(0xff, 0x40, 0x00, 0));
    fillArea(p, QRectF(0, 0, EW, EH), fire);
    // Bat wings.
    QPainterPath wings;
    wings.moveTo(59, 60);
    wings.cubicTo(40, 40, 18, 28, 4, 36);
    wings.lineTo(12, 52);
    wings.quadTo(18, 56, 16, 66);
    wings.quadTo(24, 64, 28, 74);
    wings.quadTo(38, 70, 44, 80);
    wings.lineTo(59, 78);
    wings.lineTo(74, 80);
    wings.quadTo(80, 70, 90, 74);
    wings.quadTo(94, 64, 102, 66);
    wings.quadTo(100, 56, 106, 52);
    wings.lineTo(114, 36);
    wings.cubicTo(100, 28, 78, 40, 59, 60);
    shape(p, wings, vertical(30, 80, QColor(0x4a, 0x10, 0x1a), QColor(0x20, 0x04, 0x0a)));
    p.setPen(QPen(QColor(0x80, 0x2a, 0x30), 0.8));
    for (const QPointF& end :
         {QPointF(16, 66), QPointF(28, 74), QPointF(44, 80), QPointF(102, 66), QPointF(90, 74), QPointF(74, 80)})
        p.drawLine(QPointF(end.x() < 59 ? 50 : 68, 60), end);
    // Horns.
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(59 + side * 8, 50);
        horn.cubicTo(59 + side * 16, 40, 59 + side * 28, 34, 59 + side * 26, 18);
        horn.cubicTo(59 + side * 24, 30, 59 + side * 18, 38, 59 + side * 12, 56);
        horn.closeSubpath();
        shape(p, horn, vertical(18, 56, QColor(0xf4, 0xea, 0xd0), QColor(0x9a, 0x8a, 0x6a)));
    }
    // The head.
    QPainterPath head;
    head.moveTo(59, 88);
    head.cubicTo(46, 86, 42, 70, 43, 60);
    head.cubicTo(44, 48, 52, 44, 59, 44);
    head.cubicTo(66, 44, 74, 48, 75, 60);
    head.cubicTo(76, 70, 72, 86, 59, 88);
    QRadialGradient skin(QPointF(55, 56), 30);
    skin.setColorAt(0, QColor(0xe0, 0x50, 0x30));
    skin.setColorAt(1, QColor(0x80, 0x14, 0x0c));
    shape(p, head, skin);
    for (int side : {-1, 1}) {
        const QPainterPath eye = polygon({{59 + side * 3.0, 61}, {59 + side * 11.0, 57}, {59 + side * 9.0, 63}});
        glow(p, eye, QColor(0xff, 0xe0, 0x40, 160), 3, 3);
        shape(p, eye, QColor(0xff, 0xf0, 0x60), 0.8);
    }
    QPainterPath mouth;
    mouth.moveTo(52, 73);
    mouth.quadTo(59, 78, 66, 73);
    p.strokePath(mouth, inkPen(1.6));
    shape(p, polygon({{55, 82}, {63, 82}, {59, 95}}), QColor(0x3a, 0x0a, 0x06), 0.9); // the beard
    // An inverted pentagram between the horns.
    p.strokePath(star({59, 30}, 8, 8 * 0.382, 5, 90), QPen(Gold, 1.3));
    // The block and its chains.
    shape(p, rect(36, 110, 46, 26), vertical(110, 136, QColor(0x5a, 0x50, 0x58), QColor(0x24, 0x20, 0x26)));
    p.strokePath(ellipse({59, 124}, 5, 5), QPen(Silver, 2));
    for (int side : {-1, 1}) {
        for (int k = 0; k < 6; ++k) {
            const double t = (k + 0.5) / 6;
            const QPointF at(59 + side * (8 + 44 * t), 128 + 30 * t * t);
            p.save();
            p.translate(at);
            p.rotate(side * (20 + 30 * t) + (k % 2 ? 90 : 0));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Ink, 3));
            p.drawEllipse(QPointF(0, 0), 4.5, 2.6);
            p.setPen(QPen(Silver, 1.6));
            p.drawEllipse(QPointF(0, 0), 4.5, 2.6);
            p.restore();
        }
    }
}

void emperor(QPainter& p) {
    // Mountains behind the throne.
    shape(p, polygon({{0, 118}, {22, 86}, {38, 104}, {62, 74}, {86, 100}, {102, 82}, {118, 104}, {118, EH}, {0, EH}}),
          vertical(74, EH, QColor(0xa0, 0x6a, 0x50), QColor(0x5a, 0x34, 0x24)));
    // The stone throne with ram's horns.
    QPainterPath throne;
    throne.addRoundedRect(22, 62, 74, 98, 8, 8);
    shape(p, throne, vertical(62, EH, QColor(0xc8, 0xc0, 0xb4), QColor(0x70, 0x68, 0x60)));
    for (int side : {-1, 1}) {
        const QPointF c(59 + side * 34, 66);
        QPainterPath spiral;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            const double a = side * (Pi * 3.2 * t) + (side < 0 ? 0 : Pi);
            const double r = 9 * (1 - 0.8 * t);
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        shape(p, ellipse(c, 9.5, 9.5), QColor(0xe8, 0xe0, 0xd0));
        p.strokePath(spiral, inkPen(1.6));
    }
    drawCrown(p, {59, 64}, 50, 34, 5);
    // The ankh sceptre and the orb.
    shape(p, rect(33, 96, 5, 54), gilt(96, 150), 1);
    QPainterPath loop;
    loop.addEllipse(QPointF(35.5, 88), 6, 8);
    loop.addEllipse(QPointF(35.5, 88), 3, 5);
    loop.setFillRule(Qt::OddEvenFill);
    shape(p, loop, Gold, 1);
    shape(p, rect(26, 96, 19, 4), Gold, 1);
    shape(p, ellipse({84, 122}, 11, 11), gilt(111, 133));
    p.strokePath(ellipse({84, 122}, 11, 4), inkPen(0.8));
    shape(p, rect(82.5, 103, 3, 9), Gold, 0.8);
    shape(p, rect(79, 105, 10, 3), Gold, 0.8);
}

QPainterPath venusSymbol(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    path.moveTo(c.x(), c.y() + r);
    path.lineTo(c.x(), c.y() + r * 2.2);
    path.moveTo(c.x() - r * 0.65, c.y() + r * 1.6);
    path.lineTo(c.x() + r * 0.65, c.y() + r * 1.6);
    return path;
}

void wheatEar(QPainter& p, QPointF base, double height, double lean) {
    const QPointF top(base.x() + lean, base.y() - height);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x1a), 1.3));
    p.drawLine(base, top);
    for (int k = 0; k < 5; ++k) {
        const double t = 0.55 + 0.09 * k;
        const QPointF at = base + (top - base) * t;
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(side * 30 + lean);
            shape(p, ellipse({side * 2.6, -2.0}, 2.0, 3.6), QColor(0xf0, 0xc8, 0x50), 0.6);
            p.restore();
        }
    }
}

void empress(QPainter& p) {
    shape(p, polygon({{0, 128}, {30, 118}, {70, 124}, {118, 114}, {118, EH}, {0, EH}}),
          vertical(114, EH, QColor(0x7a, 0xa8, 0x3a), QColor(0x3a, 0x6a, 0x1c)));
    for (int i = 0; i < 9; ++i)
        wheatEar(p, {8.0 + i * 12.8, 158}, 30 + (i % 3) * 5, (i % 2 ? 3 : -3));
    // The crown of twelve stars.
    for (int i = 0; i < 12; ++i) {
        const double a = Pi * (1.08 + 0.84 * i / 11.0);
        const QPointF at(59 + 46 * std::cos(a), 80 + 50 * std::sin(a));
        shape(p, star(at, 4.6, 2, 6), gilt(at.y() - 5, at.y() + 5), 0.7);
    }
    // The heart-shaped shield with the sign of Venus.
    const QPainterPath shield = heart({59, 84}, 62);
    softShadow(p, shield, {1, 2}, 4, 90);
    QRadialGradient copper(QPointF(50, 70), 50);
    copper.setColorAt(0, QColor(0xf8, 0xb0, 0x90));
    copper.setColorAt(1, QColor(0xa0, 0x38, 0x30));
    shape(p, shield, copper, 1.4);
    p.strokePath(heart({59, 85}, 52), QPen(Gold, 1.4));
    const QPainterPath venus = venusSymbol({59, 72}, 8);
    p.strokePath(venus, QPen(Ink, 5.4, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(venus, QPen(QBrush(gilt(62, 100)), 3.4, Qt::SolidLine, Qt::RoundCap));
}

void hangedMan(QPainter& p) {
    shape(p, polygon({{0, 146}, {40, 140}, {80, 144}, {118, 138}, {118, EH}, {0, EH}}),
          vertical(138, EH, QColor(0x7a, 0x9a, 0x50), QColor(0x4a, 0x6a, 0x2a)));
    // The living gallows: two trunks and a beam, sprouting leaves.
    const QColor wood(0x8a, 0x5a, 0x2a);
    shape(p, rect(10, 14, 9, 136), vertical(14, 150, wood, QColor(0x5a, 0x38, 0x18)));
    shape(p, rect(99, 14, 9, 136), vertical(14, 150, wood, QColor(0x5a, 0x38, 0x18)));
    shape(p, rect(6, 10, 106, 10), vertical(10, 20, QColor(0xa8, 0x74, 0x3a), wood));
    for (const QPointF& leaf :
         {QPointF(14, 44), QPointF(104, 60), QPointF(14, 96), QPointF(104, 112), QPointF(30, 8), QPointF(86, 8)}) {
        p.save();
        p.translate(leaf);
        p.rotate(leaf.x() < 59 ? -40 : 40);
        shape(p, ellipse({leaf.x() < 59 ? -5.0 : 5.0, 0}, 6, 3), QColor(0x4a, 0x9a, 0x3a), 0.8);
        p.restore();
    }
    // The rope, then the man hanging head down from one foot, the other leg crossed behind.
    p.setPen(QPen(QColor(0xc8, 0xa8, 0x6a), 2.2));
    p.drawLine(QPointF(59, 20), QPointF(59, 36));
    QPainterPath bent;
    bent.moveTo(59, 84);
    bent.lineTo(41, 64);
    bent.lineTo(57, 50);
    p.strokePath(bent, QPen(Ink, 10.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(bent, QPen(QColor(0xc0, 0x30, 0x30), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    shape(p, rect(54.5, 36, 9, 50), QColor(0xc0, 0x30, 0x30));
    shape(p, ellipse({59, 36}, 5.5, 3.5), QColor(0x6a, 0x42, 0x1a), 0.9);
    // Arms folded behind the back.
    shape(p, polygon({{48, 90}, {42, 108}, {50, 118}}), QColor(0x30, 0x50, 0xa8), 1);
    shape(p, polygon({{70, 90}, {76, 108}, {68, 118}}), QColor(0x30, 0x50, 0xa8), 1);
    QPainterPath tunic;
    tunic.moveTo(47, 84);
    tunic.lineTo(71, 84);
    tunic.lineTo(69, 120);
    tunic.lineTo(49, 120);
    tunic.closeSubpath();
    shape(p, tunic, vertical(84, 120, QColor(0x4a, 0x70, 0xd0), QColor(0x24, 0x3c, 0x8a)));
    shape(p, rect(47.5, 88, 23, 4), Gold, 0.8);
    // The halo round his head.
    QRadialGradient halo(QPointF(59, 131), 20);
    halo.setColorAt(0, QColor(0xff, 0xf0, 0x80, 240));
    halo.setColorAt(0.6, QColor(0xff, 0xd0, 0x40, 160));
    halo.setColorAt(1, QColor(0xff, 0xd0, 0x40, 0));
    fillArea(p, QRectF(34, 106, 50, 50), halo);
    shape(p, ellipse({59, 130}, 8, 9), QColor(0xf2, 0xcc, 0xa4));
    QPainterPath hair; // hanging down from the head, since he is upside down
    hair.moveTo(50.5, 133);
    hair.quadTo(59, 137, 67.5, 133);
    hair.quadTo(66, 143, 59, 144);
    hair.quadTo(52, 143, 50.5, 133);
    shape(p, hair, QColor(0x8a, 0x5a, 0x2a), 0.9);
}

void key(QPainter& p, QPointF bow, double angleDeg, const QColor& metal) {
    p.save();
    p.translate(bow);
    p.rotate(angleDeg);
    QPainterPath k;
    k.addEllipse(QPointF(0, 0), 8, 8);
    k.addRect(-2.2, 6, 4.4, 48);
    k.addRect(2, 44, 8, 4);
    k.addRect(2, 50, 6, 4);
    k.setFillRule(Qt::WindingFill);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 3.5, 3.5);
    shape(p, k.simplified().subtracted(hole), vertical(-8, 54, metal.lighter(130), metal.darker(150)), 1.1);
    p.restore();
}

void hierophant(QPainter& p) {
    // A red hanging between two grey pillars.
    shape(p, rect(24, 10, 70, 150), vertical(10, 160, QColor(0xb8, 0x28, 0x28), QColor(0x60, 0x10, 0x14)), 1);
    p.setPen(QPen(flat(QColor(0x50, 0x08, 0x0a, 140)), 1));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(24 + i * 11.7, 12), QPointF(24 + i * 11.7, 158));
    for (double x : {8.0, 96.0})
        shape(p, pillar(x, 8, 14, EH), vertical(8, EH, QColor(0xd8, 0xd4, 0xcc), QColor(0x80, 0x7c, 0x78)));
    // The triple cross.
    shape(p, rect(56.5, 22, 5, 108), gilt(22, 130), 1);
    for (int i = 0; i < 3; ++i)
        shape(p, rect(59 - (7 + 5 * i), 30 + 10 * i, 2 * (7 + 5 * i), 4.5), Gold, 1);
    // The crossed keys.
    key(p, {32, 148}, -145, QColor(0xe0, 0xb0, 0x40));
    key(p, {86, 148}, 145, QColor(0xb8, 0xbc, 0xc8));
}

void highPriestess(QPainter& p) {
    sparkleStars(p, 61, 20, QRectF(0, 0, EW, 40));
    // The veil of pomegranates.
    shape(p, rect(28, 34, 62, 126), vertical(34, 160, QColor(0x7a, 0x2e, 0x6a), QColor(0x40, 0x14, 0x3a)), 1);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            const QPointF at(38 + c * 21 + (r % 2 ? 10 : 0), 46 + r * 24);
            if (at.x() > 86) continue;
            shape(p, ellipse(at, 4.2, 4.6), QColor(0xe0, 0x30, 0x40), 0.7);
            p.fillPath(polygon({{at.x() - 1.8, at.y() - 4.2}, {at.x(), at.y() - 7}, {at.x() + 1.8, at.y() - 4.2}}),
                       QColor(0x4a, 0x8a, 0x30));
        }
    // The dark pillar and the light one.
    shape(p, pillar(6, 28, 18, EH), vertical(28, EH, QColor(0x3a, 0x3a, 0x40), QColor(0x0a, 0x0a, 0x0e)));
    shape(p, pillar(94, 28, 18, EH), vertical(28, EH, QColor(0xff, 0xff, 0xf8), QColor(0xb8, 0xb4, 0xa8)));
    const QFont letter = font(QStringLiteral("DejaVu Serif"), 14, QFont::Bold);
    p.fillPath(textPath(QStringLiteral("B"), letter, {15, 60}), QColor(0xf4, 0xf0, 0xe4));
    p.fillPath(textPath(QStringLiteral("J"), letter, {103, 60}), QColor(0x1a, 0x1a, 0x20));
    // The crown of the three moons.
    shape(p, ellipse({59, 20}, 7, 7), QColor(0xf4, 0xf4, 0xff));
    for (int side : {-1, 1}) {
        QPainterPath crescent = ellipse({59 + side * 14.0, 20}, 6, 6).subtracted(ellipse({59 + side * 10.5, 20}, 5, 5));
        shape(p, crescent, QColor(0xf4, 0xf4, 0xff), 0.9);
    }
    // The scroll of hidden law.
    QPainterPath scroll;
    scroll.addRoundedRect(44, 76, 30, 40, 3, 3);
    shape(p, scroll, vertical(76, 116, QColor(0xfc, 0xf4, 0xdc), QColor(0xd8, 0xc8, 0x9c)));
    shape(p, ellipse({59, 76}, 16, 3.5), QColor(0xe8, 0xdc, 0xb8), 1);
    shape(p, ellipse({59, 116}, 16, 3.5), QColor(0xe8, 0xdc, 0xb8), 1);
    p.setPen(QPen(QColor(0x6a, 0x50, 0x30), 1));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(49, 86 + i * 5.6), QPointF(i % 2 ? 64 : 69, 86 + i * 5.6));
    // The crescent at her feet.
    const QPainterPath moon = ellipse({59, 142}, 22, 11).subtracted(ellipse({59, 136}, 20, 9));
    glow(p, moon, QColor(0xc8, 0xe0, 0xff, 150), 4, 3);
    shape(p, moon, QColor(0xf0, 0xf4, 0xff));
}

void justice(QPainter& p) {
    for (double x : {6.0, 98.0})
        shape(p, pillar(x, 20, 14, EH), vertical(20, EH, QColor(0xb8, 0xa8, 0xc8), QColor(0x6a, 0x5c, 0x7a)));
    // The upright sword.
    shape(p, polygon({{59, 12}, {63.5, 22}, {63.5, 110}, {54.5, 110}, {54.5, 22}}),
          vertical(12, 110, QColor(0xff, 0xff, 0xff), QColor(0x98, 0xa0, 0xb0)));
    p.setPen(QPen(QColor(0x80, 0x88, 0x98), 0.8));
    p.drawLine(QPointF(59, 22), QPointF(59, 108));
    shape(p, rect(42, 110, 34, 5), Gold, 1);
    shape(p, rect(56, 115, 6, 20), QColor(0x6a, 0x2a, 0x1a), 1);
    shape(p, ellipse({59, 138}, 5, 5), gilt(133, 143), 1);
    // The balance.
    shape(p, rect(16, 48, 86, 4.5), gilt(48, 53), 1);
    shape(p, ellipse({59, 50}, 4, 4), Gold, 1);
    for (int side : {-1, 1}) {
        const double x = 59 + side * 38;
        p.setPen(QPen(Ink, 0.9));
        p.drawLine(QPointF(x, 52), QPointF(x - 14, 92));
        p.drawLine(QPointF(x, 52), QPointF(x + 14, 92));
        QPainterPath pan;
        pan.moveTo(x - 17, 92);
        pan.lineTo(x + 17, 92);
        pan.quadTo(x + 14, 104, x, 104);
        pan.quadTo(x - 14, 104, x - 17, 92);
        shape(p, pan, gilt(92, 104), 1.1);
        shape(p, ellipse({x, 50}, 2.5, 2.5), Gold, 0.8);
    }
}

void lovers(QPainter& p) {
    // The sun above, blessing them.
    for (int k = 0; k < 16; ++k) {
        const double a = k * Pi / 8;
        p.fillPath(polygon({{59 + 15 * std::cos(a - 0.12), 34 + 15 * std::sin(a - 0.12)},
                            {59 + 30 * std::cos(a), 34 + 30 * std::sin(a)},
                            {59 + 15 * std::cos(a + 0.12), 34 + 15 * std::sin(a + 0.12)}}),
                   QColor(0xff, 0xe0, 0x60, 200));
    }
    QRadialGradient sun(QPointF(55, 30), 16);
    sun.setColorAt(0, QColor(0xff, 0xfa, 0xd0));
    sun.setColorAt(1, QColor(0xff, 0xb0, 0x20));
    shape(p, ellipse({59, 34}, 14, 14), sun);
    shape(p, polygon({{0, 140}, {36, 130}, {80, 134}, {118, 126}, {118, EH}, {0, EH}}),
          vertical(126, EH, QColor(0x8a, 0xc0, 0x5a), QColor(0x3e, 0x78, 0x2a)));
    // Two hearts linked like rings: the left one passes over the right one at the top crossing
    // and under it at the bottom.
    const QPainterPath left = heart({47, 98}, 52), right = heart({71, 98}, 52);
    const QPen inkBand(Ink, 9.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen redBand(QColor(0xd0, 0x1c, 0x3a), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen roseBand(QColor(0xff, 0x80, 0xa0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(left, inkBand);
    p.strokePath(left, redBand);
    p.strokePath(right, inkBand);
    p.strokePath(right, roseBand);
    p.save();
    p.setClipRect(QRectF(44, 70, 30, 26));
    p.strokePath(left, inkBand);
    p.strokePath(left, redBand);
    p.restore();
    p.strokePath(left, QPen(flat(QColor(255, 255, 255, 70)), 1.6));
    p.strokePath(right, QPen(flat(QColor(255, 255, 255, 70)), 1.6));
}

void magician(QPainter& p) {
    // Roses and lilies along the top.
    for (int i = 0; i < 6; ++i) {
        const QPointF at(8 + i * 20.4, 8);
        shape(p, ellipse(at, 5.5, 5.5), i % 2 ? QColor(0xf8, 0xf8, 0xf0) : QColor(0xd8, 0x28, 0x30), 0.8);
        shape(p, ellipse(at, 2, 2), QColor(0xf0, 0xc0, 0x30), 0.6);
    }
    drawLemniscate(p, {59, 28}, 18);
    // The raised wand, its tip alight.
    QRadialGradient light(QPointF(59, 46), 12);
    light.setColorAt(0, QColor(0xff, 0xff, 0xe0, 255));
    light.setColorAt(1, QColor(0xff, 0xff, 0xe0, 0));
    fillArea(p, QRectF(45, 32, 28, 28), light);
    shape(p, rect(56.5, 46, 5, 62), vertical(46, 108, QColor(0xff, 0xff, 0xff), QColor(0xc8, 0xc0, 0xb0)), 1);
    shape(p, ellipse({59, 46}, 3.5, 3.5), Qt::white, 1);
    shape(p, ellipse({59, 108}, 3.5, 3.5), Qt::white, 1);
    // The table and the four tools of the craft.
    shape(p, rect(6, 116, 106, 8), vertical(116, 124, QColor(0xb0, 0x74, 0x3a), QColor(0x7a, 0x48, 0x1c)));
    shape(p, rect(12, 124, 94, 36), vertical(124, 160, QColor(0x8a, 0x58, 0x28), QColor(0x4a, 0x2c, 0x10)));
    QPainterPath cup;
    cup.moveTo(16, 92);
    cup.lineTo(34, 92);
    cup.quadTo(34, 104, 26.5, 106);
    cup.lineTo(26.5, 112);
    cup.lineTo(31, 116);
    cup.lineTo(19, 116);
    cup.lineTo(23.5, 112);
    cup.lineTo(23.5, 106);
    cup.quadTo(16, 104, 16, 92);
    shape(p, cup, gilt(92, 116));
    shape(p, ellipse({44, 110}, 7, 7), gilt(103, 117));
    p.strokePath(star({44, 110}, 5.2, 2, 5), inkPen(0.8));
    shape(p, polygon({{74, 111}, {104, 110}, {108, 112.5}, {104, 115}, {74, 114}}),
          vertical(110, 115, Qt::white, QColor(0x98, 0xa0, 0xb0)), 0.9);
    shape(p, rect(70, 107, 3, 11), Gold, 0.8);
    shape(p, rect(64, 111, 6, 3), QColor(0x6a, 0x2a, 0x1a), 0.8);
    shape(p, polygon({{80, 104}, {100, 96}, {101.5, 99}, {81.5, 107}}), QColor(0x9a, 0x6a, 0x30), 0.8);
}

void moon(QPainter& p) {
    sparkleStars(p, 111, 26, QRectF(0, 0, EW, 80));
    // The moon: full disc with its crescent lit, and rays.
    for (int k = 0; k < 32; ++k) {
        const double a = k * Pi / 16;
        const double r = k % 2 ? 34 : 38;
        p.fillPath(polygon({{59 + 24 * std::cos(a - 0.08), 44 + 24 * std::sin(a - 0.08)},
                            {59 + r * std::cos(a), 44 + r * std::sin(a)},
                            {59 + 24 * std::cos(a + 0.08), 44 + 24 * std::sin(a + 0.08)}}),
                   QColor(0xf8, 0xf0, 0xa0, 190));
    }
    shape(p, ellipse({59, 44}, 24, 24), QColor(0x9c, 0xa8, 0xc8));
    const QPainterPath crescent = ellipse({59, 44}, 24, 24).subtracted(ellipse({69, 40}, 21, 22));
    p.fillPath(crescent, QColor(0xff, 0xf8, 0xd0));
    // A sleeping face in the dark part.
    QPainterPath face;
    face.moveTo(60, 38);
    face.quadTo(64, 41, 68, 38);
    face.moveTo(63, 52);
    face.quadTo(66, 54, 70, 52);
    p.strokePath(face, QPen(QColor(0x4a, 0x50, 0x70), 1.2));
    p.strokePath(ellipse({59, 44}, 24, 24), inkPen(1.2));
    // Falling dew.
    for (const QPointF& d : {QPointF(30, 86), QPointF(47, 80), QPointF(71, 80), QPointF(88, 86), QPointF(59, 92)}) {
        QPainterPath drop;
        drop.moveTo(d.x(), d.y() - 5);
        drop.quadTo(d.x() + 3.5, d.y() + 1, d.x(), d.y() + 2.5);
        drop.quadTo(d.x() - 3.5, d.y() + 1, d.x(), d.y() - 5);
        shape(p, drop, Gold, 0.8);
    }
    // The two towers, the path between them and the pool.
    shape(p, polygon({{0, 118}, {40, 110}, {78, 112}, {118, 116}, {118, EH}, {0, EH}}),
          vertical(110, EH, QColor(0x3a, 0x5a, 0x3a), QColor(0x1c, 0x30, 0x1c)));
    for (double x : {6.0, 94.0}) {
        shape(p, rect(x, 88, 18, 40), vertical(88, 128, QColor(0xb0, 0xa8, 0xa0), QColor(0x6a, 0x64, 0x60)));
        for (int i = 0; i < 3; ++i)
            shape(p, rect(x - 1 + i * 7, 83, 5, 5), QColor(0xa0, 0x98, 0x90), 0.8);
        p.fillRect(QRectF(x + 7, 98, 4, 7), QColor(0xff, 0xd0, 0x60));
    }
    QPainterPath path;
    path.moveTo(54, 112);
    path.cubicTo(66, 120, 44, 130, 58, 146);
    path.lineTo(70, 146);
    path.cubicTo(56, 130, 74, 120, 62, 112);
    path.closeSubpath();
    shape(p, path, QColor(0xc8, 0xb8, 0x88), 0.9);
    shape(p, ellipse({59, 154}, 42, 9), vertical(145, 163, QColor(0x4a, 0x8a, 0xd0), QColor(0x1a, 0x3a, 0x80)), 1);
}

void starCard(QPainter& p) {
    sparkleStars(p, 171, 30, QRectF(0, 0, EW, 100));
    // The great star and seven lesser ones.
    QRadialGradient halo(QPointF(59, 44), 34);
    halo.setColorAt(0, QColor(0xff, 0xf8, 0xb0, 200));
    halo.setColorAt(1, QColor(0xff, 0xf8, 0xb0, 0));
    fillArea(p, QRectF(20, 6, 78, 78), halo);
    shape(p, star({59, 44}, 28, 9, 8), QColor(0xff, 0xdc, 0x40), 1.1);
    p.fillPath(star({59, 44}, 16, 6, 8, -67.5), QColor(0xff, 0xfa, 0xd8));
    for (int i = 0; i < 7; ++i) {
        const double a = Pi * (0.9 + 1.2 * i / 6.0);
        const QPointF at(59 + 46 * std::cos(a), 56 + 36 * std::sin(a) + (i % 2 ? 8 : 0));
        shape(p, star(at, 7, 2.4, 8), QColor(0xff, 0xff, 0xf4), 0.8);
    }
    // A hill, a pool, and water pouring from a jug.
    shape(p, polygon({{0, 112}, {34, 102}, {70, 110}, {118, 100}, {118, EH}, {0, EH}}),
          vertical(100, EH, QColor(0x5a, 0x9a, 0x4a), QColor(0x2a, 0x5a, 0x24)));
    shape(p, ellipse({70, 146}, 44, 12), vertical(134, 158, QColor(0x6a, 0xb0, 0xf0), QColor(0x24, 0x50, 0xa8)), 1);
    QPainterPath stream;
    stream.moveTo(38, 112);
    stream.cubicTo(52, 112, 60, 124, 62, 142);
    p.strokePath(stream, QPen(QColor(0xd8, 0xf0, 0xff), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.save();
    p.translate(30, 116);
    p.rotate(-60);
    QPainterPath jug;
    jug.moveTo(-6, -12);
    jug.lineTo(6, -12);
    jug.lineTo(4, -8);
    jug.quadTo(12, 0, 6, 10);
    jug.lineTo(-6, 10);
    jug.quadTo(-12, 0, -4, -8);
    jug.closeSubpath();
    shape(p, jug, QColor(0xd0, 0x88, 0x4a));
    p.restore();
    p.setPen(QPen(flat(QColor(255, 255, 255, 150)), 1));
    p.drawArc(QRectF(48, 140, 28, 8), 0, 180 * 16);
    p.drawArc(QRectF(40, 137, 44, 14), 0, 180 * 16);
}

void strength(QPainter& p) {
    drawLemniscate(p, {59, 18}, 16);
    shape(p, polygon({{0, 140}, {40, 132}, {80, 136}, {118, 130}, {118, EH}, {0, EH}}),
          vertical(130, EH, QColor(0x8a, 0xb0, 0x4a), QColor(0x4a, 0x70, 0x24)));
    // The lion's head.
    const QPointF c(59, 82);
    QPainterPath mane;
    for (int i = 0; i < 36; ++i) {
        const double a = 2 * Pi * i / 36;
        const double r = i % 2 ? 34 : 44;
        const QPointF pt(c.x() + r * std::cos(a) * 0.92, c.y() + r * std::sin(a));
        if (i == 0)
            mane.moveTo(pt);
        else
            mane.lineTo(pt);
    }
    mane.closeSubpath();
    QRadialGradient maneColour(c, 44);
    maneColour.setColorAt(0.5, QColor(0xe0, 0x80, 0x20));
    maneColour.setColorAt(1, QColor(0x9a, 0x44, 0x0a));
    shape(p, mane, maneColour);
    for (int side : {-1, 1})
        shape(p, ellipse({c.x() + side * 17, c.y() - 20}, 6, 6), QColor(0xe8, 0xa8, 0x40));
    QPainterPath face;
    face.moveTo(c.x(), c.y() + 28);
    face.cubicTo(c.x() - 18, c.y() + 26, c.x() - 24, c.y() + 2, c.x() - 20, c.y() - 14);
    face.cubicTo(c.x() - 14, c.y() - 26, c.x() + 14, c.y() - 26, c.x() + 20, c.y() - 14);
    face.cubicTo(c.x() + 24, c.y() + 2, c.x() + 18, c.y() + 26, c.x(), c.y() + 28);
    QRadialGradient fur(QPointF(c.x() - 6, c.y() - 8), 30);
    fur.setColorAt(0, QColor(0xff, 0xd8, 0x80));
    fur.setColorAt(1, QColor(0xd8, 0x90, 0x30));
    shape(p, face, fur);
    for (int side : {-1, 1}) {
        shape(p, ellipse({c.x() + side * 8.5, c.y() - 5}, 3.6, 2.4), QColor(0xf8, 0xf0, 0x80), 0.9);
        p.fillPath(ellipse({c.x() + side * 8.5, c.y() - 5}, 1.2, 2.2), Ink);
        shape(p, ellipse({c.x() + side * 4.5, c.y() + 13}, 5.5, 4.5), QColor(0xff, 0xf0, 0xd8), 0.9);
    }
    shape(p, polygon({{c.x() - 5, c.y() + 5}, {c.x() + 5, c.y() + 5}, {c.x(), c.y() + 11}}), QColor(0x5a, 0x2a, 0x1a),
          0.9);
    p.strokePath(ellipse({c.x(), c.y() + 21}, 4, 1.6), inkPen(1));
    // A garland of flowers below.
    for (int i = 0; i < 7; ++i) {
        const double a = Pi * (0.2 + 0.6 * i / 6.0);
        const QPointF at(59 + 46 * std::cos(a), 100 + 44 * std::sin(a));
        shape(p, ellipse(at, 4, 4), i % 2 ? QColor(0xff, 0xff, 0xff) : QColor(0xe0, 0x30, 0x40), 0.7);
        p.fillPath(ellipse(at, 1.5, 1.5), QColor(0xf0, 0xc0, 0x30));
    }
}

void sunCard(QPainter& p) {
    const QPointF c(59, 56);
    for (int k = 0; k < 24; ++k) {
        const double a = k * Pi / 12;
        if (k % 2) {
            QPainterPath wavy;
            for (int i = 0; i <= 12; ++i) {
                const double r = 30 + 24 * i / 12.0;
                const double off = 0.07 * std::sin(i * Pi / 3);
                const QPointF pt(c.x() + r * std::cos(a + off), c.y() + r * std::sin(a + off));
                if (i == 0)
                    wavy.moveTo(pt);
                else
                    wavy.lineTo(pt);
            }
            p.strokePath(wavy, QPen(QColor(0xff, 0xc0, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
        } else {
            p.fillPath(polygon({{c.x() + 28 * std::cos(a - 0.12), c.y() + 28 * std::sin(a - 0.12)},
                                {c.x() + 56 * std::cos(a), c.y() + 56 * std::sin(a)},
                                {c.x() + 28 * std::cos(a + 0.12), c.y() + 28 * std::sin(a + 0.12)}}),
                       QColor(0xff, 0xd8, 0x40));
        }
    }
    QRadialGradient disc(QPointF(c.x() - 8, c.y() - 10), 36);
    disc.setColorAt(0, QColor(0xff, 0xfc, 0xd8));
    disc.setColorAt(0.6, QColor(0xff, 0xd0, 0x30));
    disc.setColorAt(1, QColor(0xf0, 0x90, 0x10));
    shape(p, ellipse(c, 28, 28), disc, 1.3);
    for (int side : {-1, 1}) {
        shape(p, ellipse({c.x() + side * 9, c.y() - 5}, 3, 3.6), Qt::white, 0.9);
        p.fillPath(ellipse({c.x() + side * 9, c.y() - 4.5}, 1.6, 2), Ink);
        p.fillPath(ellipse({c.x() + side * 15, c.y() + 6}, 4, 2.6), flat(QColor(0xff, 0x80, 0x40, 120)));
    }
    QPainterPath smile;
    smile.moveTo(c.x() - 9, c.y() + 8);
    smile.quadTo(c.x(), c.y() + 16, c.x() + 9, c.y() + 8);
    p.strokePath(smile, inkPen(1.6));
    // The garden wall and its sunflowers.
    for (int i = 0; i < 4; ++i) {
        const QPointF at(16 + i * 28.6, 118 - (i % 2) * 5);
        p.setPen(QPen(QColor(0x3a, 0x7a, 0x2a), 2));
        p.drawLine(at, QPointF(at.x(), 132));
        for (int k = 0; k < 12; ++k) {
            p.save();
            p.translate(at);
            p.rotate(k * 30);
            shape(p, ellipse({0, -8}, 2.6, 5), QColor(0xff, 0xd0, 0x20), 0.6);
            p.restore();
        }
        shape(p, ellipse(at, 5, 5), QColor(0x6a, 0x3a, 0x14), 0.8);
    }
    shape(p, rect(0, 130, EW, 30), vertical(130, EH, QColor(0xc8, 0xb8, 0xa0), QColor(0x8a, 0x7a, 0x68)));
    p.setPen(QPen(QColor(0x6a, 0x5a, 0x48), 0.9));
    for (int row = 0; row < 3; ++row) {
        const double y = 130 + row * 10;
        p.drawLine(QPointF(0, y), QPointF(EW, y));
        for (int i = 0; i < 6; ++i) {
            const double x = i * 22 + (row % 2 ? 11 : 0);
            p.drawLine(QPointF(x, y), QPointF(x, y + 10));
        }
    }
}

void flame(QPainter& p, QPointF base, double h) {
    QPainterPath f;
    f.moveTo(base.x() - h * 0.3, base.y());
    f.cubicTo(base.x() - h * 0.4, base.y() - h * 0.5, base.x() - h * 0.05, base.y() - h * 0.6, base.x(), base.y() - h);
    f.cubicTo(base.x() + h * 0.1, base.y() - h * 0.55, base.x() + h * 0.45, base.y() - h * 0.45, base.x() + h * 0.3,
              base.y());
    f.closeSubpath();
    shape(p, f, vertical(base.y() - h, base.y(), QColor(0xff, 0xf0, 0x60), QColor(0xff, 0x50, 0x10)), 0.8);
}

void tower(QPainter& p) {
    shape(p, cloud({30, 14}, 52), QColor(0x3a, 0x38, 0x48), 1);
    shape(p, cloud({96, 20}, 44), QColor(0x44, 0x42, 0x54), 1);
    // The rock and the tower on it.
    shape(p, polygon({{0, EH}, {10, 138}, {30, 128}, {59, 124}, {88, 128}, {108, 138}, {118, EH}}),
          vertical(124, EH, QColor(0x8a, 0x7a, 0x6a), QColor(0x4a, 0x40, 0x38)));
    const QPainterPath body = polygon({{40, 132}, {43, 52}, {75, 52}, {78, 132}});
    shape(p, body, vertical(52, 132, QColor(0xc8, 0xc0, 0xb8), QColor(0x7a, 0x74, 0x6e)));
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(0x5a, 0x54, 0x50), 0.8));
    for (int row = 0; row < 10; ++row) {
        const double y = 56 + row * 8;
        p.drawLine(QPointF(38, y), QPointF(80, y));
        for (int i = 0; i < 4; ++i) {
            const double x = 42 + i * 10 + (row % 2 ? 5 : 0);
            p.drawLine(QPointF(x, y), QPointF(x, y + 8));
        }
    }
    p.restore();
    shape(p, rect(39, 46, 40, 8), QColor(0xb0, 0xa8, 0xa0), 1);
    for (int i = 0; i < 4; ++i)
        shape(p, rect(39 + i * 11, 40, 7, 7), QColor(0xb0, 0xa8, 0xa0), 0.9);
    // Windows aflame.
    for (const QPointF& w : {QPointF(52, 76), QPointF(66, 94), QPointF(52, 112)}) {
        QPainterPath window;
        window.addRoundedRect(w.x() - 3.5, w.y() - 6, 7, 12, 3, 3);
        shape(p, window, QColor(0xff, 0xa0, 0x20), 0.9);
        flame(p, {w.x() + 1, w.y() - 4}, 12);
    }
    flame(p, {48, 42}, 16);
    flame(p, {62, 42}, 20);
    flame(p, {72, 42}, 14);
    // The crown knocked off the top.
    p.save();
    p.translate(26, 52);
    p.rotate(-32);
    drawCrown(p, {0, 0}, 24, 15, 3);
    p.restore();
    // The lightning, out of the cloud and into the crown of the tower.
    const QPainterPath bolt = polygon({{100, 0},
                                       {116, 0},
                                       {98, 20},
                                       {108, 20},
                                       {84, 40},
                                       {92, 40},
                                       {62, 62},
                                       {78, 44},
                                       {70, 44},
                                       {92, 24},
                                       {84, 24}});
    glow(p, bolt, QColor(0xff, 0xff, 0xa0, 220), 8, 5);
    shape(p, bolt, vertical(0, 62, QColor(0xff, 0xff, 0xe0), QColor(0xff, 0xd8, 0x30)), 1);
    // Falling sparks.
    for (const QPointF& s :
         {QPointF(18, 60), QPointF(24, 84), QPointF(14, 104), QPointF(96, 76), QPointF(102, 100), QPointF(90, 116)})
        shape(p, star(s, 3.6, 1.4, 4), QColor(0xff, 0xd8, 0x40), 0.6);
}

void wheel(QPainter& p) {
    shape(p, cloud({16, 12}, 34), QColor(0xf4, 0xf8, 0xff), 0.9);
    shape(p, cloud({102, 14}, 34), QColor(0xf4, 0xf8, 0xff), 0.9);
    shape(p, cloud({16, 150}, 34), QColor(0xf4, 0xf8, 0xff), 0.9);
    shape(p, cloud({102, 148}, 34), QColor(0xf4, 0xf8, 0xff), 0.9);
    const QPointF c(59, 82);
    QPainterPath rim;
    rim.addEllipse(c, 48, 48);
    rim.addEllipse(c, 38, 38);
    rim.setFillRule(Qt::OddEvenFill);
    QRadialGradient inner(c, 40);
    inner.setColorAt(0, QColor(0x5a, 0x90, 0xe0));
    inner.setColorAt(1, QColor(0x1a, 0x3a, 0x8a));
    softShadow(p, ellipse(c, 48, 48), {1, 3}, 5, 100);
    shape(p, ellipse(c, 38, 38), inner);
    // Eight spokes, a rune of turning fortune between each pair of the main ones.
    for (int k = 0; k < 8; ++k) {
        const double a = k * Pi / 4;
        p.setPen(QPen(Ink, 4.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(12 * std::cos(a), 12 * std::sin(a)), c + QPointF(38 * std::cos(a), 38 * std::sin(a)));
        p.setPen(QPen(Gold, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(12 * std::cos(a), 12 * std::sin(a)), c + QPointF(38 * std::cos(a), 38 * std::sin(a)));
    }
    const std::array<QStringView, 4> runes = {u"Jera", u"Raidho", u"Perthro", u"Dagaz"};
    for (int k = 0; k < 4; ++k) {
        const double a = -Pi / 2 + Pi / 8 + k * Pi / 2;
        const QPointF at = c + QPointF(27 * std::cos(a), 27 * std::sin(a));
        const QPainterPath g =
            RuneGlyphPath(RuneGlyphIndex(runes[std::size_t(k)]), QRectF(at.x() - 6, at.y() - 6, 12, 12));
        p.strokePath(g, QPen(QColor(0xff, 0xf4, 0xd0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    QConicalGradient band(c, 90);
    band.setColorAt(0, QColor(0xff, 0xe8, 0x90));
    band.setColorAt(0.5, QColor(0xb8, 0x70, 0x18));
    band.setColorAt(1, QColor(0xff, 0xe8, 0x90));
    shape(p, rim, band, 1.3);
    for (int k = 0; k < 16; ++k) {
        const double a = k * Pi / 8;
        shape(p, ellipse(c + QPointF(43 * std::cos(a), 43 * std::sin(a)), 1.8, 1.8), QColor(0xff, 0xfa, 0xe0), 0.6);
    }
    shape(p, ellipse(c, 12, 12), gilt(c.y() - 12, c.y() + 12), 1.2);
    shape(p, ellipse(c, 4.5, 4.5), QColor(0xd0, 0x30, 0x30), 1);
}

void world(QPainter& p) {
    const QPointF c(59, 82);
    // The wreath: pairs of laurel leaves round an oval.
    const double rx = 40, ry = 60;
    for (int i = 0; i < 30; ++i) {
        const double t = 2 * Pi * i / 30;
        const QPointF at(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
        const double tangent = std::atan2(ry * std::cos(t), -rx * std::sin(t)) * 180 / Pi;
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(tangent + side * 35);
            shape(p, ellipse({5, 0}, 6.5, 2.8), i % 2 ? QColor(0x4a, 0x9a, 0x3a) : QColor(0x3a, 0x80, 0x2e), 0.7);
            p.restore();
        }
    }
    // Red ribbons crossing the wreath above and below.
    for (double y : {c.y() - ry, c.y() + ry}) {
        const QPainterPath bow = lemniscate({c.x(), y}, 11);
        p.strokePath(bow, QPen(Ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(bow, QPen(QColor(0xd0, 0x20, 0x30), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The world within, and a star over it.
    QRadialGradient sea(QPointF(c.x() - 6, c.y() - 6), 24);
    sea.setColorAt(0, QColor(0x80, 0xc8, 0xff));
    sea.setColorAt(1, QColor(0x18, 0x4a, 0xa0));
    shape(p, ellipse(c, 20, 20), sea, 1.2);
    p.save();
    p.setClipPath(ellipse(c, 20, 20));
    p.fillPath(pebble(QRectF(c.x() - 16, c.y() - 14, 16, 20), 3, 8, 0.4, 0), QColor(0x5a, 0xa0, 0x40));
    p.fillPath(pebble(QRectF(c.x() + 2, c.y() - 2, 16, 14), 9, 8, 0.4, 0), QColor(0x5a, 0xa0, 0x40));
    p.setPen(QPen(flat(QColor(255, 255, 255, 90)), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9, 20);
    p.drawLine(QPointF(c.x() - 20, c.y()), QPointF(c.x() + 20, c.y()));
    p.restore();
    shape(p, star({c.x(), c.y() - 34}, 7, 2.6, 8), QColor(0xff, 0xf0, 0x80), 0.8);
    // The four corners of the world.
    for (const QPointF& at : {QPointF(12, 12), QPointF(106, 12), QPointF(12, 148), QPointF(106, 148)})
        shape(p, cloud(at, 22), QColor(0xf8, 0xfa, 0xff), 0.8);
}

void paintEmblem(QPainter& p, int card) {
    switch (card) {
    case 0:
        chariot(p);
        break;
    case 1:
        devil(p);
        break;
    case 2:
        emperor(p);
        break;
    case 3:
        empress(p);
        break;
    case 4:
        hangedMan(p);
        break;
    case 5:
        hierophant(p);
        break;
    case 6:
        highPriestess(p);
        break;
    case 7:
        justice(p);
        break;
    case 8:
        lovers(p);
        break;
    case 9:
        magician(p);
        break;
    case 10:
        moon(p);
        break;
    case 11:
        starCard(p);
        break;
    case 12:
        strength(p);
        break;
    case 13:
        sunCard(p);
        break;
    case 14:
        tower(p);
        break;
    case 15:
        wheel(p);
        break;
    default:
        world(p);
        break;
    }
}

} // namespace

void paintTarotCard(QPainter& p, int card) {
    const CardInfo& info = Cards[std::size_t(card)];
    p.setRenderHint(QPainter::Antialiasing);

    // The card: a dark border round a parchment face.
    const QRectF outer(0.5, 0.5, 141, 249);
    QPainterPath edge;
    edge.addRoundedRect(outer, 9, 9);
    p.fillPath(edge, vertical(0, 250, QColor(0x2c, 0x24, 0x46), QColor(0x14, 0x10, 0x24)));
    QPainterPath face;
    face.addRoundedRect(outer.adjusted(5, 5, -5, -5), 5, 5);
    QLinearGradient parchment(0, 0, 142, 250);
    parchment.setColorAt(0, QColor(0xfb, 0xf3, 0xdc));
    parchment.setColorAt(1, QColor(0xe6, 0xd4, 0xa8));
    p.fillPath(face, parchment);
    p.strokePath(face, QPen(QColor(0xc8, 0x9c, 0x40), 1.4));
    for (const QPointF& corner : {QPointF(3, 3), QPointF(139, 3), QPointF(3, 247), QPointF(139, 247)})
        p.fillPath(star(corner, 3.2, 1.2, 4), QColor(0xe8, 0xc0, 0x60));

    // The numeral at the head, between two flourishes.
    const QPainterPath numeral =
        textPathFitted(QString::fromUtf16(info.numeral), font(QStringLiteral("DejaVu Serif"), 17, QFont::Bold),
                       QRectF(36, 10, 70, 20));
    p.fillPath(numeral, QColor(0x3a, 0x22, 0x10));
    const double half = numeral.boundingRect().width() / 2;
    p.setPen(QPen(QColor(0x9a, 0x70, 0x28), 1.1));
    for (int side : {-1, 1}) {
        const double x0 = 71 + side * (half + 6), x1 = 71 + side * (half + 30);
        p.drawLine(QPointF(x0, 20), QPointF(x1, 20));
        p.fillPath(star({x1 + side * 3, 20}, 3, 1.2, 4), QColor(0x9a, 0x70, 0x28));
    }

    // The picture window.
    const QRectF window(12, 34, EW, EH);
    QPainterPath windowPath;
    windowPath.addRoundedRect(window, 4, 4);
    p.fillPath(windowPath, vertical(window.top(), window.bottom(), info.skyTop, info.skyBottom));
    p.save();
    p.setClipPath(windowPath);
    p.translate(window.topLeft());
    paintEmblem(p, card);
    p.restore();
    p.strokePath(windowPath, QPen(Ink, 1.6));
    p.strokePath(windowPath.translated(0, 0), QPen(flat(QColor(0xc8, 0x9c, 0x40, 160)), 0.6));

    // The name plate.
    const QRectF plate(12, 202, EW, 36);
    QPainterPath platePath;
    platePath.addRoundedRect(plate.adjusted(0, 2, 0, -2), 4, 4);
    p.fillPath(platePath, vertical(plate.top(), plate.bottom(), QColor(0x3a, 0x2c, 0x5a), QColor(0x1e, 0x16, 0x34)));
    p.strokePath(platePath, QPen(QColor(0xc8, 0x9c, 0x40), 1.2));
    const QPainterPath name =
        textPathFitted(QString::fromUtf16(info.name), font(QStringLiteral("DejaVu Serif Condensed"), 15, QFont::Bold),
                       plate.adjusted(6, 6, -6, -6));
    p.fillPath(name, QBrush(gilt(plate.top() + 8, plate.bottom() - 8)));
}

} // namespace assets::art
