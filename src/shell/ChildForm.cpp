#include "shell/ChildForm.h"

#include "shell/Look.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

ChildForm::ChildForm(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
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
    QPoint at = look::TwipsPoint(left, top);
    // On a screen too short for the window its bottom edge, where the buttons are, stays in
    // view; the document area scrolls up to the rest.
    if (sub && sub->mdiArea()) at.setY(std::min(at.y(), sub->mdiArea()->viewport()->height() - frame->height()));
    frame->move(at);
}

void ChildForm::PlaceCentredAtTop(int keptLeft) {
    MoveTwips(std::max(0, (look::ScreenWidthTwips() - keptLeft - WidthTwips()) / 2), 0);
}

int ChildForm::WidthTwips() const {
    const QWidget* frame = SubWindow() ? static_cast<const QWidget*>(SubWindow()) : this;
    return look::Twips(frame->width());
}

void ChildForm::SetClientSizeTwips(int width, int height) {
    setFixedSize(look::TwipsSize(width, height));
    if (QMdiSubWindow* sub = SubWindow()) sub->adjustSize();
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
    setMinimumSize(m_composition);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QWidget* viewport = sub->mdiArea()->viewport();
    if (m_filledArea != viewport) {
        if (m_filledArea) m_filledArea->removeEventFilter(this);
        m_filledArea = viewport;
        viewport->installEventFilter(this);
    }
    FitFilledArea();
    CentreComposition();
}

void ChildForm::FitFilledArea() {
    QMdiSubWindow* sub = SubWindow();
    if (!sub || !m_filledArea) return;
    // Never smaller than the composition: a frame larger than the area makes the area scroll.
    // Too tall a frame keeps its bottom edge, where the buttons are, in view rather than its title.
    const QSize size = m_filledArea->size().expandedTo(sub->minimumSizeHint());
    sub->setGeometry(QRect(QPoint(0, std::min(0, m_filledArea->height() - size.height())), size));
}

void ChildForm::CentreComposition() {
    if (m_composition.isEmpty()) return;
    const QPoint target(std::max(0, (width() - m_composition.width()) / 2),
                        std::max(0, (height() - m_composition.height()) / 2));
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
    if (watched == m_filledArea && event->type() == QEvent::Resize && !m_closed) FitFilledArea();
    return QWidget::eventFilter(watched, event);
}
