#include "shell/FocusRing.h"

#include "shell/Look.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

FocusRing* instance = nullptr;

const QColor DarkRing(0x0A, 0x1E, 0x50);
const QColor LightRing(0xFF, 0xFF, 0xFF);

QColor Surroundings(QWidget* parent, const QRegion& band);
bool ReadBeneath(const QPainter& painter, const QRegion& painted, const QRegion& band, QColor* around);

// The ring itself: a frame-shaped widget above the control, masked to the frame so that it neither
// hides the control nor takes its clicks.
class RingFrame final : public QWidget {
public:
    explicit RingFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // The ring takes its tones when it is first drawn after being placed, from what is drawn
    // beneath it just then; asked for them before that, it looks at what surrounds it on its own.
    void ChooseToneAgain() { m_toneKnown = false; }
    QColor Colour() {
        ChooseTone(nullptr, {});
        return m_colour;
    }
    QColor Halo() {
        ChooseTone(nullptr, {});
        return m_halo;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Looking at what surrounds the ring draws the window without the ring in it.
        if (m_measuring) return;
        // The ring proper, with a thin edge of the other tone round it: where the control sits
        // on two backgrounds at once (a tab at the edge of its strip), one of them stands out
        // wherever the other does not.
        QPainter painter(this);
        ChooseTone(&painter, event->region());
        painter.fillRect(rect(), m_halo);
        painter.fillRect(rect().adjusted(FocusRing::Halo, FocusRing::Halo, -FocusRing::Halo, -FocusRing::Halo),
                         m_colour);
    }

private:
    void ChooseTone(const QPainter* painter, const QRegion& painted) {
        if (m_toneKnown) return;
        const QRegion band = mask();
        QColor around;
        // Drawn into a picture of the window (on screen or grabbed), the ring sits on what was
        // drawn beneath it a moment ago: the surroundings, at no extra cost. Asked before it is
        // drawn, the ring has the window drawn once more, in the band alone; drawn anywhere else
        // (a printer), it goes by its parent's background.
        if (painter) {
            if (!ReadBeneath(*painter, painted, band.intersected(visibleRegion()), &around))
                around = parentWidget()->palette().color(parentWidget()->backgroundRole());
        } else {
            m_measuring = true;
            around = Surroundings(parentWidget(), band.translated(pos()));
            m_measuring = false;
        }
        const bool dark = look::ContrastRatio(DarkRing, around) >= look::ContrastRatio(LightRing, around);
        m_colour = dark ? DarkRing : LightRing;
        m_halo = dark ? LightRing : DarkRing;
        m_toneKnown = true;
    }

    QColor m_colour = DarkRing;
    QColor m_halo = LightRing;
    bool m_toneKnown = false;
    bool m_measuring = false;
};

// The widget a person sees as focused: a combo box rather than its edit line, and so on. A row of
// dialog buttons hands the focus on to one of its buttons, but the person sees that button.
QWidget* Outermost(QWidget* w) {
    while (QWidget* parent = w->parentWidget()) {
        if (w->isWindow() || parent->focusProxy() != w || qobject_cast<QDialogButtonBox*>(parent)) break;
        w = parent;
    }
    return w;
}

bool TakesRing(const QWidget* w) {
    if (!w || w->isWindow() || !w->parentWidget() || !w->isVisible()) return false;
    return !qobject_cast<const QMenu*>(w) && !qobject_cast<const QMenuBar*>(w) &&
           !qobject_cast<const QMdiSubWindow*>(w);
}

// Pixels counted by colour, and the colour in the middle of them ordered by lightness. A band
// holds a few colours many times over, mostly in runs: a run is counted at once, and each
// colour's lightness is worked out once.
class Shades {
public:
    void Add(QRgb pixel) {
        pixel |= 0xff000000u;
        if (m_run && pixel == m_last) {
            ++m_run;
            return;
        }
        Flush();
        m_last = pixel;
        m_run = 1;
    }
    // The median colour, or `none` when no pixel was counted.
    QColor Middle(const QColor& none) {
        Flush();
        if (!m_total) return none;
        struct Shade {
            double luminance;
            QRgb colour;
            qsizetype count;
        };
        std::vector<Shade> shades;
        shades.reserve(std::size_t(m_counts.size()));
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            shades.push_back({look::RelativeLuminance(QColor(it.key())), it.key(), it.value()});
        std::sort(shades.begin(), shades.end(),
                  [](const Shade& a, const Shade& b) { return a.luminance < b.luminance; });
        qsizetype before = 0;
        for (const Shade& shade : shades) {
            before += shade.count;
            if (before > m_total / 2) return QColor(shade.colour);
        }
        return QColor(shades.back().colour);
    }

private:
    void Flush() {
        if (!m_run) return;
        m_counts[m_last] += m_run;
        m_total += m_run;
        m_run = 0;
    }
    QHash<QRgb, qsizetype> m_counts;
    qsizetype m_total = 0;
    QRgb m_last = 0;
    qsizetype m_run = 0;
};

