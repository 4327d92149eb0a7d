#include "shell/Controls.h"

#include "shell/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QValidator>
#include <QVariant>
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

namespace {
// Set on a control whose text colour is fixed by its design, so that a face set later keeps it.
const char* const ForeColourProperty = "fixedForeColour";
} // namespace

void SetBackColour(QWidget* widget, quint32 colour) {
    // Only the role the widget paints its own background with: setting Base or Button as well
    // would recolour every text box and button inside it.
    // System colours come from the user's scheme, not from a palette this window already
    // recoloured.
    QPalette p = widget->palette();
    const QColor back = look::Colour(colour);
    p.setColor(widget->backgroundRole(), back);
    // A fixed face never keeps the desktop's text colour, which may be light on a dark desktop:
    // what is written on it (the control's own caption, or the labels on a strip) takes the
    // colour that reads on it, unless its design gives it one of its own.
    if (!look::IsSystemColour(colour) && !widget->property(ForeColourProperty).toBool())
        p.setColor(widget->foregroundRole(), look::Partner(back));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetForeColour(QWidget* widget, quint32 colour) {
    QPalette p = widget->palette();
    const QColor c = look::Colour(colour);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, c);
    widget->setPalette(p);
    widget->setProperty(ForeColourProperty, true);
}

void UseDesktopColours(QWidget* widget) {
    const QPalette desktop = QGuiApplication::palette();
    QPalette p = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                                         QPalette::Base, QPalette::Text})
            p.setColor(group, role, desktop.color(group, role));
    widget->setPalette(p);
}

void SetAccentColour(QWidget* widget, quint32 preferred) {
    const QWidget* under = widget->parentWidget();
    const QColor background =
        under ? under->palette().color(under->backgroundRole()) : QGuiApplication::palette().color(QPalette::Window);
    QPalette p = widget->palette();
    const QColor c = look::ReadableOn(look::Colour(preferred), background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, c);
    widget->setPalette(p);
    widget->setProperty(ForeColourProperty, true);
}

namespace {
const char* const ZoomProperty = "zoom";
const char* const TwipsGeometryProperty = "twipsGeometry";
const char* const TwipsPositionProperty = "twipsPosition";
const char* const TwipsFixedSizeProperty = "twipsFixedSize";
const char* const DesignedFontProperty = "designedFont";

// Paints the picture a label shows, for any zoom. A child of the label, so it goes with it.
class PictureSource final : public QObject {
public:
    PictureSource(QLabel* label, std::function<QPixmap(double)> painter) : QObject(label), paint(std::move(painter)) {
        setObjectName(QStringLiteral("zoomedPicture"));
    }
    std::function<QPixmap(double)> paint;
};

PictureSource* PictureSourceOf(const QLabel* label) {
    // Found by name: the class is private, and a label may hold other children (captions).
    const QList<QObject*> children =
        label->findChildren<QObject*>(QStringLiteral("zoomedPicture"), Qt::FindDirectChildrenOnly);
    for (QObject* child : children) {
        if (auto* source = dynamic_cast<PictureSource*>(child)) return source;
    }
    return nullptr;
}
} // namespace

double ZoomOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant zoom = w->property(ZoomProperty);
        if (zoom.isValid()) return zoom.toDouble();
    }
    return 1.0;
}

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setProperty(TwipsGeometryProperty, QRect(left, top, width, height));
    widget->setProperty(TwipsPositionProperty, QVariant());
    widget->setGeometry(look::TwipsRect(left, top, width, height, ZoomOf(widget)));
}

void MoveTwips(QWidget* widget, int left, int top) {
    const QVariant designed = widget->property(TwipsGeometryProperty);
    if (designed.isValid()) {
        // A control with a designed size keeps it where it goes.
        const QRect r = designed.toRect();
        SetTwipsGeometry(widget, left, top, r.width(), r.height());
        return;
    }
    widget->setProperty(TwipsPositionProperty, QPoint(left, top));
    widget->move(look::TwipsPoint(left, top, ZoomOf(widget)));
}

void SetFixedTwipsSize(QWidget* widget, int width, int height) {
    widget->setProperty(TwipsFixedSizeProperty, QSize(width, height));
    widget->setFixedSize(look::TwipsSize(width, height, ZoomOf(widget)));
}

void ShowPicture(QLabel* label, std::function<QPixmap(double zoom)> paint) {
    PictureSource* source = PictureSourceOf(label);
    if (source)
        source->paint = std::move(paint);
    else
        source = new PictureSource(label, std::move(paint));
    label->setPixmap(source->paint ? source->paint(ZoomOf(label)) : QPixmap());
}

