/*
 * Draws a push button whose caption wraps: sizeHint measures the wrapped caption at a narrowed
 * width, and paintEvent has the style draw the button face without text, then draws the caption
 * itself inside the padding.
 */
#include "astrology/WrappingButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int Padding = 6;
}

WrappingButton::WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QSize WrappingButton::sizeHint() const {
    // The width is a third of a plain button's hint, but never under 80 pixels: a 300-pixel hint
    // gives 100.
    const int width = std::max(QPushButton::sizeHint().width() / 3, 80);
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - 2 * Padding, 10000),
                                                  Qt::TextWordWrap | Qt::AlignCenter, this->text());
    return {width, text.height() + 2 * Padding};
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(Padding, Padding, -Padding, -Padding);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignCenter, caption);
}