// The median colour of what shows in `band` of `parent` (its background and whatever its other
// children paint there): what surrounds the control the ring goes round.
QColor Surroundings(QWidget* parent, const QRegion& band) {
    QWidget* window = parent->window();
    const QPoint origin = parent->mapTo(window, QPoint(0, 0));
    // Only the band itself is drawn: the control inside it (and whatever else the band's box
    // holds) does not show in the band, and drawing it would cost more than all the rest.
    const QRegion shown = band.translated(origin).intersected(window->rect());
    const QRect box = shown.boundingRect();
    const QColor fallback = parent->palette().color(parent->backgroundRole());
    if (box.isEmpty()) return fallback;
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(fallback);
    window->render(&image, QPoint(), shown, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QPoint offset = origin - box.topLeft();
    Shades shades;
    for (const QRect& r : band) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (const QPoint at = QPoint(x, y) + offset; image.rect().contains(at)) shades.Add(image.pixel(at));
    }
    return shades.Middle(fallback);
}

// The median colour of what `painter` has beneath `band` (the ring's own coordinates, as much of
// it as shows), when it paints into a picture and all of the band is being painted now, so that
// whatever lies beneath was drawn just before; false otherwise.
bool ReadBeneath(const QPainter& painter, const QRegion& painted, const QRegion& band, QColor* around) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || band.isEmpty() || !band.subtracted(painted).isEmpty()) return false;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) return false;
    // The picture is read where it is: a copy of an image that is being painted would be a copy
    // of all of it.
    QImage converted;
    const QImage* image = nullptr;
    if (device->devType() == QInternal::Image) {
        image = static_cast<const QImage*>(device);
    } else if (device->devType() == QInternal::Pixmap) {
        converted = static_cast<const QPixmap*>(device)->toImage();
        image = &converted;
    } else {
        return false;
    }
    Shades shades;
    for (const QRect& r : band) {
        const QRect pixels = toDevice.mapRect(QRectF(r)).toAlignedRect().intersected(image->rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                shades.Add(image->pixel(x, y));
    }
    const QColor middle = shades.Middle(QColor());
    if (!middle.isValid()) return false;
    *around = middle;
    return true;
}

} // namespace

void FocusRing::Install() {
    if (instance) return;
    instance = new FocusRing;
}

FocusRing* FocusRing::Instance() {
    return instance;
}

FocusRing::FocusRing() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    connect(this, &QObject::destroyed, [] { instance = nullptr; });
    Follow(QApplication::focusWidget());
}

QWidget* FocusRing::Frame() const {
    return m_frame && m_frame->isVisible() ? m_frame.data() : nullptr;
}

QColor FocusRing::Colour() const {
    return m_frame ? static_cast<RingFrame*>(m_frame.data())->Colour() : QColor();
}

QColor FocusRing::HaloColour() const {
    return m_frame ? static_cast<RingFrame*>(m_frame.data())->Halo() : QColor();
}

void FocusRing::SetKeyboardInUse(bool inUse) {
    if (m_keyboard == inUse) return;
    m_keyboard = inUse;
    Place();
}

void FocusRing::Follow(QWidget* focused) {
    QWidget* target = focused ? Outermost(focused) : nullptr;
    if (target != m_target) {
        if (m_target) {
            m_target->removeEventFilter(this);
            if (auto* tabs = qobject_cast<QTabBar*>(m_target.data())) tabs->disconnect(this);
        }
        m_target = target;
        if (m_target) {
            m_target->installEventFilter(this);
            if (auto* tabs = qobject_cast<QTabBar*>(m_target.data()))
                connect(tabs, &QTabBar::currentChanged, this, &FocusRing::Place);
        }
    }
    Place();
}

void FocusRing::Hide() {
    if (m_frame) m_frame->hide();
}

void FocusRing::Place() {
    if (!m_keyboard || !TakesRing(m_target) ||
        (!m_target->hasFocus() && !m_target->isAncestorOf(QApplication::focusWidget()))) {
        Hide();
        return;
    }
    QWidget* parent = m_target->parentWidget();
    if (!m_frame || m_frame->parentWidget() != parent) {
        delete m_frame;
        m_frame = new RingFrame(parent);
    }
    // Round the control, or round the current tab of a tab strip.
    QRect control = m_target->geometry();
    if (auto* tabs = qobject_cast<QTabBar*>(m_target.data()); tabs && tabs->currentIndex() >= 0)
        control = tabs->tabRect(tabs->currentIndex()).translated(tabs->pos());
    // Where the control touches the edge of its parent the ring moves onto the control rather
    // than out of sight.
    const int reach = Thickness + Gap;
    const QRect outer = control.adjusted(-reach, -reach, reach, reach).intersected(parent->rect());
    const QRect inner = outer.adjusted(Thickness, Thickness, -Thickness, -Thickness);
    if (inner.isEmpty()) {
        Hide();
        return;
    }
    const QRegion ring = QRegion(outer).subtracted(QRegion(inner));

    auto* frame = static_cast<RingFrame*>(m_frame.data());
    frame->ChooseToneAgain();
    frame->setGeometry(outer);
    frame->setMask(ring.translated(-outer.topLeft()));
    frame->raise();
    frame->show();

    frame->update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        SetKeyboardInUse(false);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                                  key == Qt::Key_Meta || key == Qt::Key_AltGr;
        if (!modifierOnly) SetKeyboardInUse(true);
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange: // a control raised over its ring would hide it
        if (watched == m_target) Place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
