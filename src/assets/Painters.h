#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class QImage;
class QPainter;

// The painters behind Pictures.h. Each paints one picture in its nominal coordinates (the
// caller has already scaled the painter for the device-pixel ratio).
namespace assets::art {

// The looks of a rune stone: the five rune sets of the reading, then the astrology stones and
// the numerology stones, each a material of its own.
enum class StoneStyle { Gold, Ice, Jade, Spirit, Field, Lapis, Amber };

enum class Planet { None, Sun, Moon, MercuryVenus, Mars, Jupiter, Saturn };

// How a stone lies. Whichever way it lies the light falls from above, as on a table under a
// lamp: only the rune (and the stone's outline) turn.
enum class Lie {
    Upright,
    OnItsSide,  // the stone lies on its long side, the top of the rune to the right
    UpsideDown, // the rune mirrored top to bottom, as the reading window shows a reversed rune
};

struct StoneFace {
    int glyph = -1;        // index into RuneGlyphs; -1 for a blank face
    bool question = false; // a question mark in place of a rune
    QString number;        // a small numeral cut below the rune
    Planet planet = Planet::None;
    Lie lie = Lie::Upright;
};

inline constexpr double StoneWidth = 113;
inline constexpr double StoneHeight = 151;

// A stone in the box (0, 0, 113, 151), or (0, 0, 151, 113) when it lies on its side; `seed`
// varies its outline and markings, the same for every way it lies.
void paintStone(QPainter& p, StoneStyle style, std::uint32_t seed, const StoneFace& face);

// The centre line of the gilt border inside a Lapis stone of `seed` (the stones of the stars):
// whatever is inlaid on the face keeps a clear margin from it.
QPainterPath inlayBorder(std::uint32_t seed);

void paintSunSign(QPainter& p, int sign);         // 200x200, sign 0..11 (Aries..Pisces)
void paintTarotCard(QPainter& p, int card);       // 142x250, card 0..16 in list order
void paintSmallSunSign(QPainter& p, int sign);    // 48x48, the sign's medallion alone
void paintSmallTarotCard(QPainter& p, int card);  // 46x74, the card without its name plate
void paintSpreadDiagram(QPainter& p, int spread); // 63x84, spread 0..4 (Cross..Single)
// Where a spread layout puts its stones, in casting order (empty for an unknown spread).
std::vector<QRectF> spreadStonePlaces(int spread);
void paintSideCollage(QPainter& p);                  // 241x748
void paintSelectionPointer(QPainter& p);             // 32x32, black and white only
void paintProgramButtonIcon(QPainter& p, int index); // 32x32
void paintProgramIcon(QPainter& p, int size);        // size x size

// A small stone for a list, drawn pixel by pixel into the whole of `image` (about 16 x 22 device
// pixels and up): its rim and the rune's strokes fall on whole pixels, `line` pixels wide, so
// nothing smudges into grey. `glyph` indexes RuneGlyphs; -1 leaves the stone bare.
void paintSmallRuneStone(QImage& image, int glyph, int line);

} // namespace assets::art
