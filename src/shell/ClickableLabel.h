#pragma once

#include <QAccessible>
#include <QLabel>

// A label that reports clicks and the mouse passing over it, for captions and banners that act
// like links. It takes keyboard focus when `setFocusPolicy` allows, and Enter or Space on it
// counts as a click, so the links can be used without a mouse.
//
// A label that acts on a click says so to screen readers once it is given a role: a link for
// a banner that opens a web page, a button for a caption or picture that makes a choice. Either
// way it offers a Press action that does what a click does. Without a role it reads as the
// plain label it looks like.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // QAccessible::Link or QAccessible::Button; QAccessible::NoRole for a label that only reads.
    void SetPressRole(QAccessible::Role role);
    QAccessible::Role PressRole() const { return m_pressRole; }

    // Does what a click does.
    void Press();

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed = false; // the left button went down on this label and is still down
    QAccessible::Role m_pressRole = QAccessible::NoRole;
};
