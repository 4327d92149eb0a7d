#pragma once

#include <QString>
#include <QtGlobal>

class QColor;
class QFont;
class QPalette;
class QPoint;
class QRect;
class QSize;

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

// A font by the designs' name and point size ("Verdana", 8.25).
QFont Font(double points, bool bold = false, bool underline = false, const QString& family = QStringLiteral("Verdana"));

// The designs ask for Verdana; where it is missing the installed sans face stands in for it.
void InstallFontSubstitutions();

} // namespace look
