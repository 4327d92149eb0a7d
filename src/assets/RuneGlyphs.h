#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QStringView>

#include <array>

// The 24 runes of the Elder Futhark as strokes. Every picture that carries a rune draws it from
// this one table, so a glyph is right (or wrong) everywhere at once.
//
// A glyph lives in a unit box: x from 0 (left) to 1 (right), y from 0 (top) to 1 (bottom), the
// full height being the length of the main stave. A stroke is a polyline, optionally closed.
namespace assets {

struct GlyphPoint {
    double x;
    double y;
};

struct GlyphStroke {
    int count = 0; // points used
    bool closed = false;
    std::array<GlyphPoint, 6> points{};
};

struct RuneGlyph {
    QStringView name; // as the reading spells it: "Fehu", "Ehwaz", ...
    int strokeCount = 0;
    std::array<GlyphStroke, 5> strokes{};
};

inline constexpr int RuneGlyphCount = 24;

// In futhark order: Fehu, Uruz, Thurisaz, Ansuz, Raidho, Kenaz, Gebo, Wunjo, Hagalaz, Nauthiz,
// Isa, Jera, Eihwaz, Perthro, Algiz, Sowilo, Tiwaz, Berkano, Ehwaz, Mannaz, Laguz, Ingwaz,
// Dagaz, Othala.
extern const std::array<RuneGlyph, RuneGlyphCount> RuneGlyphs;

// Index into RuneGlyphs of the rune called `name` (case-insensitive), or -1 (also for "Blank").
int RuneGlyphIndex(QStringView name);

// The glyph's centre lines mapped into `box`: the unit box is scaled to the box's height and
// centred horizontally on the glyph's own extent, so one-stave runes sit in the middle too.
// `aspect` is the width of the unit box relative to its height.
QPainterPath RuneGlyphPath(int glyph, const QRectF& box, double aspect = 0.6);

} // namespace assets
