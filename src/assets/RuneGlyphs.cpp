#include "assets/RuneGlyphs.h"

#include <algorithm>

namespace assets {
namespace {

constexpr GlyphStroke line(GlyphPoint a, GlyphPoint b) {
    return {2, false, {a, b}};
}
constexpr GlyphStroke open3(GlyphPoint a, GlyphPoint b, GlyphPoint c) {
    return {3, false, {a, b, c}};
}
constexpr GlyphStroke open4(GlyphPoint a, GlyphPoint b, GlyphPoint c, GlyphPoint d) {
    return {4, false, {a, b, c, d}};
}
constexpr GlyphStroke open5(GlyphPoint a, GlyphPoint b, GlyphPoint c, GlyphPoint d, GlyphPoint e) {
    return {5, false, {a, b, c, d, e}};
}
constexpr GlyphStroke closed4(GlyphPoint a, GlyphPoint b, GlyphPoint c, GlyphPoint d) {
    return {4, true, {a, b, c, d}};
}
constexpr GlyphStroke closed5(GlyphPoint a, GlyphPoint b, GlyphPoint c, GlyphPoint d, GlyphPoint e) {
    return {5, true, {a, b, c, d, e}};
}

constexpr RuneGlyph glyph(QStringView name, GlyphStroke a) {
    return {name, 1, {a}};
}
constexpr RuneGlyph glyph(QStringView name, GlyphStroke a, GlyphStroke b) {
    return {name, 2, {a, b}};
}
constexpr RuneGlyph glyph(QStringView name, GlyphStroke a, GlyphStroke b, GlyphStroke c) {
    return {name, 3, {a, b, c}};
}

} // namespace

// Staves run the full height; branches leave a stave at the conventional steep angles. The
// horizontal positions are where a carver would put them in a glyph about 0.6 as wide as tall.
const std::array<RuneGlyph, RuneGlyphCount> RuneGlyphs = {{
    // Fehu: two branches rising to the right from the stave.
    glyph(u"Fehu", line({0.2, 0}, {0.2, 1}), line({0.2, 0.32}, {0.8, 0.02}), line({0.2, 0.6}, {0.8, 0.3})),
    // Uruz: stave, then a long arm falling to a shorter right leg.
    glyph(u"Uruz", open4({0.2, 1}, {0.2, 0}, {0.8, 0.3}, {0.8, 1})),
    // Thurisaz: the thorn on the right of the stave.
    glyph(u"Thurisaz", line({0.25, 0}, {0.25, 1}), open3({0.25, 0.25}, {0.75, 0.5}, {0.25, 0.75})),
    // Ansuz: two branches falling to the right from the top of the stave.
    glyph(u"Ansuz", line({0.2, 0}, {0.2, 1}), line({0.2, 0.02}, {0.8, 0.32}), line({0.2, 0.3}, {0.8, 0.6})),
    // Raidho: a closed bow at the top and a leg kicked out to the lower right.
    glyph(u"Raidho", open5({0.2, 1}, {0.2, 0}, {0.74, 0.25}, {0.2, 0.5}, {0.8, 1})),
    // Kenaz: an open angle pointing left.
    glyph(u"Kenaz", open3({0.76, 0.1}, {0.24, 0.5}, {0.76, 0.9})),
    // Gebo: the cross of two diagonals.
    glyph(u"Gebo", line({0.08, 0.04}, {0.92, 0.96}), line({0.92, 0.04}, {0.08, 0.96})),
    // Wunjo: a small pennant at the top of the stave.
    glyph(u"Wunjo", open4({0.25, 1}, {0.25, 0}, {0.74, 0.22}, {0.25, 0.44})),
    // Hagalaz: two staves joined by one falling bar.
    glyph(u"Hagalaz", line({0.16, 0}, {0.16, 1}), line({0.84, 0}, {0.84, 1}), line({0.16, 0.32}, {0.84, 0.6})),
    // Nauthiz: a stave crossed by a short falling bar.
    glyph(u"Nauthiz", line({0.5, 0}, {0.5, 1}), line({0.2, 0.33}, {0.8, 0.6})),
    // Isa: the bare stave.
    glyph(u"Isa", line({0.5, 0}, {0.5, 1})),
    // Jera: two hooked angles, the upper opening right, the lower opening left.
    glyph(u"Jera", open3({0.46, 0.1}, {0.12, 0.37}, {0.46, 0.64}), open3({0.54, 0.36}, {0.88, 0.63}, {0.54, 0.9})),
    // Eihwaz: a stave with a hook to the right at the top and to the left at the foot.
    glyph(u"Eihwaz", open4({0.82, 0.22}, {0.5, 0}, {0.5, 1}, {0.18, 0.78})),
    // Perthro: the lot cup, open to the right at top and bottom.
    glyph(u"Perthro", line({0.2, 0}, {0.2, 1}), open3({0.2, 0}, {0.52, 0.3}, {0.82, 0.06}),
          open3({0.2, 1}, {0.52, 0.7}, {0.82, 0.94})),
    // Algiz: the stave with two arms raised.
    glyph(u"Algiz", line({0.5, 0}, {0.5, 1}), open3({0.12, 0.06}, {0.5, 0.46}, {0.88, 0.06})),
    // Sowilo: the sun's lightning stroke.
    glyph(u"Sowilo", open4({0.74, 0}, {0.26, 0.36}, {0.74, 0.64}, {0.26, 1})),
    // Tiwaz: the spear head.
    glyph(u"Tiwaz", line({0.5, 0}, {0.5, 1}), open3({0.12, 0.34}, {0.5, 0}, {0.88, 0.34})),
    // Berkano: two closed bows on the right of the stave.
    glyph(u"Berkano", closed5({0.25, 1}, {0.25, 0}, {0.76, 0.25}, {0.25, 0.5}, {0.76, 0.75})),
    // Ehwaz: two staves joined by a dipping bar.
    glyph(u"Ehwaz", open5({0.14, 1}, {0.14, 0}, {0.5, 0.32}, {0.86, 0}, {0.86, 1})),
    // Mannaz: two staves and the cross between their tops.
    glyph(u"Mannaz", open3({0.14, 1}, {0.14, 0}, {0.86, 0.44}), open3({0.86, 1}, {0.86, 0}, {0.14, 0.44})),
    // Laguz: a stave with one branch falling to the right.
    glyph(u"Laguz", open3({0.3, 1}, {0.3, 0}, {0.76, 0.3})),
    // Ingwaz: the closed lozenge.
    glyph(u"Ingwaz", closed4({0.5, 0.06}, {0.92, 0.5}, {0.5, 0.94}, {0.08, 0.5})),
    // Dagaz: two staves joined by a cross, an hourglass on its side.
    glyph(u"Dagaz", closed4({0.12, 0}, {0.88, 1}, {0.88, 0}, {0.12, 1})),
    // Othala: a lozenge whose lower sides run on into two legs.
    glyph(u"Othala", open5({0.85, 1}, {0.15, 0.33}, {0.5, 0}, {0.85, 0.33}, {0.15, 1})),
}};

int RuneGlyphIndex(QStringView name) {
    const auto it = std::find_if(RuneGlyphs.begin(), RuneGlyphs.end(),
                                 [name](const RuneGlyph& g) { return g.name.compare(name, Qt::CaseInsensitive) == 0; });
    return it == RuneGlyphs.end() ? -1 : int(it - RuneGlyphs.begin());
}

QPainterPath RuneGlyphPath(int glyph, const QRectF& box, double aspect) {
    QPainterPath path;
    if (glyph < 0 || glyph >= RuneGlyphCount) return path;
    const RuneGlyph& g = RuneGlyphs[std::size_t(glyph)];

    double minX = 1, maxX = 0;
    for (int s = 0; s < g.strokeCount; ++s)
        for (int p = 0; p < g.strokes[std::size_t(s)].count; ++p) {
            minX = std::min(minX, g.strokes[std::size_t(s)].points[std::size_t(p)].x);
            maxX = std::max(maxX, g.strokes[std::size_t(s)].points[std::size_t(p)].x);
        }
    const double unit = box.height();
    const double width = unit * aspect;
    const double left = box.center().x() - width * (minX + maxX) / 2;
    auto map = [&](GlyphPoint p) { return QPointF(left + p.x * width, box.top() + p.y * unit); };

    for (int s = 0; s < g.strokeCount; ++s) {
        const GlyphStroke& stroke = g.strokes[std::size_t(s)];
        path.moveTo(map(stroke.points[0]));
        for (int p = 1; p < stroke.count; ++p)
            path.lineTo(map(stroke.points[std::size_t(p)]));
        if (stroke.closed) path.closeSubpath();
    }
    return path;
}

} // namespace assets
