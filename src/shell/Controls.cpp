#include "shell/Controls.h"

#include "shell/Look.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Holds the name box to a number of UTF-16 units, cutting typed or pasted text only between
// whole characters: a cut inside a surrogate pair or between a letter and its accent would
// leave a broken character behind.
class NameLengthLimit final : public QValidator {
public:
    NameLengthLimit(int maxUnits, QObject* parent) : QValidator(parent), m_maxUnits(maxUnits) {}

    State validate(QString& input, int& pos) const override {
        if (input.size() > m_maxUnits) {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, input);
            characters.setPosition(m_maxUnits);
            if (!characters.isAtBoundary()) characters.toPreviousBoundary();
            input.truncate(std::max<qsizetype>(0, characters.position()));
            pos = std::min<int>(pos, int(input.size()));
        }
        return Acceptable;
    }

private:
    int m_maxUnits;
};

} // namespace

void LimitToWholeCharacters(QLineEdit* box, int maxUnits) {
    box->setValidator(new NameLengthLimit(maxUnits, box));
}

void SetBackColour(QWidget* widget, quint32 colour) {
    // Only the role the widget paints its own background with: setting Base or Button as well
    // would recolour every text box and button inside it.
    // System colours come from the user's scheme, not from a palette this window already
    // recoloured.
    QPalette p = widget->palette();
    p.setColor(widget->backgroundRole(), look::Colour(colour));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetForeColour(QWidget* widget, quint32 colour) {
    QPalette p = widget->palette();
    const QColor c = look::Colour(colour);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, c);
    widget->setPalette(p);
}

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(look::TwipsRect(left, top, width, height));
}

void MoveTwips(QWidget* widget, int left, int top) {
    widget->move(look::TwipsPoint(left, top));
}

void FitCaption(QWidget* widget, const QString& caption, int margin) {
    const int available = widget->width() - margin;
    QFont font = widget->font();
    const int needed = QFontMetrics(font).horizontalAdvance(caption);
    if (needed <= available || needed <= 0) return;
    // A little less room between letters first: it costs no new font. Only a caption that is
    // far too long gets a narrower face, and then straight the one that fits (each stretch is
    // a font of its own to load).
    const double squeeze = double(available - needed) / std::max<qsizetype>(1, caption.size() - 1);
    if (squeeze >= -0.8) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, squeeze);
        widget->setFont(font);
        return;
    }
    int stretch = std::clamp(100 * available / needed, 70, 99);
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(caption) > available && stretch > 70) font.setStretch(stretch - 4);
    widget->setFont(font);
}

QString IndexedName(const char* group, int index) {
    return QLatin1String(group) + u'_' + QString::number(index);
}

} // namespace controls
