#include "shell/ChildForm.h"

#include "shell/Look.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

ChildForm::ChildForm(const QString& name, QWidget* parent) : QWidget(parent) { setObjectName(name); }

QMdiSubWindow* ChildForm::SubWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void ChildForm::CloseForm() {
    if (m_closed) return;
    if (QMdiSubWindow* sub = SubWindow())
        sub->close(); // closes this widget first, then the frame
    else
        close();
}

void ChildForm::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        m_closed = true;
        Form_Unload();
        Q_EMIT formClosed();
    }
    event->accept();
}

void ChildForm::MoveTwips(int left, int top) {
    QWidget* frame = SubWindow() ? static_cast<QWidget*>(SubWindow()) : this;
    frame->move(look::TwipsPoint(left, top));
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
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sub->setGeometry(sub->mdiArea()->viewport()->rect());
}
