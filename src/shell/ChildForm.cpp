#include "shell/ChildForm.h"

#include "shell/Controls.h"
#include "shell/Look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>

ChildForm::ChildForm(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // Where the window is larger than the area, whatever takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && !m_closed && isAncestorOf(now)) ScrollIntoView(now);
    });
}

QMdiSubWindow* ChildForm::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void ChildForm::CloseForm() {
    if (m_closed) return;
    m_closingByProgram = true;
    if (QMdiSubWindow* sub = SubWindow())
        sub->close(); // closes this widget first, then the frame
    else
        close();
}

void ChildForm::closeEvent(QCloseEvent* event) {
    if (!m_closed && !m_closableByUser && !m_closingByProgram) {
        // A way out the window does not offer (its frame's close, or a close asked of every
        // window at once): it stays.
        event->ignore();
        return;
    }
    if (!m_closed && !m_closingByProgram && !Form_UserClose()) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        Form_Unload();
        Q_EMIT formClosed();
    }
    event->accept();
}

void ChildForm::MoveTwips(int left, int top) {
    QMdiSubWindow* sub = SubWindow();
    QWidget* frame = sub ? static_cast<QWidget*>(sub) : this;
    // A window taller than the area opens at its top, title first; the area scrolls to the rest.
    frame->move(look::TwipsPoint(left, top));
}

void ChildForm::PlaceWithinArea(QSize preferred) {
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !sub->mdiArea()) return;
    const QRect area = sub->mdiArea()->viewport()->rect();
    const int width = std::min(preferred.width(), area.width());
    const int height = std::min(preferred.height(), area.height());
    sub->setGeometry((area.width() - width) / 2, 0, width, height);
}

void ChildForm::PlaceCentredAtTop(int keptLeft) {
    m_placed = true;
    m_keptLeft = keptLeft;
    MoveTwips(std::max(0, (look::ScreenWidthTwips() - keptLeft - WidthTwips()) / 2), 0);
}

int ChildForm::WidthTwips() const {
    const QWidget* frame = SubWindow() ? static_cast<const QWidget*>(SubWindow()) : this;
    return look::Twips(frame->width());
}

void ChildForm::SetClientSizeTwips(int width, int height) {
    m_designedClient = QSize(width, height);
    setFixedSize(look::TwipsSize(width, height, m_zoom));
    if (QMdiSubWindow* sub = SubWindow()) sub->adjustSize();
}

void ChildForm::FitArea() {
    WatchArea();
    if (!m_designedClient.isEmpty()) UpdateZoom();
}

void ChildForm::WatchArea() {
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !sub->mdiArea()) return;
    QWidget* viewport = sub->mdiArea()->viewport();
    if (m_watchedArea == viewport) return;
    if (m_watchedArea) m_watchedArea->removeEventFilter(this);
    m_watchedArea = viewport;
    viewport->installEventFilter(this);
}

void ChildForm::UpdateZoom() {
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !sub->mdiArea()) return;
    QSize designed;
    if (m_filledArea)
        designed = m_composition;
    else if (!m_designedClient.isEmpty() && minimumSize() == maximumSize())
        designed = look::TwipsSize(m_designedClient.width(), m_designedClient.height());
    if (designed.isEmpty()) return;
    // The whole area, as it is without scroll bars, less the frame's title and borders.
    const QMargins frame = sub->contentsMargins();
    const QSize area =
        sub->mdiArea()->contentsRect().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    SetZoom(look::ZoomFor(area, designed, devicePixelRatioF()));
}

void ChildForm::SetZoom(double zoom) {
    if (qFuzzyCompare(zoom, m_zoom)) return;
    m_zoom = zoom;
    controls::ApplyZoom(this, zoom);
    if (!m_designedClient.isEmpty()) SetClientSizeTwips(m_designedClient.width(), m_designedClient.height());
    if (m_filledArea) {
        // The controls are back at their designed places, now at the new zoom.
        m_compositionShift = {};
        setMinimumSize((QSizeF(m_composition) * zoom).toSize());
        FitFilledArea();
        CentreComposition();
    }
    Form_Zoom();
    if (m_placed) PlaceCentredAtTop(m_keptLeft);
}

void ChildForm::ScrollIntoView(QWidget* control) {
    QMdiSubWindow* sub = SubWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !control->isVisible()) return;
    QWidget* viewport = area->viewport();
    const QRect at(control->mapTo(viewport, QPoint(0, 0)), control->size());
    // Just far enough to show the whole control; one larger than the view shows its start.
    const auto scroll = [](QScrollBar* bar, int start, int end, int extent) {
        int by = 0;
        if (end > extent) by = end - extent;
        if (start - by < 0) by = start;
        if (by != 0) bar->setValue(bar->value() + by);
    };
    scroll(area->verticalScrollBar(), at.top(), at.bottom() + 1, viewport->height());
    scroll(area->horizontalScrollBar(), at.left(), at.right() + 1, viewport->width());
}

void ChildForm::FillClientArea() {
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !sub->mdiArea()) return;
    if (m_composition.isEmpty()) {
        // The controls as designed, with the margin left of and above them repeated on the
        // other two sides.
        const QRect used = childrenRect();
        m_composition = QSize(used.right() + 1 + std::max(0, used.left()), used.bottom() + 1 + std::max(0, used.top()));
    }
    setMinimumSize((QSizeF(m_composition) * m_zoom).toSize());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    WatchArea();
    m_filledArea = m_watchedArea;
    FitFilledArea();
    CentreComposition();
    UpdateZoom();
}

void ChildForm::FitFilledArea() {
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !m_filledArea) return;
    // Never smaller than the composition: a frame larger than the area makes the area scroll,
    // from the frame's top.
    const QSize size = m_filledArea->size().expandedTo(sub->minimumSizeHint());
    sub->setGeometry(QRect(QPoint(0, 0), size));
}

void ChildForm::CentreComposition() {
    if (m_composition.isEmpty()) return;
    // The composition as it is drawn now: a window drawn smaller is centred at its smaller size.
    const QSize drawn = (QSizeF(m_composition) * m_zoom).toSize();
    const QPoint target(std::max(0, (width() - drawn.width()) / 2), std::max(0, (height() - drawn.height()) / 2));
    const QPoint by = target - m_compositionShift;
    if (by.isNull()) return;
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (!control->isWindow()) control->move(control->pos() + by);
    }
    m_compositionShift = target;
}

void ChildForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    CentreComposition();
}

bool ChildForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedArea && event->type() == QEvent::Resize && !m_closed) {
        if (m_filledArea) FitFilledArea();
        UpdateZoom();
    }
    return QWidget::eventFilter(watched, event);
}
