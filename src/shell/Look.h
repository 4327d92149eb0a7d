#pragma once

#include <QString>
#include <QtGlobal>

class QColor;
class QFont;
class QPalette;
class QPoint;
class QRect;
class QSize;
class QTextDocument;

// Geometry, colours and fonts as the windows are designed: positions in twips (1/1440 inch,
// 15 twips to a pixel at the design resolution), colours as &H00BBGGRR values with
// &H80000000 + index for a colour of the user's scheme, and fonts by name.
namespace look {

inline constexpr int TwipsPerPixel = 15;

int Px(int twips);
int Twips(int pixels);
QPoint TwipsPoint(int left, int top);
QSize TwipsSize(int width, int height);
QRect TwipsRect(int left, int top, int width, int height);

// The same for a window drawn at `zoom` times its designed size. A rectangle's edges are
// rounded, not its size, so that controls that meet as designed still meet when zoomed.
int Px(int twips, double zoom);
QPoint TwipsPoint(int left, int top, double zoom);
QSize TwipsSize(int width, int height, double zoom);
QRect TwipsRect(int left, int top, int width, int height, double zoom);

// How much smaller than designed a window is drawn so that `designed` (its size at zoom 1, in
// device-independent pixels) fits in `area`, on a screen scaled by `scale` (1.5 at 150 %). A
// window is never drawn larger than designed, nor smaller than nine tenths of the size it has
// on an unscaled screen: below that the area scrolls instead.
double ZoomFor(QSize area, QSize designed, double scale);

// Width of the primary screen in twips (0 without a screen).
int ScreenWidthTwips();

// A colour value of the designs. System colours are looked up in `palette`.
QColor Colour(quint32 value, const QPalette& palette);
QColor Colour(quint32 value);
bool IsSystemColour(quint32 value);

// How light a colour looks, 0 (black) to 1 (white), and the contrast of two colours, 1:1 to 21:1,
// as accessibility guidelines measure them.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// Colours come in pairs: the one of black and white that reads best on `background`, for text
// on a fixed face or strip (and the face for a fixed text colour).
QColor Partner(const QColor& background);
// An accent of the suite's own choosing that reads on the desktop's background: `accent` where it
// reaches `ratio` on `background`, otherwise the same hue made lighter (on a dark background) or
// darker (on a light one) until it does.
QColor ReadableOn(const QColor& accent, const QColor& background, double ratio = 4.5);

// A font by the designs' name and point size ("Verdana", 8.25).
QFont Font(double points, bool bold = false, bool underline = false, const QString& family = QStringLiteral("Verdana"));

// A designed font at `zoom` times its size (letter spacing set in pixels included).
QFont ZoomedFont(const QFont& designed, double zoom);

// Scales the fonts, indents and tab stops of a rich-text document built at zoom 1 (or at the zoom
// it was last set to) to `zoom`. The zoom is kept with the document.
void ZoomDocument(QTextDocument& document, double zoom);
// The zoom a document was last set to; 1 for one built as designed. `SetDocumentZoom` only
// records it, for a copy made of a zoomed document.
double DocumentZoom(const QTextDocument& document);
void SetDocumentZoom(QTextDocument& document, double zoom);

// The designs ask for Verdana; where it is missing the installed sans face stands in for it.
void InstallFontSubstitutions();

} // namespace look
