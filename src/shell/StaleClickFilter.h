#pragma once

#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

// Guards a window against the second half of a double-click landing somewhere new. A click that
// closes a program window may open the next one under the pointer; Qt then delivers the second
// press, as a double-click, to whatever is under the pointer now, and it would make a choice
// there. This filter drops that press, and its release, unless it lands in the same program
// window (or the same bare part of the guarded window) as the first press.
//
// It watches every mouse press of the application while it lives.
class StaleClickFilter final : public QObject {
    Q_OBJECT
public:
    explicit StaleClickFilter(QWidget* guarded);
    ~StaleClickFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsFirstDelivery(const QEvent* event);

    QWidget* m_guarded = nullptr;
    // Where the last press went: its program window, or none for the guarded window's own strips.
    QPointer<QMdiSubWindow> m_pressedIn;
    bool m_pressedInProgram = false;
    bool m_swallowRelease = false;
    quint64 m_lastPressTime = 0;
    int m_lastPressType = 0;
};
