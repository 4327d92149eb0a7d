#include "shell/Controls.h"

#include "shell/Look.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace controls {

void SetBackColour(QWidget* widget, quint32 colour) {
    // Only the role the widget paints its own background with: setting Base or Button as well
    // would recolour every text box and button inside it.
    QPalette p = widget->palette();
    p.setColor(widget->backgroundRole(), look::Colour(colour, p));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetForeColour(QWidget* widget, quint32 colour) {
    QPalette p = widget->palette();
    const QColor c = look::Colour(colour, p);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, c);
    widget->setPalette(p);
}

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(look::TwipsRect(left, top, width, height));
}

void MoveTwips(QWidget* widget, int left, int top) { widget->move(look::TwipsPoint(left, top)); }

void FitCaption(QWidget* widget, const QString& caption, int margin) {
    QFont font = widget->font();
    const int available = widget->width() - margin;
    for (int stretch = 100; stretch >= 70; stretch -= 3) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(caption) <= available) break;
    }
    widget->setFont(font);
}

QString IndexedName(const char* group, int index) { return QLatin1String(group) + u'_' + QString::number(index); }

} // namespace controls
