#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>

class QLineEdit;
class QLabel;
class QWidget;

// Small helpers for building windows the way they are designed: colours given as design colour
// values, positions in twips.
namespace controls {

// A designed face or background. A fixed colour brings its partner with it: the text on it
// becomes black or white, whichever reads, unless the design fixes that colour too (SetForeColour,
// before or after).
void SetBackColour(QWidget* widget, quint32 colour);
void SetForeColour(QWidget* widget, quint32 colour);
// A control with a face of its own (a tab strip) that sits on a designed background: it keeps the
// desktop's face and text colours rather than those of the background around it.
void UseDesktopColours(QWidget* widget);
// A text colour the designs leave to the suite, for a control on the desktop's own background:
// `preferred` where it reads there at 4.5:1, otherwise a lighter or darker colour of its hue.
void SetAccentColour(QWidget* widget, quint32 preferred);
// Places a control by its designed twips. The designed place is kept with the control, so a
// window drawn smaller (see ApplyZoom) puts it where it belongs at that size.
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);
// The same for a control that sizes itself to its content.
void MoveTwips(QWidget* widget, int left, int top);
// A fixed size, in twips, kept the same way.
void SetFixedTwipsSize(QWidget* widget, int width, int height);

// How much smaller than designed the window holding `widget` is drawn (1 as designed).
double ZoomOf(const QWidget* widget);

// Shows a picture in `label`: `paint` gives it for a zoom, and is asked again whenever the
// window's zoom changes, so the picture is always painted for the size it shows at.
void ShowPicture(QLabel* label, std::function<QPixmap(double zoom)> paint);

// Draws `root` and every control in it at `zoom` times the designed size: the twips places and
// sizes, the fonts (as they were first set, taken as designed) and the pictures. A control that
// sizes itself to its content is sized again.
void ApplyZoom(QWidget* root, double zoom);

// Creates `T` as a child of `parent` with its object name.
template <typename T, typename... Args> T* Make(QWidget* parent, const QString& name, Args&&... args) {
    auto* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}

// Narrows the font of a control whose caption would not fit its designed width (the stand-in
// for Verdana runs a little wider), so no caption is ever cut.
void FitCaption(QWidget* widget, const QString& caption, int margin = 10);

// Holds a text box to `maxUnits` UTF-16 units, cutting typed or pasted text only between whole
// characters, never inside a surrogate pair or between a letter and its accent.
void LimitToWholeCharacters(QLineEdit* box, int maxUnits);

// Name of element `index` of an indexed group of controls: "lblCaption_3".
QString IndexedName(const char* group, int index);

// A label with transparent background, in the given font and text colour.
template <typename Label>
Label* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, quint32 foreColour) {
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    SetForeColour(label, foreColour);
    return label;
}

} // namespace controls
