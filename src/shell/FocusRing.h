#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

// Draws a ring around the control that has the keyboard focus, whenever the keyboard is in use:
// from start-up on, and again from the first key after a mouse click. The ring takes whichever of
// a dark and a light colour stands out more from what surrounds the control, so it shows on
// every background of the suite; a thin edge in the other colour keeps it clear where a control
// sits on two backgrounds at once. It never takes a click.
class FocusRing final : public QObject {
    Q_OBJECT
public:
    // Starts watching the application's focus; once is enough, later calls do nothing.
    static void Install();
    // The ring while it is installed; nullptr otherwise.
    static FocusRing* Instance();

    // The ring as a widget (a sibling of the focused control), or nullptr while none shows.
    QWidget* Frame() const;
    // The colours the ring is drawn in now: the ring and its edge.
    QColor Colour() const;
    QColor HaloColour() const;
    // The control the ring goes round, or nullptr.
    QWidget* Target() const { return m_target; }

    static constexpr int Thickness = 3; // pixels of ring, its edge included
    static constexpr int Halo = 1;      // pixels of edge, in the other tone
    static constexpr int Gap = 1;       // pixels between the control and the ring

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusRing();
    void SetKeyboardInUse(bool inUse);
    void Follow(QWidget* focused);
    void Place();
    void Hide();

    bool m_keyboard = true; // start-up counts as keyboard use: the first focus shows
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_frame;
};
