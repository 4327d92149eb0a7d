#pragma once

#include "library/RuneLibrary.h"

#include <QColor>
#include <QDate>
#include <QPageSize>

#include <optional>

class QPagedPaintDevice;
class QTextDocument;
class QUrl;

// The page of one rune: its names, its meanings with the stone in each facing, and what the
// other programs say of it. The window shows it with links; printing and PDF files show it with
// the stone large at the top.
namespace library {

// Where a link on the page leads: the reading of a sign in one of the two birth-date programs.
enum class LinkProgram { Astrology, Tarot };
struct PageLink {
    LinkProgram program = LinkProgram::Astrology;
    SunSign sign = SunSign::Aries;
    bool operator==(const PageLink&) const = default;
};
QString LinkAddress(const PageLink& link);
std::optional<PageLink> ParseLink(const QUrl& address);

// The colours of the page. On paper: dark ink, brown headings, the rune's name and facings in
// blue and today's rune in an amber box. On screen the page follows the desktop (ScreenColours).
struct PageColours {
    QColor ink = QColor(20, 20, 20);
    QColor heading = QColor(128, 64, 0);
    QColor name = QColor(0, 0, 160);
    QColor muted = QColor(90, 90, 90);
    QColor link = QColor(0, 70, 170);
    QColor boxBack = QColor(255, 244, 214);
    QColor boxBorder = QColor(224, 185, 90);
};
// The page shown on the desktop's page colour `page` with its text colour `text`: the paper's
// accents where they read there well over 4.5:1, lighter ones of the same hues on a dark page.
PageColours ScreenColours(const QColor& text, const QColor& page);

struct PageStyle {
    int runeSet = 0;             // 0..4, the set whose stones are drawn
    qreal pictureScale = 1.0;    // device pixels per document pixel of the pictures
    bool withLargeStone = false; // the stone at the top beside the name (printing)
    bool withLinks = true;
    bool withPictures = true; // false: the words alone, nothing painted
    // For the rune of the day: the facing it was drawn in and the day, shown in a box with that
    // facing's meaning under the names.
    std::optional<modRunesReading::Facing> todayFacing;
    QDate today;
    PageColours colours;
};

// Empties `document` and writes the page of `rune` into it, pictures included.
void WritePage(QTextDocument& document, const LibraryRune& rune, const PageStyle& style);

// Everything the page of `rune` says, as plain text (the rune of the day's box aside).
QString PageText(const LibraryRune& rune);

// Stone `runeNumber` of set `runeSet` at `scale` times its nominal size, any scale.
QImage StoneImage(int runeSet, int runeNumber, qreal scale);

// The stone of `rune` in set `runeSet` as the reading draws it in `facing`: reversed upside
// down, merkstave on its side. `scale` times the nominal size.
QImage FacingStone(const LibraryRune& rune, int runeSet, modRunesReading::Facing facing, qreal scale);

// Prints the page on `device` (a printer or a PDF writer).
void PrintPage(const LibraryRune& rune, int runeSet, QPagedPaintDevice& device);

// Writes the page as a PDF file at `path`; an existing file is replaced only once the new one is
// complete. Returns an empty text on success, otherwise why the file could not be written.
QString WritePdf(const LibraryRune& rune, int runeSet, const QString& path, const QPageSize& pageSize);
// "Rune-Library_Fehu_Gold.pdf"
QString SuggestedPdfName(const LibraryRune& rune, int runeSet);

QString RuneSetName(int runeSet);

} // namespace library
