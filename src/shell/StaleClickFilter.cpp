/*
 * Watches every mouse event in the application on behalf of one top-level window. A first press
 * records which program window it landed in. A later double-click that lands in a different one is
 * eaten, and so is the release that follows it. IsFirstDelivery keeps a press that is passed from
 * a child to its parents from being counted again.
 */
#include "shell/StaleClickFilter.h"

#include <QCoreApplication>
#include <QInputEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace {
QMdiSubWindow* ProgramWindowOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
        if (w->isWindow()) break;
    }
    return nullptr;
}
} // namespace

StaleClickFilter::StaleClickFilter(QWidget* guarded) : QObject(guarded), m_guarded(guarded) {
    QCoreApplication::instance()->installEventFilter(this);
}

StaleClickFilter::~StaleClickFilter() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

// A press that a widget passes on to its parents comes by once for each of them: only its first
// delivery, to the widget under the pointer, decides.
bool StaleClickFilter::IsFirstDelivery(const QEvent* event) {
    const quint64 time = static_cast<const QInputEvent*>(event)->timestamp();
    const bool first = time != m_lastPressTime || int(event->type()) != m_lastPressType;
    m_lastPressTime = time;
    m_lastPressType = int(event->type());
    return first;
}

bool StaleClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (target->window() != m_guarded || !IsFirstDelivery(event)) return false;
        m_pressedIn = ProgramWindowOf(target);
        // This is kept apart from the QPointer, which turns null if that program window closes.
        // The flag still remembers that the press was in one.
        m_pressedInProgram = m_pressedIn != nullptr;
        m_swallowRelease = false;
        return false;
    case QEvent::MouseButtonDblClick:
        if (target->window() != m_guarded) return false;
        if (IsFirstDelivery(event)) {
            const QMdiSubWindow* now = ProgramWindowOf(target);
            // Pressed in window A, which closes and opens B under the pointer: now is B, so the
            // double-click and its release are swallowed. Pressed and double-clicked on a bare
            // strip: both are null and the flag is false, so the double-click passes.
            m_swallowRelease = now != m_pressedIn.data() || (m_pressedInProgram && !m_pressedIn);
        }
        return m_swallowRelease;
    case QEvent::MouseButtonRelease:
        if (!m_swallowRelease) return false;
        m_swallowRelease = false;
        return true;
    default:
        return false;
    }
}
