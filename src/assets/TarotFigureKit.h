#pragma once

#include "assets/PaintKit.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cstdint>
#include <initializer_list>
#include <vector>

// The figure kit of the tarot cards: the palette, and the people, things and beasts every scene
// is built from. Each is drawn like a coloured woodcut: flat colours lightly shaded, one ink line
// round every shape, and people built the same way on every card (an oval head, a robe hanging
// from the shoulders, limbs as tubes with round hands).
namespace assets::art::tarot {

using namespace kit;

// Every scene is drawn in a box of this size, inside the card's picture window.
inline constexpr double EW = 118, EH = 160;

// ---- palette ------------------------------------------------------------------------------

inline const QColor Ink(0x2a, 0x1a, 0x0e);
inline const QColor Gold(0xf0, 0xc0, 0x48);
inline const QColor Silver(0xd8, 0xdc, 0xe4);
inline const QColor Skin(0xf6, 0xd0, 0xa8);
inline const QColor Red(0xc4, 0x32, 0x2a);
inline const QColor Blue(0x2e, 0x5e, 0xb8);
inline const QColor Grass(0x6a, 0xa4, 0x40);
inline const QColor Leaf(0x3a, 0x7a, 0x30);
inline const QColor Purple(0x74, 0x40, 0x98);
inline const QColor White(0xf8, 0xf4, 0xe8);
inline const QColor StoneGrey(0xae, 0xac, 0xb4);
inline const QColor Wood(0x8a, 0x58, 0x2c);
inline const QColor Blond(0xf0, 0xc4, 0x50);
inline const QColor Brown(0x5a, 0x36, 0x1c);
inline const QColor Grey(0xe4, 0xe4, 0xe4);
inline const QColor Water(0x4a, 0x8c, 0xd8);

// ---- drawing helpers ----------------------------------------------------------------------

QPen inkPen(double w = 1.1);

// Fills a shape and draws its ink line.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, double line = 1.1);

void line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double w);

QLinearGradient gilt(double top, double bottom);

// Cloth lit from the left: lighter on the left edge, darker on the right.
QLinearGradient cloth(const QColor& c, double left, double right);

QPainterPath rect(double x, double y, double w, double h);

QPainterPath ellipse(QPointF c, double rx, double ry);

QPainterPath polygon(std::initializer_list<QPointF> points);

QPainterPath curve(const std::vector<QPointF>& points);

// A limb, a rope or a staff: a tube along the points with an ink edge.
void tube(QPainter& p, const std::vector<QPointF>& points, double w, const QBrush& fill);

void hand(QPainter& p, QPointF c, double r = 2.2);

// An arm in a sleeve (or bare, with Skin) ending in a hand.
void arm(QPainter& p, const std::vector<QPointF>& points, double w, const QColor& sleeve);

// Ground that rises to the ridge through `ridge` (left to right) and runs to the foot of the box.
QPainterPath land(const std::vector<QPointF>& ridge);

QPainterPath peaks(std::initializer_list<QPointF> ridge);

QPainterPath cloud(QPointF c, double w);

void drawCloud(QPainter& p, QPointF c, double w, const QColor& colour = QColor(0xf8, 0xfa, 0xff));

QPainterPath pillar(double x, double top, double w, double bottom);

void drawPillar(QPainter& p, double x, double top, double w, double bottom, const QColor& colour);

QPainterPath lemniscate(QPointF c, double halfWidth);

void drawLemniscate(QPainter& p, QPointF c, double halfWidth);

void crown(QPainter& p, QPointF base, double w, double h, int points, const QColor& jewel = Red);

// ---- people -------------------------------------------------------------------------------

enum class HairStyle { Short, Long, Bald };

struct Look {
    QColor hair = Brown;
    HairStyle style = HairStyle::Short;
    bool beard = false;
    QColor beardColour = White;
    double turn = 0; // -1 looking left .. 1 looking right
};

// A head of radius `r` round `c`, with its neck, hair and face.
void head(QPainter& p, QPointF c, double r, const Look& look = {});

// The outline of a robe hanging from the shoulders (half-width `shoulder` at the neck) to a hem
// of half-width `hem` at `hemY`.
QPainterPath gown(QPointF neck, double shoulder, double hemY, double hem);

void folds(QPainter& p, const QPainterPath& outline, QPointF neck, double shoulder, double hemY, double hem,
           const QColor& c, int count);

QPainterPath robe(QPainter& p, QPointF neck, double shoulder, double hemY, double hem, const QColor& c,
                  int foldCount = 3);

// Sprinkles small motifs over a shape, as on an embroidered robe or a tapestry.
template <typename Motif>
void pattern(QPainter& p, const QPainterPath& area, double step, double offset, Motif&& motif) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF box = area.boundingRect();
    int row = 0;
    for (double y = box.top() + offset; y < box.bottom() + step; y += step * 0.86, ++row)
        for (double x = box.left() + (row % 2 ? step / 2 : 0); x < box.right() + step; x += step)
            motif(QPointF(x, y));
    p.restore();
}

// A feathered wing from `root` to `tip`; its trailing edge hangs `depth` below the leading edge.
void wing(QPainter& p, QPointF root, QPointF tip, double depth, const QColor& colour, int feathers = 5);

// A bare torso from the shoulders (`top`) to the thighs (`bottom`): broad-shouldered for a man,
// narrow-waisted and full at the hips for a woman.
QPainterPath torso(double x, double top, double bottom, bool woman);

// ---- things -------------------------------------------------------------------------------

void chalice(QPainter& p, QPointF base, double h);

void pentacle(QPainter& p, QPointF c, double r);

void sword(QPainter& p, QPointF hilt, QPointF tip, double w);

void staff(QPainter& p, QPointF a, QPointF b, double w, const QBrush& fill);

// A budding wooden staff.
void wand(QPainter& p, QPointF a, QPointF b);

void scales(QPainter& p, QPointF top, double half);

void rose(QPainter& p, QPointF c, double r, const QColor& colour = Red);

void lily(QPainter& p, QPointF base, double h);

void sunflower(QPainter& p, QPointF c, double r);

void sparkle(QPainter& p, std::uint32_t seed, int count, const QRectF& area, int alpha = 220);

// An eight-rayed star.
void starOfEight(QPainter& p, QPointF c, double r, const QColor& colour);

// ---- beasts -------------------------------------------------------------------------------

// A lion's face in its mane, looking at the viewer.
void lionHead(QPainter& p, QPointF c, double r);

// The faces of the four creatures of the corners, each on its cloud with a book.
enum class Creature { Angel, Eagle, Bull, Lion };

void creature(QPainter& p, QPointF c, Creature kind);

// A dog or wolf sitting and howling up at the sky, facing right from `seat` (the haunch).
void howler(QPainter& p, QPointF seat, bool facingRight, const QColor& coat, bool pointedEars);

} // namespace assets::art::tarot