namespace {

// The width `button` needs to show its whole caption: the caption itself, plus what its style
// puts beside it (an option's circle and the space after it, a button's bevel), which no zoom
// makes smaller. 0 for a control without a caption.
int CaptionWidth(const QAbstractButton* button) {
    if (button->text().isEmpty()) return 0;
    QString caption = button->text();
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (auto* push = qobject_cast<const QPushButton*>(button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int beside = button->width() - std::min(room.width(), button->width());
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return beside + icon + int(std::ceil(QFontMetricsF(button->font()).horizontalAdvance(caption)));
}

// The width a drop-down list needs to show the longest of its choices in its box.
int ChoiceWidth(const QComboBox* list) {
    if (list->isEditable() || list->count() == 0) return 0;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QFontMetricsF metrics(list->font());
    qreal widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    return list->width() - std::min(field.width(), list->width()) + int(std::ceil(widest));
}

// Where a zoomed option or button cannot hold its caption, the caption decides its width. The
// controls after it in its row move along, keeping their gaps; should the row then reach past
// its container's edge, it draws back from there, the controls with room to spare in their own
// width giving it up first.
void HoldCaptions(QWidget* parent) {
    QList<QWidget*> placed;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->property(TwipsGeometryProperty).isValid()) placed << child;
    const auto designed = [](const QWidget* w) { return w->property(TwipsGeometryProperty).toRect(); };
    const auto needs = [](QWidget* w) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return std::max(1, CaptionWidth(button));
        if (auto* list = qobject_cast<QComboBox*>(w)) return std::max(1, ChoiceWidth(list));
        return w->width();
    };
    // A wrapping caption as high as its lines need at its width.
    for (QWidget* w : std::as_const(placed)) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || !label->wordWrap() || label->text().isEmpty()) continue;
        const int high = label->heightForWidth(label->width());
        if (high > label->height()) label->resize(label->width(), high);
    }
    QList<QWidget*> done;
    for (QWidget* w : std::as_const(placed)) {
        if (done.contains(w) || needs(w) <= w->width()) continue;
        // Its row: the controls that share some of its designed height, from left to right.
        const QRect span = designed(w);
        QList<QWidget*> row;
        for (QWidget* other : std::as_const(placed)) {
            const QRect at = designed(other);
            if (at.top() < span.bottom() && at.bottom() > span.top()) row << other;
        }
        std::sort(row.begin(), row.end(),
                  [&designed](const QWidget* a, const QWidget* b) { return designed(a).left() < designed(b).left(); });
        done << row;
        // Controls designed side by side keep their gaps; one designed over another stays put.
        const auto besidePrevious = [&](qsizetype i) {
            return i > 0 && designed(row[i]).left() >= designed(row[i - 1]).right();
        };
        const QRect inside = parent->contentsRect();
        // A caption keeps some air before the next control where the row has room for it.
        const auto layOut = [&](bool withAir) {
            QList<QRect> at;
            QList<int> gaps, least;
            for (qsizetype i = 0; i < row.size(); ++i) {
                const QRect r = row[i]->geometry();
                gaps << (besidePrevious(i) ? std::max(0, r.left() - row[i - 1]->geometry().right() - 1) : 0);
                const int air = withAir && qobject_cast<QAbstractButton*>(row[i])
                                    ? row[i]->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, row[i])
                                    : 0;
                const int need = needs(row[i]);
                at << QRect(r.left(), r.top(), need > r.width() ? need + air : r.width(), r.height());
                least << std::min(at.back().width(), need + air);
                if (besidePrevious(i) && at[i].left() <= at[i - 1].right() + gaps[i])
                    at[i].moveLeft(at[i - 1].right() + 1 + gaps[i]);
            }
            for (qsizetype i = row.size() - 1; i >= 0; --i) {
                const int edge =
                    i + 1 < row.size() && besidePrevious(i + 1) ? at[i + 1].left() - 1 - gaps[i + 1] : inside.right();
                if (at[i].right() <= edge) continue;
                at[i].setWidth(std::max(least[i], edge - at[i].left() + 1));
                if (at[i].right() > edge) at[i].moveRight(edge);
            }
            return at;
        };
        QList<QRect> at = layOut(true);
        if (std::any_of(at.begin(), at.end(), [&inside](const QRect& r) { return r.left() < inside.left(); }))
            at = layOut(false);
        for (qsizetype i = 0; i < row.size(); ++i)
            if (row[i]->geometry() != at[i]) row[i]->setGeometry(at[i]);
    }
}

} // namespace

void ApplyZoom(QWidget* root, double zoom) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // The designed fonts are taken before any is changed: a font set on a control reaches the
    // controls inside it.
    for (QWidget* w : widgets) {
        if (w->testAttribute(Qt::WA_SetFont) && !w->property(DesignedFontProperty).isValid())
            w->setProperty(DesignedFontProperty, w->font());
    }
    root->setProperty(ZoomProperty, zoom);
    for (QWidget* w : widgets) {
        const QVariant font = w->property(DesignedFontProperty);
        if (font.isValid()) w->setFont(look::ZoomedFont(font.value<QFont>(), zoom));
    }
    for (QWidget* w : widgets) {
        if (const QVariant size = w->property(TwipsFixedSizeProperty); size.isValid()) {
            const QSize s = size.toSize();
            w->setFixedSize(look::TwipsSize(s.width(), s.height(), zoom));
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            PictureSource* source = PictureSourceOf(label);
            if (source && source->paint && !label->pixmap().isNull()) label->setPixmap(source->paint(zoom));
        }
        if (const QVariant r = w->property(TwipsGeometryProperty); r.isValid()) {
            const QRect t = r.toRect();
            w->setGeometry(look::TwipsRect(t.left(), t.top(), t.width(), t.height(), zoom));
        } else if (const QVariant at = w->property(TwipsPositionProperty); at.isValid()) {
            const QPoint t = at.toPoint();
            w->move(look::TwipsPoint(t.x(), t.y(), zoom));
            w->adjustSize();
        }
        // Small type runs a little wider than its size says: a caption designed to fit on one
        // line is narrowed to stay on it, rather than wrap under the row below.
        auto* label = qobject_cast<QLabel*>(w);
        const QVariant designed = w->property(TwipsGeometryProperty), font = w->property(DesignedFontProperty);
        if (label && zoom < 1 && designed.isValid() && font.isValid() && !label->text().isEmpty() &&
            label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
            const QString text = label->text();
            const int designedWidth = look::Px(designed.toRect().width());
            if (QFontMetrics(font.value<QFont>()).horizontalAdvance(text) <= designedWidth &&
                QFontMetricsF(label->font()).horizontalAdvance(text) > label->width() - 3)
                FitCaption(label, text, 4);
        }
    }
    for (QWidget* w : widgets)
        HoldCaptions(w);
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
