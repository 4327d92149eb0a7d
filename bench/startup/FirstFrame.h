#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>

// Ends the process once the watched window has painted its first frame and the event loop has
// then run dry: nothing posted, no timer due, nothing more to deliver. Work put off until after
// the first frame is still counted that way. `ready`, when given, holds the end back until it
// says yes (checked whenever the loop runs dry), for work that finishes on another thread and
// reports back through the loop. `atEnd`, when given, runs in place of quitting.
class QuitWhenIdleAfterFirstFrame final : public QObject {
public:
    explicit QuitWhenIdleAfterFirstFrame(std::function<bool()> ready = {}, std::function<void()> atEnd = {})
        : m_ready(std::move(ready)), m_atEnd(std::move(atEnd)) {
        m_idle.setSingleShot(true);
        m_idle.setInterval(0);
        QObject::connect(&m_idle, &QTimer::timeout, this, [this] { IdleCheck(); });
        // Every event of the process passes here, so that anything delivered after the first frame
        // puts the end off.
        qApp->installEventFilter(this);
    }

    void Watch(QObject* window) { m_window = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_idle) return false;
        if (!m_painted) {
            if (watched == m_window && event->type() == QEvent::Paint) {
                m_painted = true;
                m_idle.start();
            }
            return false;
        }
        // Something still happens: look again once it has been handled.
        m_busy = true;
        if (!m_idle.isActive()) m_idle.start();
        return false;
    }

private:
    void IdleCheck() {
        // A zero-time timer runs when nothing else is waiting; an event handled since it was set
        // may have left more work behind, so only a pass with nothing at all ends the run.
        if (m_busy) {
            m_busy = false;
            m_idle.start();
            return;
        }
        // Not ready yet: the next event (the awaited report) starts the watch again.
        if (m_ready && !m_ready()) return;
        qApp->removeEventFilter(this);
        if (m_atEnd)
            m_atEnd();
        else
            QCoreApplication::quit();
    }

    std::function<bool()> m_ready;
    std::function<void()> m_atEnd;
    QObject* m_window = nullptr;
    QTimer m_idle;
    bool m_painted = false;
    bool m_busy = false;
};
