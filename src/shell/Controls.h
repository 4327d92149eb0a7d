#pragma once

#include <QFont>
#include <QString>
#include <QtGlobal>

#include <utility>

class QLineEdit;
class QWidget;

// Small helpers for building windows the way they are designed: colours given as design colour
// values, positions in twips.
namespace controls {

void SetBackColour(QWidget* widget, quint32 colour);
void SetForeColour(QWidget* widget, quint32 colour);
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);
void MoveTwips(QWidget* widget, int left, int top);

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
