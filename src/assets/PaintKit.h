#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// Small drawing helpers shared by all the picture painters.
namespace assets::kit {

// A tiny deterministic generator, so a picture comes out the same on every run and machine.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : m_state(seed * 2654435761u + 0x9e3779b9u) { next(); }
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double unit() { return (next() >> 8) / double(1u << 24); } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint32_t m_state;
};

// Paints `paint` into `image` (already sized and cleared) as bands of at most `bandRows` device
// rows, each band a view onto the same pixels. Qt's raster engine hands any fill that covers
// more than about a hundred pixel runs to helper threads and waits for them; for pictures this
// small the hand-over costs many times the fill, so pictures are painted in bands short enough
// that most fills stay on this thread. `paint` is called once per band and must draw the whole
// picture each time (the band clips it).
void paintInBands(QImage& image, qreal ratio, const std::function<void(QPainter&)>& paint, int bandRows = 90);

// Lays a brush over a rectangle. Without antialiasing a rectangle is one run of pixels per row,
// which the raster engine fills at once on this thread; the brushes used with it fade out (or
// meet other edges) before the rectangle's border, so its unsmoothed edge never shows.
void fillArea(QPainter& p, const QRectF& area, const QBrush& brush);

// A closed curve through the points (Catmull-Rom turned into cubic Bezier segments).
QPainterPath smoothClosed(const std::vector<QPointF>& points, double tension = 1.0);

// An open curve through the points.
QPainterPath smoothOpen(const std::vector<QPointF>& points);

// A pebble outline inside `box`: an ellipse squared off by `squareness` (0 ellipse .. 1 nearly a
// rectangle), its radius nudged by up to `wobble` (fraction) at `corners` points. With
// `smooth` false the points are joined by straight cuts, like a broken chunk of ice.
QPainterPath pebble(const QRectF& box, std::uint32_t seed, int corners, double wobble, double squareness,
                    bool smooth = true);

// The area covered by stroking `centre` with a pen of `width`.
QPainterPath strokeArea(const QPainterPath& centre, double width, Qt::PenCapStyle cap = Qt::RoundCap,
                        Qt::PenJoinStyle join = Qt::RoundJoin);

// A soft drop shadow of `shape` (layers of decreasing darkness), drawn before the shape.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur, int alpha, int layers = 4);

// A glow around `shape`: a few wide translucent strokes of `colour`.
void glow(QPainter& p, const QPainterPath& shape, const QColor& colour, double radius, int layers = 5);

// A cut line: a groove along `centre`, shadowed along its upper wall and with a lit lower lip, as
// a carving looks with the light from above.
struct Groove {
    QColor lip;   // light caught by the lower edge outside the groove
    QColor wall;  // the upper wall in shadow
    QColor floor; // the floor of the groove
};
// `floorShift` is how far (in stroke widths) the lit floor sits below the shadowed wall: deep for
// a cut that shows its depth, shallow for a cut filled with colour, whose edge only darkens.
void carve(QPainter& p, const QPainterPath& centre, double width, const Groove& colours, double floorShift = 0.38);

// Text as a path, centred on `centre` (the middle of the ink box). Hinting is off, so the shape is
// the same on every platform.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre);
// Text as a path fitted inside `box` (shrunk to fit, never enlarged above the font's size).
QPainterPath textPathFitted(const QString& text, QFont font, const QRectF& box);

QFont font(const QString& family, double pixelSize, int weight = QFont::Normal, bool italic = false);

// A top-to-bottom gradient from `a` at `top` to `b` at `bottom`.
QLinearGradient vertical(double top, double bottom, const QColor& a, const QColor& b);

// A five-pointed or n-pointed star.
QPainterPath star(QPointF centre, double outer, double inner, int points, double rotationDeg = -90);

// A brush and a pen of one colour that keep translucent fills on this thread. Qt's raster
// engine hands every translucent solid-colour fill of a hundred spans or more to helper threads
// and waits for them, which for pictures this small costs many times the fill itself (and far
// more on a busy machine). A gradient whose two ends differ by one step of alpha looks the same
// and is filled here. Opaque colours are filled here anyway and stay plain.
QBrush flat(const QColor& colour);
QPen flatPen(const QColor& colour, double width, Qt::PenCapStyle cap = Qt::RoundCap,
             Qt::PenJoinStyle join = Qt::RoundJoin);

QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);

// Speckle texture: a tile of random light and dark grains (cached, drawn once per process).
const QImage& grainTile();

} // namespace assets::kit
