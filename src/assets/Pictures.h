#pragma once

#include <QPixmap>

class QCursor;
class QImage;
class QIcon;

// Every built-in picture of the suite. Nothing is read from disk: each picture is painted on
// first use at its nominal size times the device-pixel ratio, then cached.
//
// Lists are addressed the way the windows address them: by list and a 1-based index. An index
// outside a list gives a null pixmap.
namespace assets {

enum class PictureList {
    StonesGold,            // imlStones(0): 25 rune stones, 113x151, rune order Algiz..Wunjo
    StonesIce,             // imlStones(1)
    StonesJade,            // imlStones(2)
    StonesSpirit,          // imlStones(3)
    StonesStone,           // imlStones(4)
    RuneSetSamples,        // 5 sample stones, 63x84, index = rune set + 1 (Gold..Stone)
    SpreadDiagrams,        // 5 spread layouts, 63x84, index = spread + 1 (Cross..Single)
    NumerologyStones,      // IMG: 10 stones, 113x151, Algiz Gebo Wunjo Othala Uruz Perthro Berkano Ehwaz Eihwaz Fehu
    SunSigns,              // IMGSunsignList: 12 signs, 200x200, Aries..Pisces
    AstrologyStones,       // IMGStoneList: 12 stones, 113x151
    AstrologyPlanetStones, // IMGStoneListWithPlanet: 6 stones, 113x151
    TarotCards,            // IMGTarotCard: 17 cards, 142x250, alphabetical
};

inline constexpr int PictureListCount = 12;

int Count(PictureList list);
QSize PictureSize(PictureList list); // nominal size in device-independent pixels
QString ListName(PictureList list);  // short name used for exported files ("StonesGold")

QPixmap Picture(PictureList list, int index);
// The same picture painted at `zoom` times its nominal size, for a window drawn smaller than
// designed. Painted afresh, never scaled from the full-size picture.
QPixmap Picture(PictureList list, int index, double zoom);

// What picture `index` of `list` shows, in words ("Berkano", "Capricorn", "Wheel Of Fortune",
// "Cross"); empty outside the list.
QString PictureTitle(PictureList list, int index);

// Picture `index` of `list` painted afresh at `scale` times its nominal size, for a page that is
// printed at a printer's resolution; a null image outside the list. Not cached.
QImage PictureImage(PictureList list, int index, qreal scale);

// Picture `rune` (1..25) of rune set `set` (0..4).
QPixmap RuneStonePicture(int set, int rune);

// The same picture mirrored top to bottom, as the reading window shows a reversed rune.
QPixmap MirroredTopToBottom(const QPixmap& picture);

// How a drawn rune lies, in the order of the reading's facings (0 upright, 1 merkstave,
// 2 reversed), so a facing converts by its value.
enum class StoneFacing { Upright, Merkstave, Reversed };

// Stone `rune` (1..25) of rune set `set` (0..4) as the suite's own pages (the printed reading,
// the rune library) show a facing: the stone is always lit from above and only the rune turns.
// Reversed, the rune is cut mirrored top to bottom (the shape the reading window shows) in an
// upright stone; merkstave, the stone lies on its side with the top of the rune to the right.
// Painted afresh at `scale` times FacingStoneSize(facing), any scale above 0, with that device-
// pixel ratio; a null image outside the lists. Not cached.
QImage FacingStoneImage(int set, int rune, StoneFacing facing, qreal scale);
// 113 x 151, or 151 x 113 for a stone lying on its side (merkstave).
QSize FacingStoneSize(StoneFacing facing);

// Rune `glyph` (an index into RuneGlyphs; -1 for Blank, a bare stone) on a small stone for a
// list, drawn for its size on the pixel grid (thin strokes of whole pixels, no grey smudge), as
// tall as `box` and about 0.7 as wide, centred in it. `box` is in device-independent pixels
// (a list's icon size, about 22 x 22); the pixmap has `ratio` times its pixels and that ratio.
QPixmap SmallRuneStone(int glyph, QSize box, qreal ratio);

// Small pictures for a page that names what they show beside them (the rune library's tarot
// and sun-sign sections), painted afresh at `scale` times their nominal size (any scale above 0,
// that device-pixel ratio); a null image outside the range. Not cached.
// Card `card` (1..17, the TarotCards list's order) without its name plate: frame, numeral, scene.
QImage SmallTarotCardImage(int card, qreal scale);
inline constexpr QSize SmallTarotCardSize{46, 74};
// Sign `sign` (1..12, Aries..Pisces) as its medallion alone: the element's colours, a gilt ring
// and the sign's glyph.
QImage SmallSunSignImage(int sign, qreal scale);
inline constexpr QSize SmallSunSignSize{48, 48};

QPixmap NumerologyPlaceholder(); // 113x151, shown before the first numerology result
QPixmap NumerologyPlaceholder(double zoom);
QPixmap SideCollage(); // 241x748, the side panel of the reading
// The side collage painted as large as fits in `box`, keeping its proportions (not cached:
// the panel that shows it keeps its own copy), for the screens' device-pixel ratio or `ratio`.
QPixmap SideCollage(QSize box);
QPixmap SideCollage(QSize box, qreal ratio);
QPixmap SelectionPointerPicture(); // 32x32, two colours
QCursor SelectionPointer();        // the pointer made from that picture
// The programs' pictures for their buttons, 32x32: index 0..3 = Runes Reading, Numerology, Tarot,
// Astrology (the order in which the shell lists the programs); none for any other index.
constexpr int ProgramButtonIconCount = 4;
QPixmap ProgramButtonIcon(int index);
QIcon ProgramIcon(); // the suite's icon, at several sizes

// The program icon painted at `size` x `size` device pixels (for exporting it as a file).
QPixmap ProgramIconPicture(int size);

// Forgets every painted picture, so the next request paints afresh (for measuring the painter;
// the windows never need it).
void ClearPictureCache();

} // namespace assets
