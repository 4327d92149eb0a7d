#include "assets/Painters.h"
#include "assets/TarotFigureKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

// The tarot cards: a dark frame, the numeral at the head, a picture window with the card's scene
// and a name plate at the foot. Every scene is drawn in a box of EW x EH from the figure kit.
namespace assets::art {
namespace {

using namespace kit;
using namespace tarot;

constexpr double Pi = std::numbers::pi;

struct CardInfo {
    const char16_t* name;
    const char16_t* numeral;
    QColor skyTop, skyBottom;
};

// Numbered in the order that puts Strength eighth and Justice eleventh, which is the order the
// scenes below follow (the lion tamed by a woman, justice seated between pillars).
const std::array<CardInfo, 17> Cards = {{
    {u"Chariot", u"VII", QColor(0xf4, 0xc8, 0x4c), QColor(0xfa, 0xec, 0xb4)},
    {u"Devil", u"XV", QColor(0x0c, 0x06, 0x08), QColor(0x2a, 0x10, 0x10)},
    {u"Emperor", u"IV", QColor(0xe8, 0x70, 0x34), QColor(0xfa, 0xc8, 0x7c)},
    {u"Empress", u"III", QColor(0xf6, 0xd4, 0x5c), QColor(0xfa, 0xee, 0xb8)},
    {u"Hanged Man", u"XII", QColor(0x9c, 0xb8, 0xd4), QColor(0xe6, 0xee, 0xf0)},
    {u"Hierophant", u"V", QColor(0x8a, 0x86, 0x96), QColor(0xc8, 0xc4, 0xcc)},
    {u"High Priestess", u"II", QColor(0x1a, 0x2e, 0x5c), QColor(0x3c, 0x5c, 0x94)},
    {u"Justice", u"XI", QColor(0xf4, 0xcc, 0x50), QColor(0xfa, 0xe8, 0xa8)},
    {u"Lovers", u"VI", QColor(0x3c, 0x8c, 0xd8), QColor(0xc4, 0xe4, 0xf8)},
    {u"Magician", u"I", QColor(0xf6, 0xd0, 0x54), QColor(0xfa, 0xea, 0xa4)},
    {u"Moon", u"XVIII", QColor(0x10, 0x1c, 0x4c), QColor(0x3a, 0x56, 0x8e)},
    {u"Star", u"XVII", QColor(0x10, 0x16, 0x48), QColor(0x4a, 0x3c, 0x8a)},
    {u"Strength", u"VIII", QColor(0xf6, 0xd0, 0x54), QColor(0xfa, 0xec, 0xb0)},
    {u"Sun", u"XIX", QColor(0x6c, 0xb4, 0xf0), QColor(0xd4, 0xee, 0xff)},
    {u"Tower", u"XVI", QColor(0x0c, 0x0c, 0x1c), QColor(0x40, 0x3c, 0x5a)},
    {u"Wheel Of Fortune", u"X", QColor(0x3c, 0x7c, 0xcc), QColor(0xb8, 0xdc, 0xf8)},
    {u"World", u"XXI", QColor(0x4c, 0x8c, 0xdc), QColor(0xcc, 0xe4, 0xfa)},
}};

// ---- the scenes ---------------------------------------------------------------------------

// A sphinx's face in its striped headcloth, the cloth falling to the shoulders.
void sphinxHead(QPainter& p, QPointF h, bool dark, double k) {
    auto at = [&](double x, double y) { return h + QPointF(x * k, y * k); };
    // The striped royal headcloth, its lappets falling to the breast on either side of the face:
    // the shape that tells a sphinx from a great cat.
    const QPainterPath headcloth =
        smoothClosed({at(0, -8.5), at(6.5, -5.5), at(7.5, 1), at(9.5, 8), at(8.5, 14), at(4.5, 14), at(3.5, 7),
                      at(0, 6.5), at(-3.5, 7), at(-4.5, 14), at(-8.5, 14), at(-9.5, 8), at(-7.5, 1), at(-6.5, -5.5)});
    shape(p, headcloth, dark ? QColor(0x22, 0x20, 0x2a) : QColor(0xf8, 0xf6, 0xee), 0.9);
    p.save();
    p.setClipPath(headcloth, Qt::IntersectClip);
    for (double y = -7; y < 15; y += 2.4)
        line(p, at(-10, y), at(10, y), dark ? Gold : QColor(0x4a, 0x7a, 0xc8), 0.9 * k);
    p.restore();
    shape(p, ellipse(at(0, 0.5), 3.8 * k, 4.6 * k), dark ? QColor(0x7a, 0x66, 0x60) : Skin, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(at(-1.4, 0), 0.6, 0.6);
    p.drawEllipse(at(1.4, 0), 0.6, 0.6);
    line(p, at(-0.8, 2.8), at(0.8, 2.8), QColor(0x8a, 0x3a, 0x2c), 0.6);
}

void chariot(QPainter& p) {
    // A walled city far behind.
    shape(p, land({{-2, 84}, {40, 80}, {80, 83}, {120, 79}}), vertical(78, EH, QColor(0xa8, 0xc0, 0x7c), Grass), 0.9);
    const QColor wall(0xc8, 0xb4, 0x94);
    shape(p, rect(4, 70, 110, 12), cloth(wall, 4, 114), 0.8);
    for (double x : {8.0, 30.0, 84.0, 106.0})
        shape(p, rect(x - 4, 60, 8, 22), cloth(wall, x - 4, x + 4), 0.8);
    for (double x = 6; x < 112; x += 5)
        p.fillRect(QRectF(x, 68, 2.4, 2.4), QColor(0xa0, 0x8c, 0x70));
    // The canopy of stars on its posts.
    for (double x : {30.0, 88.0})
        staff(p, {x, 36}, {x, 96}, 2.6, QBrush(gilt(36, 96)));
    QPainterPath canopy(QPointF(22, 36));
    canopy.quadTo(59, 18, 96, 36);
    canopy.lineTo(96, 42);
    canopy.quadTo(59, 28, 22, 42);
    canopy.closeSubpath();
    shape(p, canopy, QColor(0x24, 0x3c, 0x8c));
    for (int i = 0; i < 6; ++i) {
        const double x = 28 + 12.4 * i;
        const double y = 36 - 9.6 * std::sin(Pi * (x - 22) / 74);
        p.fillPath(star({x, y}, 2.6, 1.1, 6), QColor(0xff, 0xe8, 0x80));
    }
    // The charioteer in armour, crowned, his sceptre raised.
    shape(p, polygon({{45, 64}, {73, 64}, {70, 96}, {48, 96}}), cloth(Silver, 45, 73), 1.0);
    p.strokePath(curve({{50, 76}, {59, 80}, {68, 76}}), inkPen(0.6));
    arm(p, {{48, 67}, {42, 78}, {46, 88}}, 4.2, Silver);
    for (int side : {-1, 1}) {
        QPainterPath moon = ellipse({59 + side * 11.0, 66}, 4.5, 4.5).subtracted(ellipse({59 + side * 11.0, 64}, 4, 4));
        shape(p, moon, QColor(0xf4, 0xe0, 0x80), 0.6);
    }
    shape(p, rect(55, 68, 8, 8), QColor(0xe0, 0x9a, 0x2a), 0.7);
    head(p, {59, 54}, 6.5, {QColor(0x6a, 0x44, 0x22)});
    crown(p, {59, 49}, 12, 6, 3);
    p.fillPath(star({59, 40}, 3.4, 1.4, 8), QColor(0xff, 0xf0, 0x90));
    arm(p, {{70, 67}, {77, 76}, {77, 84}}, 4.2, Silver);
    staff(p, {76, 50}, {78, 100}, 1.8, QBrush(gilt(50, 100)));
    shape(p, ellipse({76, 49}, 2.6, 2.6), Gold, 0.7);
    hand(p, {77, 84}, 2.1);
    // Wheels at its sides, half hidden by the car.
    for (double x : {28.0, 90.0}) {
        shape(p, ellipse({x, 118}, 10, 10), QColor(0x6a, 0x42, 0x1a), 1.0);
        p.fillPath(ellipse({x, 118}, 7, 7), QColor(0x3a, 0x26, 0x10));
        for (int k = 0; k < 6; ++k) {
            const double a = k * Pi / 3;
            line(p, {x, 118}, {x + 7 * std::cos(a), 118 + 7 * std::sin(a)}, Gold, 1.2);
        }
        shape(p, ellipse({x, 118}, 2, 2), Gold, 0.6);
    }
    // The car of stone with its winged sign.
    const QPainterPath car = rect(26, 94, 66, 34);
    shape(p, car, cloth(QColor(0xc8, 0xc4, 0xc8), 26, 92), 1.1);
    p.strokePath(rect(29, 97, 60, 28), QPen(flat(withAlpha(Ink, 120)), 0.6));
    for (int side : {-1, 1})
        wing(p, {59 + side * 4.0, 104}, {59 + side * 22.0, 100}, 5, QColor(0xe8, 0xa8, 0x30), 4);
    shape(p, ellipse({59, 105}, 4.2, 4.2), Red, 0.8);
    // The two sphinxes that draw it, the black one on the left and the white one on the right:
    // lions' bodies lying on the ground before the car, their long backs running out to either
    // side, their forepaws stretched towards the middle and their heads raised to face us.
    for (int side : {-1, 1}) {
        const bool dark = side < 0;
        const double x0 = 59 + side * 15.0; // the breast
        auto at = [&](double u, double y) { return QPointF(x0 + side * u, y); };
        const QColor body = dark ? QColor(0x3a, 0x36, 0x3e) : QColor(0xf2, 0xee, 0xe6);
        const QBrush fur(vertical(132, 156, mix(body, Qt::white, 0.22), mix(body, Qt::black, 0.18)));
        // The tail, curled forward along the haunch.
        QPainterPath tail(at(38, 149));
        tail.cubicTo(at(44, 152), at(44, 157), at(34, 156.5));
        p.strokePath(tail, inkPen(2.8));
        p.strokePath(tail, QPen(fur, 1.4, Qt::SolidLine, Qt::RoundCap));
        shape(p, ellipse(at(33, 156.3), 2.2, 1.4), dark ? QColor(0x1a, 0x18, 0x1e) : QColor(0xc8, 0xc0, 0xb0), 0.5);
        // The far foreleg, then the body from the breast to the rump, then the haunch drawn up
        // under it with its hind paw.
        tube(p, {at(2, 150), at(-6, 153)}, 4.2, fur);
        shape(p,
              smoothClosed({at(-4, 147), at(1, 139), at(12, 136.5), at(26, 137), at(37, 141), at(39, 149),
                            at(30, 154.5), at(8, 155), at(-2, 153)}),
              fur, 1.0);
        shape(p, ellipse(at(29, 147), 9, 7.5), fur, 0.9);
        shape(p, ellipse(at(21.5, 154.5), 4.4, 2.2), fur, 0.8);
        // The near foreleg, stretched out with its paw flat on the ground, the far paw beside it.
        shape(p, ellipse(at(-7.5, 152.8), 3.2, 2.1), fur, 0.7);
        tube(p, {at(5, 152), at(-9, 155.5)}, 4.6, fur);
        shape(p, ellipse(at(-10.5, 155.8), 3.6, 2.3), fur, 0.8);
        // The breast under the raised head, one with the body (no line between them), filling
        // between the lappets of the headcloth.
        p.fillPath(ellipse(at(0.5, 144), 6, 6.5), fur);
        sphinxHead(p, at(1, 130), dark, 1.1);
    }
}

// A bat's wing from `root` out to `tip`, its trailing edge cut between the finger bones.
void batWing(QPainter& p, QPointF root, double side) {
    auto at = [&](double x, double y) { return root + QPointF(side * x, y); };
    QPainterPath w(at(0, 0));
    w.cubicTo(at(10, -14), at(24, -22), at(40, -26));
    w.lineTo(at(44, -20));
    w.quadTo(at(34, -14), at(38, -4));
    w.quadTo(at(28, -6), at(28, 6));
    w.quadTo(at(18, 0), at(14, 12));
    w.quadTo(at(8, 4), at(0, 10));
    w.closeSubpath();
    shape(p, w, vertical(root.y() - 26, root.y() + 12, QColor(0x5a, 0x1c, 0x20), QColor(0x28, 0x08, 0x0c)), 1.0);
    p.setPen(QPen(QColor(0x8a, 0x3a, 0x3a), 0.8));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& end : {at(38, -4), at(28, 6), at(14, 12)})
        p.drawLine(at(6, -4), end);
}

void devil(QPainter& p) {
    QRadialGradient fire(QPointF(59, 60), 70);
    fire.setColorAt(0, QColor(0xa0, 0x30, 0x10, 160));
    fire.setColorAt(1, QColor(0x60, 0x10, 0x00, 0));
    fillArea(p, QRectF(0, 0, EW, EH), fire);
    // The half-block he squats on, with the ring the chains run from.
    const QPainterPath block = rect(40, 98, 38, 24);
    // The wings, then the dark body on its bird's legs.
    batWing(p, {52, 56}, -1);
    batWing(p, {66, 56}, 1);
    const QColor hide(0x7a, 0x3a, 0x28), fur(0x4a, 0x30, 0x24);
    const QPainterPath trunk = smoothClosed({{50, 56}, {68, 56}, {70, 72}, {67, 90}, {51, 90}, {48, 72}});
    shape(p, trunk, cloth(hide, 48, 70));
    shape(p, block, vertical(98, 122, QColor(0x4a, 0x46, 0x50), QColor(0x1a, 0x18, 0x1e)));
    p.strokePath(ellipse({59, 110}, 3.4, 3.4), QPen(Silver, 1.6));
    // Squatting on it on a goat's haunches and a bird's feet.
    for (int side : {-1, 1}) {
        tube(p, {{59 + side * 5.0, 84}, {59 + side * 15.0, 90}, {59 + side * 11.0, 97}}, 6.5,
             QBrush(cloth(fur, 44, 74)));
        for (int k = -1; k <= 1; ++k)
            line(p, {59 + side * 11.0, 97}, {59 + side * 11.0 + k * 3.0, 100.5}, QColor(0xe8, 0xd8, 0xb0), 1.1);
    }
    p.fillPath(ellipse({59, 74}, 5, 7), flat(QColor(0xe0, 0x90, 0x60, 90)));
    // One hand raised, the other holding a torch downward.
    arm(p, {{50, 60}, {40, 56}, {36, 44}}, 4.6, hide);
    line(p, {34.5, 40}, {36, 44}, Skin, 1.0);
    arm(p, {{68, 60}, {76, 70}, {78, 80}}, 4.6, hide);
    staff(p, {76, 74}, {82, 94}, 2, QBrush(Wood));
    QPainterPath flame(QPointF(82, 94));
    flame.quadTo(88, 98, 84, 106);
    flame.quadTo(82, 100, 79, 102);
    flame.quadTo(78, 97, 82, 94);
    shape(p, flame, vertical(94, 106, QColor(0xff, 0xe0, 0x60), QColor(0xf0, 0x60, 0x20)), 0.7);
    // The goat's head: horns, long ears, the reversed star above.
    for (int side : {-1, 1}) {
        QPainterPath horn(QPointF(59 + side * 2.0, 32));
        horn.cubicTo(59 + side * 10.0, 20, 59 + side * 20.0, 16, 59 + side * 23.0, 4);
        horn.cubicTo(59 + side * 17.0, 14, 59 + side * 13.0, 24, 59 + side * 9.0, 35);
        horn.closeSubpath();
        shape(p, horn, vertical(6, 36, QColor(0xf0, 0xe4, 0xc8), QColor(0x9a, 0x8a, 0x6a)), 0.9);
        QPainterPath ear(QPointF(59 + side * 6.0, 37));
        ear.quadTo(59 + side * 16.0, 34, 59 + side * 18.0, 40);
        ear.quadTo(59 + side * 12.0, 42, 59 + side * 6.0, 41);
        ear.closeSubpath();
        shape(p, ear, QColor(0x7a, 0x3a, 0x28), 0.8);
    }
    const QPainterPath face = smoothClosed({{50, 31}, {59, 27}, {68, 31}, {67, 45}, {62, 57}, {56, 57}, {51, 45}});
    shape(p, face, cloth(QColor(0x9a, 0x50, 0x34), 50, 68));
    shape(p, smoothClosed({{55, 52}, {63, 52}, {61, 64}, {59, 67}, {57, 64}}), fur, 0.8); // the beard
    // Two slanted eyes with the dark of the brow between them, each with its own slit pupil.
    for (int side : {-1, 1}) {
        const QPointF at(59 + side * 4.4, 39);
        const QPainterPath eye = smoothClosed({at + QPointF(-side * 1.9, 0.5), at + QPointF(0, -1.1),
                                               at + QPointF(side * 1.9, -0.9), at + QPointF(0, 0.9)});
        glow(p, eye, QColor(0xff, 0xd0, 0x30, 110), 1.1, 2);
        shape(p, eye, QColor(0xff, 0xe8, 0x50), 0.5);
        p.fillPath(ellipse(at, 0.35, 0.85), Ink);
    }
    p.strokePath(curve({{53.5, 36.2}, {59, 37.6}, {64.5, 36.2}}), inkPen(0.9));
    p.fillPath(ellipse({57.6, 51}, 0.8, 0.6), Ink);
    p.fillPath(ellipse({60.4, 51}, 0.8, 0.6), Ink);
    p.strokePath(star({59, 15}, 6, 6 * 0.382, 5, 90), QPen(QColor(0xf8, 0xf0, 0xe0), 1.1));
    // The man and the woman chained to the block, horned and tailed like their master.
    struct Captive {
        double x;
        bool woman;
    };
    for (const Captive& c : {Captive{24, false}, Captive{94, true}}) {
        const double s = c.x < 59 ? -1 : 1;
        QPainterPath tail(QPointF(c.x + s * 4, 130));
        tail.quadTo(c.x + s * 14, 136, c.x + s * 12, 146);
        p.strokePath(tail, inkPen(2.6));
        p.strokePath(tail, QPen(Skin, 1.2, Qt::SolidLine, Qt::RoundCap));
        if (c.woman) {
            for (int k = 0; k < 4; ++k)
                shape(p, ellipse({c.x + s * 12 + (k % 2) * 2.0 - 1, 147.0 + k * 1.8}, 1.5, 1.5),
                      QColor(0x8a, 0x3a, 0x8a), 0.5);
        } else {
            shape(p, polygon({{c.x + s * 12, 146}, {c.x + s * 10, 150}, {c.x + s * 13, 152}, {c.x + s * 14.5, 148}}),
                  QColor(0xf8, 0x8a, 0x20), 0.6);
        }
        for (double dx : {-3.0, 3.0})
            tube(p, {{c.x + dx, 128}, {c.x + dx * 1.1, 154}}, 4.2, Skin);
        shape(p, torso(c.x, 104, 132, c.woman), cloth(Skin, c.x - 6, c.x + 6), 1.0);
        arm(p, {{c.x - 6, 106}, {c.x - 8, 118}, {c.x - 7, 128}}, 3.2, Skin);
        arm(p, {{c.x + 6, 106}, {c.x + 8, 118}, {c.x + 7, 128}}, 3.2, Skin);
        head(p, {c.x, 95}, 5.5,
             {c.woman ? Blond : QColor(0x5a, 0x3a, 0x1c), c.woman ? HairStyle::Long : HairStyle::Short, false, White,
              -s * 0.5});
        for (int side : {-1, 1})
            shape(p, polygon({{c.x + side * 2.0, 89.5}, {c.x + side * 3.8, 84.5}, {c.x + side * 4.0, 90.5}}),
                  QColor(0xf0, 0xe4, 0xc8), 0.5);
        // The loose chain from the neck to the ring.
        QPainterPath chain(QPointF(c.x, 101));
        chain.quadTo(c.x - s * 8, 118, 59 + s * 3.4, 110);
        p.strokePath(chain, QPen(Ink, 2.4));
        p.strokePath(chain, QPen(Silver, 1.2, Qt::DotLine));
        p.strokePath(ellipse({c.x, 101}, 4, 1.6), QPen(Silver, 1.0));
    }
    shape(p, land({{-2, 152}, {40, 150}, {80, 153}, {120, 150}}), QColor(0x1c, 0x14, 0x14), 0.8);
}

// A ram's head carved in the stone of the throne.
void ramHead(QPainter& p, QPointF c, double r) {
    shape(p,
          smoothClosed({c + QPointF(-r * 0.5, -r * 0.7), c + QPointF(r * 0.5, -r * 0.7), c + QPointF(r * 0.35, r * 0.6),
                        c + QPointF(0, r * 0.95), c + QPointF(-r * 0.35, r * 0.6)}),
          QColor(0xe8, 0xe0, 0xd0), 0.8);
    for (int side : {-1, 1}) {
        QPainterPath spiral;
        for (int i = 0; i <= 30; ++i) {
            const double t = i / 30.0;
            const double a = side > 0 ? (-Pi / 2 + 2.6 * Pi * t) : (-Pi / 2 - 2.6 * Pi * t);
            const double rr = r * 0.7 * (1 - 0.7 * t);
            const QPointF pt(c.x() + side * r * 0.75 + rr * std::cos(a), c.y() - r * 0.15 + rr * std::sin(a));
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        p.strokePath(spiral, QPen(Ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(spiral, QPen(QColor(0xd8, 0xc8, 0xa8), 1.4, Qt::SolidLine, Qt::RoundCap));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (int side : {-1, 1})
        p.drawEllipse(c + QPointF(side * r * 0.22, -r * 0.1), 0.6, 0.6);
}

void emperor(QPainter& p) {
    // Bare red mountains.
    shape(p, peaks({{-2, 96}, {14, 70}, {26, 84}, {44, 58}, {60, 80}, {76, 60}, {96, 86}, {108, 66}, {120, 80}}),
          vertical(58, EH, QColor(0xb8, 0x5a, 0x38), QColor(0x6a, 0x2c, 0x1c)), 1.0);
    // The stone throne: its high back with ram's heads at the top corners, the seat he sits on,
    // the arms his hands rest on, each with a ram's head at its front.
    const QColor stone(0xb4, 0xb0, 0xb0);
    shape(p, rect(26, 30, 66, 116), cloth(stone, 26, 92), 1.1);
    for (const QPointF& at : {QPointF(31, 34), QPointF(87, 34)})
        ramHead(p, at, 6);
    shape(p, rect(28, 104, 62, 42), vertical(104, 146, QColor(0x7a, 0x76, 0x78), QColor(0x9a, 0x96, 0x98)), 1.0);
    shape(p, rect(25, 97, 68, 8), vertical(97, 105, mix(stone, Qt::white, 0.35), stone), 1.0); // the seat's edge
    for (double x : {14.0, 88.0}) {
        shape(p, rect(x, 86, 16, 60), cloth(stone, x, x + 16), 1.0);
        shape(p, rect(x - 1, 82, 18, 5), vertical(82, 87, mix(stone, Qt::white, 0.35), stone), 0.9);
    }
    for (const QPointF& at : {QPointF(22, 96), QPointF(96, 96)})
        ramHead(p, at, 5.5);

    // The emperor sits square on it: armoured shins and feet planted on the step, a red robe
    // falling from his knees, his lap, then the robe over his armour above the waist.
    for (double dx : {-7.0, 7.0}) {
        tube(p, {{59 + dx, 120}, {59 + dx * 1.1, 141}}, 5.5, QBrush(cloth(Silver, 50, 68)));
        shape(p, ellipse({59 + dx * 1.15, 143}, 4.2, 2.1), QColor(0x6a, 0x6a, 0x74), 0.7);
    }
    const QPainterPath skirt = polygon({{38, 100}, {80, 100}, {79, 134}, {59, 136}, {39, 134}});
    shape(p, skirt, cloth(Red, 38, 80), 1.0);
    p.save();
    p.setClipPath(skirt, Qt::IntersectClip);
    p.setPen(flatPen(withAlpha(mix(Red, Ink, 0.6), 150), 0.8));
    for (double x : {46.0, 53.0, 65.0, 72.0})
        p.drawLine(QPointF(x, 106), QPointF(x + (x - 59) * 0.08, 135));
    // The parting between the knees, where the cloth hangs into the lap.
    p.drawLine(QPointF(59, 104), QPointF(59, 128));
    p.restore();
    robe(p, {59, 60}, 12, 98, 16, Red, 2);
    shape(p, rect(52, 64, 14, 15), cloth(Silver, 52, 66), 0.7); // the breastplate
    // The lap: his thighs coming towards us side by side, the light on their tops, the rounds
    // of the knees at the front.
    const QPainterPath lap =
        ellipse({49.5, 96.5}, 11.5, 7).united(ellipse({68.5, 96.5}, 11.5, 7)).united(rect(44, 90, 30, 6));
    shape(p, lap, vertical(89, 104, mix(Red, Qt::white, 0.35), mix(Red, Ink, 0.2)), 1.0);
    p.strokePath(curve({{59, 93}, {59.3, 98}, {59, 103}}), QPen(flat(withAlpha(mix(Red, Ink, 0.7), 190)), 0.9));
    // His forearms lie along the arms of the throne, the hands over the rams' heads.
    arm(p, {{48, 64}, {40, 76}, {30, 84}}, 5, Red);
    arm(p, {{70, 64}, {78, 76}, {88, 84}}, 5, Red);
    // Ankh in his right hand.
    staff(p, {30, 66}, {30, 96}, 2.2, QBrush(gilt(66, 96)));
    QPainterPath loop = ellipse({30, 61}, 3.4, 4.6).subtracted(ellipse({30, 61}, 1.6, 2.8));
    shape(p, loop, Gold, 0.7);
    tube(p, {{25.5, 67}, {34.5, 67}}, 1.8, Gold);
    hand(p, {30, 84}, 2.4);
    // The orb in his left.
    shape(p, ellipse({88, 78}, 5, 5), gilt(73, 83), 0.8);
    tube(p, {{88, 73}, {88, 69}}, 1.2, Gold);
    tube(p, {{86.5, 70.5}, {89.5, 70.5}}, 1.0, Gold);
    hand(p, {88, 84}, 2.4);
    head(p, {59, 50}, 7.5, {White, HairStyle::Short, true, White});
    crown(p, {59, 44}, 15, 9, 4);
    // The step under his feet.
    shape(p, rect(10, 146, 98, 16), vertical(146, EH, QColor(0xa0, 0x9a, 0x96), QColor(0x6a, 0x64, 0x62)), 1.0);
}

void wheatEar(QPainter& p, QPointF base, double height, double lean) {
    const QPointF top(base.x() + lean, base.y() - height);
    line(p, base, top, QColor(0x9a, 0x7a, 0x2a), 1.0);
    for (int k = 0; k < 4; ++k) {
        const QPointF at = base + (top - base) * (0.62 + 0.11 * k);
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(side * 28 + lean * 3);
            shape(p, ellipse({side * 1.8, -1.6}, 1.4, 2.6), QColor(0xf2, 0xc8, 0x50), 0.5);
            p.restore();
        }
    }
}

void heartShield(QPainter& p, QPointF c, double size) {
    const double s = size / 2;
    QPainterPath h(QPointF(c.x(), c.y() + s * 0.95));
    h.cubicTo(c.x() - s * 1.3, c.y() + s * 0.1, c.x() - s * 0.9, c.y() - s * 1.05, c.x(), c.y() - s * 0.45);
    h.cubicTo(c.x() + s * 0.9, c.y() - s * 1.05, c.x() + s * 1.3, c.y() + s * 0.1, c.x(), c.y() + s * 0.95);
    h.closeSubpath();
    shape(p, h, cloth(QColor(0xd0, 0x6a, 0x4a), c.x() - s, c.x() + s), 1.0);
    QPainterPath venus = ellipse({c.x(), c.y() - s * 0.15}, s * 0.22, s * 0.22);
    venus.moveTo(c.x(), c.y() + s * 0.07);
    venus.lineTo(c.x(), c.y() + s * 0.55);
    venus.moveTo(c.x() - s * 0.18, c.y() + s * 0.33);
    venus.lineTo(c.x() + s * 0.18, c.y() + s * 0.33);
    p.strokePath(venus, QPen(Gold, 1.3, Qt::SolidLine, Qt::RoundCap));
}

void empress(QPainter& p) {
    // A wood and a waterfall behind the garden.
    shape(p, land({{-2, 86}, {30, 80}, {60, 84}, {90, 78}, {120, 82}}),
          vertical(78, EH, Grass, QColor(0x4a, 0x7a, 0x2c)), 0.9);
    Rng rng(41);
    for (int i = 0; i < 9; ++i) {
        const double x = i < 5 ? 4 + i * 7.0 : 82 + (i - 5) * 9.0;
        const double y = 64 + rng.range(-6, 6);
        tube(p, {{x, y + 10}, {x, y + 22}}, 1.6, Wood);
        shape(p, pebble(QRectF(x - 7, y - 8, 14, 20), 50 + i, 8, 0.15, 0.1),
              vertical(y - 8, y + 12, QColor(0x4e, 0x8a, 0x3a), QColor(0x22, 0x52, 0x22)), 0.8);
    }
    // The waterfall: a grey crag, the water pouring over its lip in strands that spread as they fall,
    // and spray where it lands.
    shape(p, polygon({{92, 86}, {94, 40}, {100, 28}, {112, 26}, {118, 36}, {118, 86}}),
          cloth(QColor(0x9a, 0x98, 0xa0), 92, 118), 0.9);
    QPainterPath fall(QPointF(100, 30));
    fall.quadTo(103, 29, 110, 29);
    fall.cubicTo(111, 50, 113, 70, 114, 84);
    fall.lineTo(96, 84);
    fall.cubicTo(97, 70, 99, 50, 100, 30);
    p.fillPath(fall, vertical(28, 86, QColor(0xe4, 0xf4, 0xff), QColor(0x6a, 0xaa, 0xe4)));
    for (int k = 0; k < 4; ++k) {
        const double top = 101.5 + k * 2.6;
        QPainterPath strand(QPointF(top, 31));
        strand.cubicTo(top, 50, top + (k - 1.5) * 1.2, 66, top + (k - 1.5) * 3.4, 84);
        p.strokePath(strand, QPen(flat(withAlpha(Qt::white, 170 - k * 20)), 0.8, Qt::SolidLine, Qt::RoundCap));
    }
    for (int k = 0; k < 5; ++k)
        shape(p, ellipse({96.5 + k * 4.4, 85 - (k % 2) * 1.4}, 3.4, 2.4), QColor(0xf6, 0xfa, 0xff), 0.5);
    // The couch and its red cushions.
    shape(p, rect(24, 70, 70, 56), cloth(QColor(0xd8, 0x9a, 0x38), 24, 94), 1.0);
    for (int side : {-1, 1}) {
        QPainterPath cushion;
        cushion.addRoundedRect(QRectF(59 + side * 28.0 - 8, 90, 16, 24), 5, 5);
        shape(p, cushion, cloth(Red, 59 + side * 28.0 - 8, 59 + side * 28.0 + 8), 0.9);
        p.strokePath(curve({{59 + side * 28.0 - 5, 102}, {59 + side * 28.0, 100}, {59 + side * 28.0 + 5, 102}}),
                     QPen(flat(withAlpha(Ink, 110)), 0.6));
    }
    // The empress in a white gown sprigged with pomegranates, her sceptre raised.
    const QPainterPath g = robe(p, {58, 62}, 11, 132, 27, White, 4);
    pattern(p, g, 9, 6, [&](QPointF at) {
        shape(p, ellipse(at, 1.8, 1.8), QColor(0xd8, 0x40, 0x30), 0.4);
        line(p, at + QPointF(0, -1.8), at + QPointF(0, -3.0), Leaf, 0.7);
    });
    arm(p, {{48, 66}, {40, 78}, {42, 88}}, 4.6, White);
    staff(p, {42, 62}, {41, 100}, 1.8, QBrush(gilt(62, 100)));
    shape(p, ellipse({42, 60}, 3, 3), gilt(57, 63), 0.7);
    hand(p, {42, 88}, 2.2);
    arm(p, {{68, 66}, {74, 80}, {68, 92}}, 4.6, White);
    head(p, {58, 50}, 7.5, {Blond, HairStyle::Long, false, White, 0.1});
    shape(p, ellipse({58, 44}, 7.4, 2.0), QColor(0x4a, 0x8a, 0x3a), 0.6); // a wreath of myrtle
    for (int i = 0; i < 12; ++i) {
        const double a = Pi * (1.05 + 0.9 * i / 11.0);
        const QPointF at(58 + 17 * std::cos(a), 50 + 17 * std::sin(a));
        shape(p, star(at, 3.2, 1.4, 6), gilt(at.y() - 3, at.y() + 3), 0.5);
    }
    heartShield(p, {92, 122}, 20);
    // Ripe wheat in front.
    for (int i = 0; i < 12; ++i)
        wheatEar(p, {4.0 + i * 10.0, 163}, 24 + (i % 3) * 4, (i % 2 ? 2.5 : -2.5));
}

void hangedMan(QPainter& p) {
    shape(p, land({{-2, 132}, {30, 124}, {70, 130}, {120, 122}}), QColor(0xa8, 0xc8, 0x98), 0.7);
    shape(p, land({{-2, 148}, {40, 144}, {80, 147}, {120, 143}}), vertical(143, EH, Grass, QColor(0x4a, 0x6a, 0x2a)),
          0.9);
    // The living tree: an upright trunk and a bough across it, both sprouting.
    const QBrush bark(cloth(QColor(0x8a, 0x5c, 0x2e), 52, 66));
    shape(p, polygon({{53, 20}, {65, 20}, {67, 152}, {51, 152}}), bark, 1.1);
    shape(p, smoothClosed({{6, 14}, {59, 11}, {112, 14}, {112, 22}, {59, 21}, {6, 22}}),
          vertical(11, 22, QColor(0xa8, 0x76, 0x40), QColor(0x6a, 0x44, 0x1e)), 1.1);
    for (const QPointF& at : {QPointF(12, 11), QPointF(30, 10), QPointF(90, 10), QPointF(106, 11), QPointF(53, 40),
                              QPointF(66, 128), QPointF(52, 140)}) {
        p.save();
        p.translate(at);
        p.rotate(at.x() < 59 ? -50 : 40);
        shape(p, ellipse({at.x() < 59 ? -4.0 : 4.0, 0}, 4.5, 2.2), QColor(0x5a, 0xa4, 0x3a), 0.6);
        p.restore();
    }
    // The rope round his right ankle.
    tube(p, {{59, 20}, {59, 30}}, 1.6, QColor(0xd8, 0xb8, 0x70));
    // Head down: the straight leg from the bough, the other bent behind it into a four.
    tube(p, {{59, 32}, {59, 70}}, 7, QBrush(cloth(Red, 55, 63)));
    tube(p, {{61, 68}, {77, 52}, {62, 44}}, 6.5, QBrush(cloth(Red, 60, 76)));
    shape(p, ellipse({59, 30}, 3.6, 2.4), QColor(0xf0, 0xc0, 0x40), 0.7);
    shape(p, ellipse({60, 43}, 2.4, 3.6), QColor(0xf0, 0xc0, 0x40), 0.7);
    // The arms folded behind his back make a triangle below the shoulders.
    shape(p, polygon({{47, 102}, {59, 82}, {71, 102}}), QColor(0x2e, 0x4e, 0x9a), 1.0);
    const QPainterPath tunic = smoothClosed({{51, 66}, {67, 66}, {70, 86}, {69, 104}, {49, 104}, {48, 86}});
    shape(p, tunic, cloth(Blue, 48, 70), 1.1);
    line(p, {50, 74}, {68, 74}, QColor(0x8a, 0x5a, 0x2a), 1.6);
    tube(p, {{50, 102}, {44, 92}, {52, 84}}, 4.4, QBrush(Blue));
    tube(p, {{68, 102}, {74, 92}, {66, 84}}, 4.4, QBrush(Blue));
    // The halo round his head, and his hair falling towards the ground.
    QRadialGradient halo(QPointF(59, 114), 15);
    halo.setColorAt(0.5, QColor(0xff, 0xe8, 0x70, 230));
    halo.setColorAt(1, QColor(0xff, 0xe0, 0x60, 0));
    p.fillPath(ellipse({59, 114}, 15, 15), halo);
    p.strokePath(ellipse({59, 114}, 11, 11), QPen(QColor(0xe8, 0xa8, 0x20), 1.2));
    // Upside down his hair falls from the crown of his head towards the ground.
    shape(p, smoothClosed({{52.5, 113}, {65.5, 113}, {66, 120}, {62.5, 126}, {59, 123.5}, {55.5, 126}, {52, 120}}),
          QBrush(vertical(113, 126, Blond, mix(Blond, Ink, 0.2))), 0.8);
    p.save();
    p.translate(59, 112);
    p.rotate(180);
    head(p, {0, 0}, 6.5, {Blond});
    p.restore();
}

void hierophant(QPainter& p) {
    // A grey hall: two pillars, the throne between them.
    shape(p, rect(-2, 110, 122, 52), vertical(110, EH, QColor(0x9a, 0x96, 0x9c), QColor(0x62, 0x5e, 0x66)), 0.8);
    p.setPen(flatPen(withAlpha(Ink, 90), 0.6));
    for (double y = 118; y < EH; y += 10)
        p.drawLine(QPointF(0, y), QPointF(EW, y));
    drawPillar(p, 6, 8, 14, 112, QColor(0x9c, 0x98, 0xa0));
    drawPillar(p, 98, 8, 14, 112, QColor(0x9c, 0x98, 0xa0));
    shape(p, rect(32, 30, 54, 84), cloth(QColor(0x8a, 0x84, 0x8e), 32, 86), 1.0);
    // The pontiff in red over white, with the triple crown and the triple cross.
    robe(p, {59, 52}, 12, 112, 28, Red, 4);
    shape(p, rect(55, 52, 8, 62), cloth(White, 55, 63), 0.7);
    for (double y : {62.0, 80.0, 98.0}) {
        line(p, {59, y - 3}, {59, y + 3}, Ink, 0.8);
        line(p, {56.5, y}, {61.5, y}, Ink, 0.8);
    }
    shape(p, smoothClosed({{47, 55}, {59, 52}, {71, 55}, {66, 62}, {52, 62}}), QColor(0x4a, 0x7a, 0x4a), 0.7);
    // Right hand raised in blessing.
    arm(p, {{48, 58}, {40, 64}, {40, 52}}, 4.6, Red);
    line(p, {39.2, 50}, {39.2, 46.5}, Skin, 1.1);
    line(p, {41, 50}, {41, 46.5}, Skin, 1.1);
    // The staff with three crossbars in the left.
    staff(p, {80, 26}, {80, 112}, 2, QBrush(gilt(26, 112)));
    for (double y : {30.0, 35.0, 40.0})
        tube(p, {{80 - (y - 24) * 0.35, y}, {80 + (y - 24) * 0.35, y}}, 1.4, Gold);
    arm(p, {{70, 58}, {78, 70}, {80, 76}}, 4.6, Red);
    head(p, {59, 42}, 7, {QColor(0xe0, 0xd8, 0xcc), HairStyle::Short, true, QColor(0xe4, 0xdc, 0xd0)});
    // The triple crown: three gold rings stacked to a point.
    QPainterPath tiara(QPointF(52, 37));
    tiara.quadTo(52, 20, 59, 14);
    tiara.quadTo(66, 20, 66, 37);
    tiara.closeSubpath();
    shape(p, tiara, cloth(Gold, 52, 66), 0.9);
    for (double y : {33.0, 27.0, 21.5})
        line(p, {53, y}, {65, y}, QColor(0xa8, 0x6a, 0x10), 1.2);
    shape(p, ellipse({59, 13}, 1.8, 1.8), Gold, 0.6);
    // The crossed keys at his feet.
    for (int side : {-1, 1}) {
        const QPointF head(59 + side * 9.0, 114), bit(59 - side * 9.0, 126);
        staff(p, head, bit, 1.6, QBrush(side < 0 ? Gold : Silver));
        QPainterPath bow = ellipse(head, 2.6, 2.6).subtracted(ellipse(head, 1.1, 1.1));
        shape(p, bow, side < 0 ? Gold : Silver, 0.6);
        shape(p, rect(bit.x() - 1.5, bit.y() - 1, 3, 3), side < 0 ? Gold : Silver, 0.5);
    }
    // Two tonsured monks kneeling before him, seen from behind: roses on one robe, lilies on the other.
    for (int side : {-1, 1}) {
        const double x = 59 + side * 27.0;
        const QPainterPath back =
            smoothClosed({{x - 13, 162}, {x - 12, 142}, {x - 6, 134}, {x + 6, 134}, {x + 12, 142}, {x + 13, 162}});
        shape(p, back, cloth(side < 0 ? QColor(0xd0, 0x5a, 0x30) : QColor(0xe8, 0xe4, 0xf0), x - 13, x + 13), 1.0);
        pattern(p, back, 8, 4, [&](QPointF at) {
            if (side < 0)
                shape(p, ellipse(at, 1.9, 1.9), QColor(0xb0, 0x18, 0x20), 0.4);
            else
                for (int k = -1; k <= 1; ++k)
                    line(p, at, at + QPointF(k * 1.6, -2.4), QColor(0x4a, 0x7a, 0x4a), 0.8);
        });
        shape(p, ellipse({x, 128}, 6, 6.5), QColor(0x6a, 0x44, 0x22), 0.9);
        shape(p, ellipse({x, 124}, 3.4, 2.2), Skin, 0.6); // the shaven crown
    }
}

void highPriestess(QPainter& p) {
    // The veil hung with pomegranates between the black and white pillars.
    const QPainterPath veil = rect(22, 14, 74, 126);
    shape(p, veil, vertical(14, 140, QColor(0xf0, 0xc0, 0x80), QColor(0xc8, 0x86, 0x50)), 0.9);
    pattern(p, veil, 17, 8, [&](QPointF at) {
        shape(p, ellipse(at, 2.8, 2.8), QColor(0xc0, 0x24, 0x2a), 0.5);
        p.fillPath(polygon({at + QPointF(-1.2, -2.6), at + QPointF(0, -4.2), at + QPointF(1.2, -2.6)}),
                   QColor(0xc0, 0x24, 0x2a));
        for (int side : {-1, 1})
            shape(p, ellipse(at + QPointF(side * 4.4, -1.5), 2.2, 1.0), QColor(0x4a, 0x8a, 0x3a), 0.4);
    });
    shape(p, rect(-2, 138, 122, 24), vertical(138, EH, QColor(0x4a, 0x7a, 0xc0), QColor(0x1e, 0x3e, 0x7a)), 0.8);
    for (int side : {-1, 1}) {
        const double x = side < 0 ? 6 : 98;
        const QColor c = side < 0 ? QColor(0x2a, 0x2a, 0x32) : QColor(0xf0, 0xee, 0xe8);
        drawPillar(p, x, 6, 14, 150, c);
        p.fillPath(textPath(side < 0 ? QStringLiteral("B") : QStringLiteral("J"),
                            font(QStringLiteral("DejaVu Serif"), 10, QFont::Bold), {x + 7, 40}),
                   side < 0 ? White : QColor(0x2a, 0x2a, 0x32));
    }
    // The seat of white stone.
    shape(p, rect(34, 84, 50, 56), cloth(QColor(0xe8, 0xe4, 0xe0), 34, 84), 1.0);
    // The priestess in blue, a white cross on her breast and the scroll in her lap.
    robe(p, {59, 64}, 11, 140, 24, Blue, 4);
    shape(p, smoothClosed({{52, 42}, {66, 42}, {69, 74}, {59, 69}, {49, 74}}), QColor(0xec, 0xf2, 0xfa), 0.8);
    shape(p,
          polygon({{57.5, 67},
                   {60.5, 67},
                   {60.5, 70},
                   {64, 70},
                   {64, 73},
                   {60.5, 73},
                   {60.5, 77},
                   {57.5, 77},
                   {57.5, 73},
                   {54, 73},
                   {54, 70},
                   {57.5, 70}}),
          White, 0.5);
    arm(p, {{49, 68}, {44, 82}, {52, 94}}, 4.6, Blue);
    arm(p, {{69, 68}, {74, 82}, {66, 94}}, 4.6, Blue);
    shape(p, rect(46, 92, 26, 6), vertical(92, 98, White, QColor(0xd8, 0xcc, 0xa8)), 0.8);
    for (double x : {46.0, 72.0})
        shape(p, ellipse({x, 95}, 2, 3.2), QColor(0xe8, 0xdc, 0xb4), 0.6);
    hand(p, {52, 94}, 2.1);
    hand(p, {66, 94}, 2.1);
    head(p, {59, 52}, 7, {QColor(0x2a, 0x1c, 0x14), HairStyle::Long});
    // The horned crown: a full moon between two crescents.
    const QColor moonlight(0xf4, 0xe6, 0x9a);
    for (int side : {-1, 1}) {
        const QPainterPath horn =
            ellipse({59 + side * 6.5, 38}, 5, 5).subtracted(ellipse({59 + side * 8.4, 36.2}, 4.4, 4.4));
        shape(p, horn, moonlight, 0.7);
    }
    shape(p, ellipse({59, 37}, 4.4, 4.4), moonlight, 0.8);
    // The crescent moon at her feet.
    shape(p, ellipse({59, 143}, 12, 6).subtracted(ellipse({59, 139.5}, 11, 5)), QColor(0xf6, 0xe0, 0x60), 0.8);
}

void justice(QPainter& p) {
    // A purple curtain between two grey pillars.
    shape(p, rect(20, 20, 78, 110), vertical(20, 130, QColor(0x8a, 0x4a, 0xa8), QColor(0x4a, 0x22, 0x60)), 0.9);
    p.setPen(flatPen(withAlpha(Ink, 90), 0.7));
    for (double x = 28; x < 96; x += 9)
        p.drawLine(QPointF(x, 22), QPointF(x + 1, 128));
    drawPillar(p, 6, 14, 14, 132, StoneGrey);
    drawPillar(p, 98, 14, 14, 132, StoneGrey);
    shape(p, rect(-2, 130, 122, 32), vertical(130, EH, QColor(0xb8, 0xb0, 0xa8), QColor(0x74, 0x6c, 0x66)), 0.8);
    // The seat, then Justice in red with a green mantle.
    shape(p, rect(30, 56, 58, 82), cloth(StoneGrey, 30, 88), 1.0);
    robe(p, {59, 62}, 12, 142, 27, Red, 4);
    shape(p, smoothClosed({{48, 64}, {59, 61}, {70, 64}, {66, 74}, {52, 74}}), QColor(0x3a, 0x8a, 0x5a), 0.7);
    shape(p, rect(55.5, 70, 7, 7), Gold, 0.6);
    // Sword raised in her right hand, scales hanging from her left.
    arm(p, {{48, 66}, {40, 80}, {40, 88}}, 4.8, Red);
    sword(p, {40, 82}, {40, 28}, 3.2);
    hand(p, {40, 86}, 2.3);
    arm(p, {{70, 66}, {78, 78}, {80, 84}}, 4.8, Red);
    scales(p, {80, 82}, 12);
    head(p, {59, 50}, 7.5, {QColor(0x7a, 0x4a, 0x22), HairStyle::Long});
    crown(p, {59, 44}, 13, 8, 3);
    shape(p, rect(57.5, 38.5, 3, 3), Blue, 0.5);
}

void lovers(QPainter& p) {
    // The sun behind the angel, and the angel in the clouds with spread wings.
    QRadialGradient sun(QPointF(59, 18), 22);
    sun.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
    sun.setColorAt(0.5, QColor(0xff, 0xd8, 0x50));
    sun.setColorAt(1, QColor(0xff, 0xc0, 0x30, 0));
    p.fillPath(ellipse({59, 18}, 22, 22), sun);
    p.setPen(QPen(QColor(0xf8, 0xc0, 0x30), 1.2));
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * i / 16;
        p.drawLine(QPointF(59 + 14 * std::cos(a), 18 + 14 * std::sin(a)),
                   QPointF(59 + 22 * std::cos(a), 18 + 22 * std::sin(a)));
    }
    wing(p, {52, 38}, {18, 18}, 16, QColor(0xd8, 0x44, 0x38), 6);
    wing(p, {66, 38}, {100, 18}, 16, QColor(0xd8, 0x44, 0x38), 6);
    robe(p, {59, 38}, 7, 56, 13, Purple, 2);
    arm(p, {{53, 40}, {44, 44}, {38, 42}}, 3.6, Purple);
    arm(p, {{65, 40}, {74, 44}, {80, 42}}, 3.6, Purple);
    head(p, {59, 30}, 5.5, {QColor(0xe0, 0x5a, 0x2a), HairStyle::Long});
    drawCloud(p, {50, 56}, 30);
    drawCloud(p, {74, 57}, 28);
    // A peak between the lovers, the two trees behind them.
    shape(p, peaks({{36, 150}, {59, 74}, {82, 150}}),
          vertical(74, 150, QColor(0x9a, 0x7a, 0x6a), QColor(0x5a, 0x4a, 0x44)), 0.9);
    shape(p, land({{-2, 140}, {40, 136}, {80, 138}, {120, 135}}), vertical(135, EH, Grass, QColor(0x4a, 0x7a, 0x2a)),
          0.9);
    // The tree of flames behind him: a trunk, boughs, and a flame at the end of every twig.
    tube(p, {{14, 140}, {15, 84}}, 3.2, Wood);
    const QPointF flames[] = {{15, 76}, {8, 82},  {22, 82},  {4, 92},  {26, 92},  {10, 94},
                              {20, 94}, {5, 104}, {25, 104}, {15, 88}, {12, 104}, {19, 104}};
    for (const QPointF& at : flames)
        line(p, {15, std::min(at.y() + 12, 120.0)}, at + QPointF(0, 3), Wood, 1.0);
    for (const QPointF& at : flames) {
        QPainterPath flame(at + QPointF(0, 3.5));
        flame.quadTo(at + QPointF(-4, 0), at + QPointF(0, -7));
        flame.quadTo(at + QPointF(4, 0), at + QPointF(0, 3.5));
        shape(p, flame, vertical(at.y() - 7, at.y() + 3, QColor(0xff, 0xe0, 0x60), QColor(0xf0, 0x60, 0x20)), 0.6);
    }
    tube(p, {{104, 140}, {103, 96}}, 3.4, Wood);
    shape(p, pebble(QRectF(90, 72, 28, 32), 17, 9, 0.15, 0.1), vertical(72, 104, QColor(0x5a, 0xa0, 0x44), Leaf), 0.9);
    for (const QPointF& at : {QPointF(96, 84), QPointF(106, 80), QPointF(112, 92), QPointF(100, 96)})
        shape(p, ellipse(at, 2.2, 2.2), Red, 0.5);
    QPainterPath snake(QPointF(100, 130));
    snake.cubicTo(110, 124, 96, 116, 106, 110);
    snake.cubicTo(112, 106, 100, 100, 105, 96);
    p.strokePath(snake, inkPen(3.2));
    p.strokePath(snake, QPen(QColor(0x6a, 0xb0, 0x40), 1.6, Qt::SolidLine, Qt::RoundCap));
    shape(p, ellipse({105, 95}, 2, 1.5), QColor(0x6a, 0xb0, 0x40), 0.5);
    // The man on the left looks to the woman; she looks up to the angel.
    struct Lover {
        double x;
        bool woman;
    };
    for (const Lover& l : {Lover{34, false}, Lover{84, true}}) {
        const double s = l.woman ? -1 : 1;
        for (double dx : {-2.6, 2.6})
            tube(p, {{l.x + dx, 122}, {l.x + dx * 1.1, 146}}, 4.8, Skin);
        const QPainterPath body = torso(l.x, 102, 126, l.woman);
        shape(p, body, cloth(Skin, l.x - 6, l.x + 6), 1.0);
        arm(p, {{l.x - s * 5, 104}, {l.x - s * 7, 114}, {l.x - s * 6, 122}}, 3.4, Skin);
        arm(p, {{l.x + s * 5, 104}, {l.x + s * 9, 110}, {l.x + s * 14, 108}}, 3.4, Skin);
        head(p, {l.x, 93}, 5.5,
             {l.woman ? Blond : QColor(0x6a, 0x40, 0x1c), l.woman ? HairStyle::Long : HairStyle::Short, false, White,
              s * 0.6});
    }
}

void magician(QPainter& p) {
    // Roses on the arbour above, lilies and roses in the garden below.
    for (int i = 0; i < 6; ++i)
        rose(p, {8.0 + i * 20.4, 6.0 + (i % 2) * 3}, 4.2);
    shape(p, rect(-2, 142, 122, 20), vertical(142, EH, Grass, QColor(0x4a, 0x7a, 0x2a)), 0.8);
    // The red cloak, the white robe, the snake girdle.
    const QPointF neck(52, 52);
    robe(p, neck, 15, 120, 30, Red, 3);
    robe(p, neck, 8, 120, 15, White, 2);
    shape(p, rect(44, 80, 16, 3.4), QColor(0x3c, 0x8c, 0x6c), 0.7);
    // The wand raised to the sky, the other hand pointing to the earth.
    arm(p, {{44, 56}, {37, 46}, {36, 36}}, 4.4, White);
    staff(p, {35.5, 14}, {36.5, 38}, 2.2, QBrush(White));
    for (double y : {13.0, 39.0})
        shape(p, ellipse({y < 20 ? 35.5 : 36.5, y}, 2, 2), White, 0.6);
    hand(p, {36, 35}, 2.2);
    arm(p, {{60, 56}, {68, 68}, {72, 82}}, 4.4, White);
    line(p, {72, 82}, {73, 88}, Ink, 2.4);
    line(p, {72, 82}, {73, 88}, Skin, 1.2);
    head(p, {52, 42}, 7, {QColor(0x2a, 0x1e, 0x16)});
    line(p, {45.4, 38}, {58.6, 38}, White, 1.6);
    drawLemniscate(p, {52, 27}, 8);
    // The table and the four tools upon it.
    shape(p, rect(6, 104, 106, 6), vertical(104, 110, QColor(0xc0, 0x88, 0x48), Wood), 1.0);
    shape(p, rect(10, 110, 98, 32), cloth(QColor(0x9a, 0x64, 0x32), 10, 108), 1.0);
    p.strokePath(rect(16, 114, 86, 24), QPen(flat(withAlpha(Ink, 110)), 0.6));
    chalice(p, {20, 104}, 13);
    pentacle(p, {40, 98}, 5.6);
    sword(p, {58, 101}, {84, 101}, 2.6);
    wand(p, {88, 103}, {108, 95});
    for (int i = 0; i < 6; ++i) {
        const double x = 6 + i * 21.0;
        if (i % 2)
            rose(p, {x, 152}, 3.6);
        else
            lily(p, {x, 160}, 14);
    }
}

void moon(QPainter& p) {
    // The moon: a sun-rayed disc holding a crescent face, dropping dew.
    const QPointF m(59, 28);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * Pi * i / 24;
        const double r1 = i % 2 ? 21 : 24;
        shape(p,
              polygon({m + QPointF(15 * std::cos(a - 0.1), 15 * std::sin(a - 0.1)),
                       m + QPointF(r1 * std::cos(a), r1 * std::sin(a)),
                       m + QPointF(15 * std::cos(a + 0.1), 15 * std::sin(a + 0.1))}),
              QColor(0xf8, 0xe0, 0x70), 0.5);
    }
    shape(p, ellipse(m, 15, 15), QColor(0xf8, 0xe8, 0x90), 1.0);
    const QPainterPath crescent = ellipse(m, 14, 14).subtracted(ellipse(m + QPointF(6, -2), 12, 12.5));
    shape(p, crescent, QColor(0xe8, 0xcc, 0x60), 0.7);
    QPainterPath profile(m + QPointF(-2, -12));
    profile.quadTo(m + QPointF(2, -6), m + QPointF(0, -3));
    profile.lineTo(m + QPointF(3, 0));
    profile.lineTo(m + QPointF(0, 2));
    profile.quadTo(m + QPointF(2, 5), m + QPointF(-1, 7));
    profile.quadTo(m + QPointF(1, 10), m + QPointF(-4, 12));
    p.strokePath(profile, inkPen(0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(m + QPointF(-3, -5), 0.8, 0.6);
    for (const QPointF& d : {QPointF(30, 52), QPointF(44, 58), QPointF(59, 56), QPointF(74, 58), QPointF(88, 52),
                             QPointF(38, 68), QPointF(80, 68)}) {
        QPainterPath drop(d + QPointF(0, -3));
        drop.quadTo(d + QPointF(2.2, 1), d + QPointF(0, 2));
        drop.quadTo(d + QPointF(-2.2, 1), d + QPointF(0, -3));
        shape(p, drop, QColor(0xf8, 0xd0, 0x50), 0.5);
    }
    // Far hills, the two towers, the path winding up from the pool.
    shape(p, peaks({{-2, 92}, {20, 82}, {40, 90}, {59, 76}, {78, 90}, {98, 82}, {120, 92}}),
          vertical(76, 100, QColor(0x5a, 0x6a, 0xa0), QColor(0x3a, 0x4a, 0x7a)), 0.8);
    shape(p, land({{-2, 100}, {40, 96}, {80, 98}, {120, 95}}),
          vertical(95, EH, QColor(0x4a, 0x8a, 0x54), QColor(0x2a, 0x5a, 0x3a)), 0.9);
    // The road narrows as it winds away, so it is drawn by its middle line and a width that
    // grows towards the viewer.
    const QPainterPath middle = smoothOpen({{59, 96}, {63, 108}, {55, 124}, {59, 142}});
    QPolygonF left, right;
    for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0;
        const QPointF at = middle.pointAtPercent(t);
        const double w = 1.6 + 8 * t;
        left << at - QPointF(w, 0);
        right.prepend(at + QPointF(w, 0));
    }
    QPainterPath road;
    road.addPolygon(left + right);
    road.closeSubpath();
    shape(p, road, vertical(94, 142, QColor(0x80, 0x7c, 0x6a), QColor(0xb4, 0xa2, 0x78)), 0.7);
    for (int side : {-1, 1}) {
        const double x = side < 0 ? 4 : 98;
        shape(p, rect(x, 60, 16, 52), cloth(StoneGrey, x, x + 16), 1.0);
        for (int k = 0; k < 4; ++k)
            shape(p, rect(x - 1 + k * 4.6, 55, 3.2, 5), cloth(StoneGrey, x, x + 16), 0.7);
        QPainterPath window = rect(x + 6, 68, 4, 7);
        shape(p, window, QColor(0xf8, 0xe0, 0x70), 0.6);
    }
    // The dog and the wolf howling at the moon.
    howler(p, {28, 118}, true, QColor(0xe8, 0xd8, 0xb0), false);
    howler(p, {90, 118}, false, QColor(0x80, 0x84, 0x90), true);
    // The pool and the crayfish crawling out of it.
    shape(p, ellipse({59, 150}, 40, 12), vertical(138, 162, QColor(0x5a, 0x9a, 0xe0), QColor(0x1e, 0x4a, 0x9a)), 0.9);
    p.strokePath(curve({{30, 148}, {40, 146}, {48, 148}}), QPen(flat(withAlpha(Qt::white, 150)), 0.7));
    const QColor shell(0xd8, 0x4a, 0x2a);
    const QBrush armour(cloth(shell, 52, 66));
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k)
            line(p, {59 + side * 3.0, 141.0 + k * 2.6}, {59 + side * 7.0, 143.0 + k * 2.6}, Ink, 0.7);
        tube(p, {{59 + side * 2.5, 137}, {59 + side * 7.0, 133}, {59 + side * 7.5, 127}}, 1.6, armour);
        // The claw: two jaws opening upward.
        shape(p,
              smoothClosed({{59 + side * 6.0, 128},
                            {59 + side * 5.0, 122},
                            {59 + side * 7.0, 119},
                            {59 + side * 7.6, 124},
                            {59 + side * 9.6, 120},
                            {59 + side * 10.0, 125},
                            {59 + side * 8.6, 129}}),
              armour, 0.6);
        line(p, {59 + side * 1.0, 133}, {59 + side * 5.0, 122}, Ink, 0.5);
    }
    for (int k = 0; k < 5; ++k)
        shape(p, ellipse({59, 152.0 - k * 3.0}, 3.4 - k * 0.2, 2.0), armour, 0.6);
    shape(p, ellipse({59, 136}, 3.2, 4), armour, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(57.8, 134), 0.6, 0.6);
    p.drawEllipse(QPointF(60.2, 134), 0.6, 0.6);
}

void starCard(QPainter& p) {
    sparkle(p, 23, 30, QRectF(4, 4, 110, 60));
    // The great star and the seven small ones round it.
    glow(p, star({59, 24}, 18, 7.5, 8), QColor(0xff, 0xf0, 0x80, 120), 5, 3);
    starOfEight(p, {59, 24}, 18, QColor(0xff, 0xe4, 0x50));
    for (const QPointF& at : {QPointF(14, 14), QPointF(30, 44), QPointF(14, 66), QPointF(104, 14), QPointF(88, 44),
                              QPointF(104, 66), QPointF(59, 58)})
        starOfEight(p, at, 5.2, QColor(0xf8, 0xf8, 0xf0));
    // A hill with a tree and its bird, the meadow and the pool.
    shape(p, land({{-2, 112}, {40, 108}, {70, 104}, {96, 88}, {120, 84}}),
          vertical(84, EH, QColor(0x6a, 0xa0, 0x48), QColor(0x2e, 0x5e, 0x2a)), 0.9);
    tube(p, {{104, 90}, {103, 64}}, 2.6, Wood);
    shape(p, pebble(QRectF(92, 50, 24, 22), 5, 8, 0.15, 0.1),
          vertical(50, 72, QColor(0x4e, 0x8a, 0x3a), QColor(0x22, 0x52, 0x22)), 0.8);
    shape(p, smoothClosed({{100, 50}, {104, 47}, {108, 50}, {104, 52}}), QColor(0xd8, 0x5a, 0x3a), 0.6);
    line(p, {100.5, 49.5}, {96, 47}, Ink, 0.8);
    const QPainterPath pool = ellipse({32, 142}, 34, 14);
    shape(p, pool, vertical(128, 156, QColor(0x6a, 0xa8, 0xe8), QColor(0x1e, 0x4a, 0x9a)), 0.9);
    // The maiden kneeling with one knee on the land and one foot in the water, pouring from two jugs.
    const QBrush skin(cloth(Skin, 46, 76));
    // A leg as thigh and shin, each narrowing towards the joint below it, so the knee bends
    // instead of curving like a hose.
    const auto leg = [&](QPointF hip, QPointF knee, QPointF ankle) {
        const auto segment = [&](QPointF a, QPointF b, double wa, double wb) {
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            const QPointF n(-d.y() / len, d.x() / len);
            return smoothClosed({a + n * wa / 2, (a + b) / 2 + n * (wa + wb) / 4 * 1.08, b + n * wb / 2,
                                 b + d / len * wb * 0.45, b - n * wb / 2, (a + b) / 2 - n * (wa + wb) / 4 * 1.08,
                                 a - n * wa / 2, a - d / len * wa * 0.4});
        };
        const QPainterPath thigh = segment(hip, knee, 9, 6.4), shin = segment(knee, ankle, 6.2, 3.8);
        p.strokePath(shin, inkPen(1.0));
        p.strokePath(thigh, inkPen(1.0));
        p.fillPath(shin, skin);
        p.fillPath(thigh, skin);
    };
    leg({65, 113}, {69, 135}, {86, 138}); // the knee on the land, the shin along it
    shape(p, ellipse({89, 138.5}, 3.6, 2.0), Skin, 0.6);
    leg({60, 112}, {45, 107}, {44, 135}); // the raised knee, the foot in the pool
    const QPainterPath body =
        smoothClosed({{54, 84}, {67, 84}, {68, 94}, {65, 104}, {70, 114}, {62, 121}, {55, 114}, {57, 104}, {54, 94}});
    shape(p, body, skin, 1.0);
    head(p, {60, 76}, 6.5, {Blond, HairStyle::Long, false, White, -0.5});
    // Run the neck into the shoulders without the seam of its lower edge.
    p.fillPath(rect(58.3, 82.2, 3.4, 3.9), cloth(Skin, 46, 76));
    shape(p, smoothClosed({{63, 72}, {67, 78}, {69, 92}, {66, 100}, {64, 90}, {62, 80}}), QColor(0xe8, 0xb8, 0x40),
          0.7);
    // Water from the right jug into the pool, from the left onto the land in five streams.
    arm(p, {{57, 88}, {46, 96}, {38, 100}}, 4.4, Skin);
    p.save();
    p.translate(34, 102);
    p.rotate(-40);
    shape(p, smoothClosed({{-4, -5}, {4, -5}, {5, 3}, {0, 6}, {-5, 3}}), cloth(QColor(0xe0, 0x8a, 0x40), -5, 5), 0.8);
    p.restore();
    QPainterPath stream1(QPointF(30, 104));
    stream1.quadTo(24, 116, 26, 138);
    p.strokePath(stream1, QPen(flat(withAlpha(QColor(0xe8, 0xf4, 0xff), 230)), 2.0, Qt::SolidLine, Qt::RoundCap));
    arm(p, {{65, 88}, {76, 98}, {84, 104}}, 4.4, Skin);
    p.save();
    p.translate(88, 106);
    p.rotate(40);
    shape(p, smoothClosed({{-4, -5}, {4, -5}, {5, 3}, {0, 6}, {-5, 3}}), cloth(QColor(0xe0, 0x8a, 0x40), -5, 5), 0.8);
    p.restore();
    for (int k = 0; k < 5; ++k) {
        QPainterPath s(QPointF(92, 108));
        s.quadTo(98 + k * 2, 116, 92 + k * 6, 140 + (k % 2) * 4);
        p.strokePath(s, QPen(flat(withAlpha(QColor(0xe8, 0xf4, 0xff), 220)), 1.0, Qt::SolidLine, Qt::RoundCap));
    }
}

void strength(QPainter& p) {
    shape(p, peaks({{-2, 98}, {30, 86}, {50, 96}, {76, 66}, {100, 90}, {120, 84}}),
          vertical(66, 110, QColor(0x6a, 0x8a, 0xc8), QColor(0x4a, 0x6a, 0xa8)), 0.8);
    shape(p, land({{-2, 110}, {40, 104}, {80, 108}, {120, 102}}), vertical(102, EH, Grass, QColor(0x4a, 0x7a, 0x2a)),
          0.9);
    // The lion, his body going off to the right, his head turned up to her.
    const QColor coat(0xe0, 0x9a, 0x3a);
    const QBrush fur(vertical(96, 146, mix(coat, Qt::white, 0.2), mix(coat, Qt::black, 0.2)));
    QPainterPath tail(QPointF(112, 116));
    tail.cubicTo(122, 124, 120, 100, 113, 96);
    p.strokePath(tail, inkPen(3.2));
    p.strokePath(tail, QPen(fur, 1.6, Qt::SolidLine, Qt::RoundCap));
    shape(p, ellipse({113, 95}, 2.8, 3.4), QColor(0xa0, 0x52, 0x14), 0.6);
    // Far legs first, then the body, then the near legs, each with a bend at the knee.
    tube(p, {{104, 126}, {101, 136}, {104, 145}}, 6.5, fur);
    tube(p, {{82, 128}, {84, 137}, {81, 145}}, 6.5, fur);
    shape(p, smoothClosed({{70, 108}, {92, 106}, {112, 110}, {115, 126}, {102, 134}, {80, 134}, {68, 124}}), fur, 1.0);
    tube(p, {{110, 128}, {107, 138}, {111, 146}}, 6.5, fur);
    tube(p, {{89, 130}, {91, 138}, {89, 146}}, 6.5, fur);
    for (double x : {81.0, 89.0, 104.0, 111.0})
        shape(p, ellipse({x + 1.5, 146.5}, 4, 2.2), fur, 0.7);
    // The woman in white, a garland of roses at her waist and in her hair, closing his jaws: one
    // hand over his muzzle, the other under his chin. She stands close to him, so her arms reach
    // him bent at the elbow.
    p.save();
    p.translate(6, 0);
    const QPainterPath dress = smoothClosed({{36, 52},
                                             {29.5, 55},
                                             {30.5, 66},
                                             {33.5, 80},
                                             {28, 108},
                                             {15, 150},
                                             {40, 153},
                                             {65, 150},
                                             {52, 108},
                                             {46.5, 80},
                                             {49.5, 66},
                                             {50.5, 55},
                                             {44, 52}});
    shape(p, dress, cloth(White, 15, 65));
    p.save();
    p.setClipPath(dress, Qt::IntersectClip);
    p.setPen(flatPen(withAlpha(mix(White, Ink, 0.6), 140), 0.8));
    for (int i = 0; i < 5; ++i) {
        const double t = (i - 2) / 2.0;
        QPainterPath fold(QPointF(40 + t * 4, 84));
        fold.quadTo(40 + t * 9, 118, 40 + t * 19, 153);
        p.drawPath(fold);
    }
    p.restore();
    for (int i = 0; i < 5; ++i)
        rose(p, {32.5 + i * 3.8, 80.0 + std::sin(i * 1.3) * 1.0}, 1.8);
    // His head raised to her, in front of the edge of her skirt.
    const QPointF lion(71, 94);
    lionHead(p, lion, 16);
    // His jaws, still a little apart, between her hands.
    shape(p,
          smoothClosed({lion + QPointF(-4.2, 5), lion + QPointF(0, 3.9), lion + QPointF(4.2, 5), lion + QPointF(0, 8)}),
          QColor(0x7a, 0x1c, 0x18), 0.7);
    for (int side : {-1, 1})
        shape(p,
              polygon(
                  {lion + QPointF(side * 2.5, 4.6), lion + QPointF(side * 1.5, 4.6), lion + QPointF(side * 2.0, 6.3)}),
              White, 0.4);
    // Her arms bend at the elbow, the full white sleeves widening to the cuff: the far arm from
    // her left shoulder down to his chin, the near arm across her body to his muzzle.
    const auto sleeve = [&](std::vector<QPointF> path, double from, double to) {
        std::vector<QPointF> left, right;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const QPointF d = path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0];
            const double len = std::hypot(d.x(), d.y());
            const QPointF n(-d.y() / len, d.x() / len);
            const double w = from + (to - from) * double(i) / double(path.size() - 1);
            left.push_back(path[i] + n * w / 2);
            right.insert(right.begin(), path[i] - n * w / 2);
        }
        left.insert(left.end(), right.begin(), right.end());
        shape(p, smoothClosed(left), cloth(White, path.front().x() - 6, path.back().x() + 6), 1.0);
    };
    sleeve({{48.5, 57.5}, {51, 68}, {52.5, 78}, {56, 90}, {61, 100}}, 6.5, 10);
    hand(p, lion + QPointF(-5.5, 9), 2.9);
    sleeve({{32, 59}, {35, 70}, {38.5, 80}, {49, 88}, {58, 94}}, 7, 10.5);
    hand(p, lion + QPointF(-6.5, 1.5), 2.9);
    head(p, {40, 42}, 7, {Blond, HairStyle::Long, false, White, 0.6});
    for (int i = 0; i < 5; ++i)
        shape(p, ellipse({34.0 + i * 3.0, 35.5 + std::abs(i - 2) * 0.8}, 1.6, 1.6), Red, 0.4);
    drawLemniscate(p, {40, 25}, 8);
    p.restore();
}

void sunCard(QPainter& p) {
    // The sun with a face, straight and waving rays turn about.
    const QPointF s(59, 34);
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * i / 16 + Pi / 16;
        const QPointF u(std::cos(a), std::sin(a)), n(-u.y(), u.x());
        if (i % 2) {
            shape(p, polygon({s + u * 19 + n * 3, s + u * 34, s + u * 19 - n * 3}), QColor(0xf8, 0xc0, 0x30), 0.6);
        } else {
            QPainterPath wave(s + u * 19);
            wave.cubicTo(s + u * 24 + n * 4, s + u * 27 - n * 4, s + u * 32);
            p.strokePath(wave, inkPen(2.6));
            p.strokePath(wave, QPen(QColor(0xf8, 0xd0, 0x40), 1.2, Qt::SolidLine, Qt::RoundCap));
        }
    }
    QRadialGradient disc(s - QPointF(5, 5), 24);
    disc.setColorAt(0, QColor(0xff, 0xf4, 0xa0));
    disc.setColorAt(1, QColor(0xf8, 0xb0, 0x20));
    shape(p, ellipse(s, 19, 19), disc, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (int side : {-1, 1})
        p.drawEllipse(s + QPointF(side * 6, -2), 1.4, 1.1);
    p.strokePath(curve({s + QPointF(-5, 7), s + QPointF(0, 9.5), s + QPointF(5, 7)}), inkPen(1.0));
    p.strokePath(curve({s + QPointF(0, -1), s + QPointF(1, 4), s + QPointF(-1, 4)}), inkPen(0.7));
    // The wall and the sunflowers over it.
    for (int i = 0; i < 4; ++i) {
        const double x = 14 + i * 30.0;
        tube(p, {{x, 100}, {x + (i % 2 ? 2 : -2), 82}}, 1.6, Leaf);
        sunflower(p, {x + (i % 2 ? 2 : -2), 78}, 7.5);
    }
    shape(p, rect(-2, 96, 122, 24), vertical(96, 120, QColor(0xc8, 0xc4, 0xbc), QColor(0x90, 0x8c, 0x86)), 1.0);
    p.setPen(flatPen(withAlpha(Ink, 120), 0.6));
    for (int r = 0; r < 4; ++r) {
        const double y = 96 + r * 6.0;
        p.drawLine(QPointF(0, y), QPointF(EW, y));
        for (double x = (r % 2) * 7.0; x < EW; x += 14)
            p.drawLine(QPointF(x, y), QPointF(x, y + 6));
    }
    shape(p, rect(-2, 120, 122, 42), vertical(120, EH, Grass, QColor(0x4a, 0x7a, 0x2a)), 0.8);
    // The white horse, walking to the right.
    const QBrush hide(vertical(100, 150, QColor(0xff, 0xff, 0xff), QColor(0xc8, 0xcc, 0xd4)));
    QPainterPath tail(QPointF(30, 118));
    tail.cubicTo(22, 120, 20, 132, 24, 140);
    tail.cubicTo(26, 132, 28, 126, 32, 124);
    shape(p, tail, QColor(0xe8, 0xe4, 0xd8), 0.8);
    // Legs with a joint and a dark hoof each; the near foreleg lifted mid-stride.
    const auto horseLeg = [&](std::vector<QPointF> joints) {
        tube(p, joints, 4.2, hide);
        const QPointF foot = joints.back();
        shape(p,
              polygon(
                  {foot + QPointF(-2.4, -1), foot + QPointF(2.4, -1), foot + QPointF(2.8, 2), foot + QPointF(-2.6, 2)}),
              QColor(0x5a, 0x50, 0x48), 0.6);
    };
    horseLeg({{36, 126}, {33, 137}, {35, 145}});
    horseLeg({{72, 126}, {75, 136}, {74, 145}});
    shape(p,
          smoothClosed(
              {{30, 118}, {42, 112}, {60, 113}, {74, 111}, {81, 117}, {79, 128}, {68, 132}, {50, 131}, {36, 132}}),
          hide, 1.1);
    horseLeg({{43, 129}, {47, 138}, {45, 145}});
    horseLeg({{77, 125}, {86, 131}, {84, 139}});
    const QPainterPath neck = smoothClosed({{68, 120},
                                            {74, 106},
                                            {80, 96},
                                            {85, 92},
                                            {90, 94},
                                            {97, 101},
                                            {99, 105},
                                            {95, 108},
                                            {89, 105},
                                            {84, 107},
                                            {81, 116},
                                            {80, 124}});
    shape(p, neck, hide, 1.0);
    shape(p, polygon({{83.5, 93.5}, {85, 86.5}, {88, 93}}), hide, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(88.5, 98), 0.9, 0.9);
    p.drawEllipse(QPointF(96.6, 104), 0.6, 0.6);
    QPainterPath mane(QPointF(84, 93));
    mane.quadTo(74, 98, 70, 114);
    p.strokePath(mane, QPen(Ink, 3.8, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(mane, QPen(QColor(0xf0, 0xe8, 0xd4), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The child riding bareback, arms wide, the red banner streaming behind.
    staff(p, {46, 112}, {30, 54}, 1.6, QBrush(Wood));
    QPainterPath banner(QPointF(31, 58));
    banner.cubicTo(22, 52, 14, 66, 4, 60);
    banner.lineTo(8, 84);
    banner.cubicTo(18, 90, 26, 76, 36, 80);
    banner.closeSubpath();
    shape(p, banner, cloth(QColor(0xd8, 0x3a, 0x30), 4, 36), 0.9);
    // The child is drawn about the seat and then enlarged, so he holds his own against the horse.
    p.save();
    p.translate(60, 116);
    p.scale(1.2, 1.2);
    p.translate(-60, -116);
    // A small child's build: a round head, a plump body, a short bent leg astride the horse.
    tube(p, {{59, 110}, {66, 114}, {65, 122}}, 4.0, QBrush(cloth(Skin, 58, 68)));
    shape(p, ellipse({66, 123.5}, 2.4, 1.5), Skin, 0.6);
    shape(
        p,
        smoothClosed({{54.5, 94}, {61.5, 94}, {63.5, 100}, {64, 107}, {61, 113}, {55, 113}, {52.5, 107}, {52.5, 100}}),
        cloth(Skin, 52, 64), 1.0);
    p.strokePath(curve({{56, 106}, {58.5, 107.5}, {61, 106}}), QPen(flat(withAlpha(Ink, 120)), 0.6));
    arm(p, {{55, 97}, {50, 102}, {46.5, 105.7}}, 3.0, Skin);
    arm(p, {{62, 97}, {69, 93}, {75, 89}}, 3.0, Skin);
    head(p, {58, 86.5}, 6.2, {Blond});
    for (int i = 0; i < 5; ++i)
        shape(p, ellipse({54.0 + i * 2.0, 82.0 - (i == 2) * 1.0}, 1.3, 1.3), QColor(0xf8, 0xc8, 0x20), 0.4);
    shape(p, smoothClosed({{58, 81}, {66, 74}, {62, 82}}), Red, 0.5);
    p.restore();
}

void tower(QPainter& p) {
    for (const QPointF& at : {QPointF(14, 18), QPointF(90, 10), QPointF(108, 34)})
        shape(p, cloud(at, 36), vertical(at.y() - 12, at.y() + 8, QColor(0x5a, 0x58, 0x6c), QColor(0x2a, 0x28, 0x38)),
              0.8);
    // The rock and the tower on it.
    shape(p, peaks({{-2, 148}, {20, 132}, {38, 118}, {82, 118}, {98, 130}, {120, 142}}),
          vertical(118, EH, QColor(0x6a, 0x62, 0x5a), QColor(0x2a, 0x26, 0x24)), 1.0);
    const QPainterPath body = polygon({{44, 120}, {46, 44}, {72, 44}, {74, 120}});
    shape(p, body, cloth(QColor(0xb8, 0xac, 0x98), 44, 74), 1.1);
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    p.setPen(flatPen(withAlpha(Ink, 120), 0.6));
    for (int r = 0; r < 16; ++r) {
        const double y = 44 + r * 5.0;
        p.drawLine(QPointF(40, y), QPointF(78, y));
        for (double x = 40 + (r % 2) * 4.5; x < 78; x += 9)
            p.drawLine(QPointF(x, y), QPointF(x, y + 5));
    }
    p.restore();
    for (int k = 0; k < 5; ++k)
        shape(p, rect(44 + k * 6.0, 38, 4, 7), cloth(QColor(0xb8, 0xac, 0x98), 44, 74), 0.7);
    // Fire from the windows and the top.
    for (const QPointF& w : {QPointF(52, 62), QPointF(64, 80), QPointF(54, 98)}) {
        shape(p, rect(w.x() - 3, w.y() - 4, 6, 9), QColor(0x2a, 0x10, 0x08), 0.7);
        QPainterPath flame(w + QPointF(-3, 0));
        flame.quadTo(w + QPointF(-6, -8), w + QPointF(-1, -12));
        flame.quadTo(w + QPointF(0, -6), w + QPointF(3, -10));
        flame.quadTo(w + QPointF(4, -4), w + QPointF(3, 0));
        flame.closeSubpath();
        shape(p, flame, vertical(w.y() - 12, w.y(), QColor(0xff, 0xe0, 0x60), QColor(0xf0, 0x50, 0x18)), 0.6);
    }
    QPainterPath blaze(QPointF(46, 40));
    blaze.quadTo(40, 30, 48, 22);
    blaze.quadTo(50, 30, 54, 26);
    blaze.quadTo(56, 16, 62, 14);
    blaze.quadTo(60, 24, 66, 24);
    blaze.quadTo(72, 26, 76, 32);
    blaze.quadTo(74, 36, 72, 40);
    blaze.closeSubpath();
    glow(p, blaze, QColor(0xff, 0x90, 0x20, 130), 4, 3);
    shape(p, blaze, vertical(14, 40, QColor(0xff, 0xf0, 0x80), QColor(0xf0, 0x58, 0x18)), 0.8);
    // The lightning bolt from the clouds and the crown it knocks away.
    const QPainterPath bolt = polygon({{118, 0},
                                       {86, 22},
                                       {95, 26},
                                       {72, 40},
                                       {81, 43},
                                       {58, 60},
                                       {88, 38},
                                       {79, 35},
                                       {104, 18},
                                       {95, 15},
                                       {110, -2}});
    glow(p, bolt, QColor(0xff, 0xff, 0xa0, 160), 4, 3);
    shape(p, bolt, QColor(0xff, 0xf4, 0x80), 0.8);
    p.save();
    p.translate(30, 26);
    p.rotate(-35);
    crown(p, {0, 0}, 16, 10, 4);
    p.restore();
    // Two people falling headlong, and sparks of fire falling with them.
    struct Faller {
        QPointF at;
        double turn;
        QColor robe;
        bool crowned;
    };
    for (const Faller& f : {Faller{{22, 84}, 25, Blue, true}, Faller{{96, 92}, -20, Red, false}}) {
        p.save();
        p.translate(f.at);
        p.rotate(180 + f.turn);
        for (double dx : {-2.5, 2.5})
            tube(p, {{dx, 8}, {dx * 2.2, 22}}, 3.4, QBrush(f.robe.darker(130)));
        shape(p, gown({0, -6}, 5.5, 12, 8), cloth(f.robe, -8, 8), 1.0);
        arm(p, {{-5, -4}, {-11, -10}, {-14, -16}}, 2.8, f.robe);
        arm(p, {{5, -4}, {11, -10}, {14, -16}}, 2.8, f.robe);
        head(p, {0, -13}, 5, {f.crowned ? QColor(0x6a, 0x40, 0x1c) : Blond});
        if (f.crowned) crown(p, {0, -17}, 8, 4.5, 3);
        p.restore();
    }
    Rng rng(16);
    for (int i = 0; i < 12; ++i) {
        const QPointF at(rng.range(6, 112), rng.range(48, 116));
        if (at.x() > 40 && at.x() < 78) continue;
        shape(p, polygon({at + QPointF(0, -3), at + QPointF(1.6, 0), at + QPointF(0, 2), at + QPointF(-1.6, 0)}),
              QColor(0xff, 0xd8, 0x50), 0.5);
    }
}

void wheel(QPainter& p) {
    // The four creatures in the corners.
    creature(p, {15, 16}, Creature::Angel);
    creature(p, {103, 16}, Creature::Eagle);
    creature(p, {15, 138}, Creature::Bull);
    creature(p, {103, 138}, Creature::Lion);
    const QPointF c(59, 90);
    // The snake going down on the left.
    QPainterPath snake(QPointF(26, 46));
    snake.cubicTo(16, 58, 30, 70, 20, 84);
    snake.cubicTo(12, 96, 26, 106, 20, 120);
    p.strokePath(snake, inkPen(4.2));
    p.strokePath(snake, QPen(QColor(0xe8, 0xc0, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap));
    shape(p, smoothClosed({{17, 119}, {23, 119}, {22, 125}, {20, 126.5}, {18, 125}}), QColor(0xe8, 0xc0, 0x30), 0.6);
    p.fillPath(ellipse({18.8, 122}, 0.5, 0.5), Ink);
    p.fillPath(ellipse({21.2, 122}, 0.5, 0.5), Ink);
    line(p, {20, 126.5}, {20, 129}, Red, 0.6);
    // The wheel: an outer ring lettered at the four quarters, spokes, signs between them.
    shape(p, ellipse(c, 34, 34), gilt(c.y() - 34, c.y() + 34), 1.2);
    shape(p, ellipse(c, 26, 26), cloth(QColor(0x3a, 0x6a, 0xc0), c.x() - 26, c.x() + 26), 1.0);
    const QFont letters = font(QStringLiteral("DejaVu Serif"), 8, QFont::Bold);
    const char16_t* quarter[4] = {u"T", u"A", u"R", u"O"};
    for (int i = 0; i < 4; ++i) {
        const double a = -Pi / 2 + i * Pi / 2;
        p.fillPath(textPath(QString::fromUtf16(quarter[i]), letters, c + QPointF(30 * std::cos(a), 30 * std::sin(a))),
                   QColor(0x6a, 0x2a, 0x10));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x2a, 0x10));
    for (int i = 0; i < 4; ++i) {
        const double a = -Pi / 4 + i * Pi / 2;
        p.drawEllipse(c + QPointF(30 * std::cos(a), 30 * std::sin(a)), 1.3, 1.3);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        line(p, c + QPointF(6 * std::cos(a), 6 * std::sin(a)), c + QPointF(26 * std::cos(a), 26 * std::sin(a)),
             QColor(0xf0, 0xd8, 0x80), 1.0);
    }
    // The four elements' signs between the spokes.
    const QColor mark(0xf8, 0xf0, 0xd8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mark, 0.9));
    for (int i = 0; i < 4; ++i) {
        const double a = -Pi / 2 + Pi / 8 + i * Pi / 2 + Pi / 4;
        const QPointF m = c + QPointF(17 * std::cos(a), 17 * std::sin(a));
        switch (i) {
        case 0:
            p.drawPolygon(QPolygonF({m + QPointF(0, -3), m + QPointF(3, 2.5), m + QPointF(-3, 2.5)}));
            break;
        case 1:
            p.drawEllipse(m, 2.6, 2.6);
            p.drawLine(m + QPointF(-2.6, 0), m + QPointF(2.6, 0));
            break;
        case 2:
            p.drawEllipse(m + QPointF(0, -0.8), 2, 2);
            p.drawLine(m + QPointF(0, 1.2), m + QPointF(0, 4));
            p.drawLine(m + QPointF(-1.6, 2.8), m + QPointF(1.6, 2.8));
            break;
        default:
            for (double dy : {-1.6, 1.6}) {
                QPainterPath w(m + QPointF(-3, dy));
                w.cubicTo(m + QPointF(-1, dy - 2), m + QPointF(1, dy + 2), m + QPointF(3, dy));
                p.drawPath(w);
            }
            break;
        }
    }
    shape(p, ellipse(c, 6, 6), gilt(c.y() - 6, c.y() + 6), 0.9);
    shape(p, ellipse(c, 2, 2), Red, 0.6);
    // The jackal-headed one rising on the right, his back against the rim.
    p.save();
    p.translate(4, 0); // clear of the letter on the rim
    const QColor jackal(0xc8, 0x4a, 0x2a);
    const QBrush redHide(cloth(jackal, 88, 104));
    tube(p, {{96, 112}, {100, 122}, {96, 130}}, 4, redHide);
    tube(p, {{93, 112}, {90, 122}, {86, 128}}, 4, redHide);
    shape(p, smoothClosed({{92, 94}, {100, 92}, {101, 104}, {98, 114}, {91, 114}, {90, 104}}), redHide, 1.0);
    shape(p, rect(90.5, 104, 10, 3), Gold, 0.6);
    arm(p, {{92, 96}, {86, 102}, {88, 110}}, 3, jackal);
    arm(p, {{99, 96}, {104, 104}, {106, 110}}, 3, jackal);
    const QColor muzzle(0x9a, 0x32, 0x1c);
    shape(p, polygon({{93, 86}, {94, 74}, {98, 84}}), muzzle, 0.7);
    shape(p, smoothClosed({{92, 92}, {92, 85}, {96, 82}, {100, 84}, {107, 86}, {108, 89}, {100, 91}, {97, 94}}),
          cloth(muzzle, 90, 108), 0.9);
    p.fillPath(ellipse({96.5, 86}, 0.7, 0.6), Ink);
    p.fillPath(ellipse({107.5, 87.3}, 0.8, 0.8), Ink);
    p.restore();
    // The blue sphinx with her sword sitting on top: a lion's body on its haunches, upright at the
    // breast, so she looks out over the wheel.
    const QColor blue(0x5a, 0x86, 0xd0);
    const QBrush hide(cloth(blue, 40, 80));
    const double top = c.y() - 34;
    QPainterPath tail(QPointF(72, top - 4));
    tail.cubicTo(82, top - 2, 82, top - 14, 78, top - 18);
    p.strokePath(tail, inkPen(2.4));
    p.strokePath(tail, QPen(hide, 1.0, Qt::SolidLine, Qt::RoundCap));
    shape(p, ellipse({78, top - 19}, 1.8, 2.4), QBrush(blue.darker(140)), 0.6);
    shape(p, ellipse({67, top - 6}, 8, 6.5), hide, 1.0); // the haunch
    shape(p,
          smoothClosed({{46, top - 16},
                        {54, top - 14},
                        {64, top - 11},
                        {70, top - 4},
                        {66, top + 1},
                        {46, top + 1},
                        {44, top - 8}}),
          hide, 1.0);
    tube(p, {{66, top - 2}, {70, top + 1}}, 2.6, hide);
    for (double x : {47.0, 52.0})
        tube(p, {{x, top - 8}, {x, top + 1}}, 2.8, hide);
    sword(p, {56, top - 12}, {56, top - 40}, 2.4);
    sphinxHead(p, {49, top - 21}, false, 0.9);
    hand(p, {56, top - 13}, 1.9);
}

void world(QPainter& p) {
    creature(p, {15, 16}, Creature::Angel);
    creature(p, {103, 16}, Creature::Eagle);
    creature(p, {15, 138}, Creature::Bull);
    creature(p, {103, 138}, Creature::Lion);
    // The wreath of laurel, bound with red ribbons above and below.
    const QPointF c(59, 82);
    const double rx = 30, ry = 50;
    for (int i = 0; i < 40; ++i) {
        const double a = 2 * Pi * i / 40;
        const QPointF at(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
        const double tangent = std::atan2(ry * std::cos(a), -rx * std::sin(a)) * 180 / Pi;
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(tangent + side * 35);
            shape(p, ellipse({3.5, 0}, 4.2, 1.8), i % 2 ? QColor(0x4a, 0x9a, 0x3a) : QColor(0x3a, 0x80, 0x2e), 0.5);
            p.restore();
        }
    }
    for (double y : {c.y() - ry, c.y() + ry}) {
        const QPainterPath bow = lemniscate({c.x(), y}, 8);
        p.strokePath(bow, QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(bow, QPen(Red, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The dancer: one leg crossed behind the other, a wand in each hand, a sash wound about her.
    tube(p, {{58, 100}, {57, 124}}, 4.4, Skin);
    tube(p, {{61, 100}, {70, 112}, {60, 118}}, 4.2, Skin);
    const QPainterPath body = smoothClosed(
        {{54.5, 66}, {63.5, 66}, {64, 76}, {62, 84}, {64.5, 96}, {62, 103}, {55, 103}, {53, 96}, {56, 84}, {54, 76}});
    shape(p, body, cloth(Skin, 53, 65), 1.0);
    QPainterPath sash(QPointF(64, 66));
    sash.cubicTo(46, 74, 70, 86, 52, 98);
    sash.cubicTo(46, 104, 44, 112, 48, 120);
    sash.cubicTo(52, 112, 54, 104, 62, 100);
    sash.cubicTo(76, 88, 50, 78, 66, 70);
    sash.closeSubpath();
    shape(p, sash, cloth(Purple, 44, 76), 0.9);
    arm(p, {{54, 68}, {44, 74}, {38, 82}}, 3, Skin);
    arm(p, {{64, 68}, {74, 66}, {80, 60}}, 3, Skin);
    staff(p, {36, 76}, {40, 88}, 1.6, QBrush(White));
    staff(p, {78, 54}, {82, 66}, 1.6, QBrush(White));
    hand(p, {38, 82}, 1.9);
    hand(p, {80, 60}, 1.9);
    head(p, {59, 58}, 5.5, {QColor(0x4a, 0x2a, 0x14), HairStyle::Long, false, White, -0.4});
}

void paintScene(QPainter& p, int card) {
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

    // The card: a dark border round a parchment face. Everything else is painted inside the
    // border, so the rounded corners stay clear.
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
    paintScene(p, card);
    p.restore();
    p.strokePath(windowPath, QPen(Ink, 1.6));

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

void paintSmallTarotCard(QPainter& p, int card) {
    // The card without its name plate, for a page that names it beside the picture: the frame,
    // the numeral and the scene, laid out like the full card.
    const CardInfo& info = Cards[std::size_t(card)];
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, 45, 73);
    QPainterPath edge;
    edge.addRoundedRect(outer, 4, 4);
    p.fillPath(edge, vertical(0, 74, QColor(0x2c, 0x24, 0x46), QColor(0x14, 0x10, 0x24)));
    QPainterPath face;
    face.addRoundedRect(outer.adjusted(2, 2, -2, -2), 2.5, 2.5);
    QLinearGradient parchment(0, 0, 46, 74);
    parchment.setColorAt(0, QColor(0xfb, 0xf3, 0xdc));
    parchment.setColorAt(1, QColor(0xe6, 0xd4, 0xa8));
    p.fillPath(face, parchment);
    const QPainterPath numeral =
        textPathFitted(QString::fromUtf16(info.numeral), font(QStringLiteral("DejaVu Serif"), 9, QFont::Bold),
                       QRectF(8, 4.2, 30, 8.6));
    p.fillPath(numeral, QColor(0x3a, 0x22, 0x10));
    const double k = 38.0 / EW;
    const QRectF window(4, 15, EW * k, EH * k);
    QPainterPath windowPath;
    windowPath.addRoundedRect(window, 1.5, 1.5);
    p.fillPath(windowPath, vertical(window.top(), window.bottom(), info.skyTop, info.skyBottom));
    p.save();
    p.setClipPath(windowPath);
    p.translate(window.topLeft());
    p.scale(k, k);
    paintScene(p, card);
    p.restore();
    p.strokePath(windowPath, QPen(Ink, 0.8));
}

} // namespace assets::art
