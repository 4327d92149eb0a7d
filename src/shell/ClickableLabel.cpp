#include "shell/ClickableLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocumentFragment>

namespace {

// What a screen reader is told about a clickable label with a role: its role, its name (the
// accessible name where one is set, otherwise the text it shows), and a Press action ahead of
// the ones every widget has.
class AccessibleClickableLabel final : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label, label->PressRole()) {}

    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }

    QAccessible::Role role() const override { return label()->PressRole(); }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty()) return text;
        const QString shown = label()->text();
        return Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Link) s.linked = true;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            if (label()->isEnabled()) label()->Press();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface* ClickableLabelAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("ClickableLabel")) return nullptr;
    auto* label = qobject_cast<ClickableLabel*>(object);
    // Labels without a role fall through to Qt's own interface for labels.
    if (!label || label->PressRole() == QAccessible::NoRole) return nullptr;
    return new AccessibleClickableLabel(label);
}

} // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ClickableLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setMouseTracking(true);
}

void ClickableLabel::SetPressRole(QAccessible::Role role) {
    if (m_pressRole == role) return;
    m_pressRole = role;
    // Qt may already have made the label's interface (setting an accessible name does), and
    // keeps it: it is dropped so that the next question makes one for the new role.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
}

void ClickableLabel::Press() {
    Q_EMIT clicked();
}

// A click counts only when it began here with a press of its own: a release whose press went to
// a window that has since closed, or the second press of a double-click, chooses nothing.
void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressed = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressed = false;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const bool click = m_pressed && rect().contains(event->position().toPoint());
        m_pressed = false;
        if (click) {
            Q_EMIT clicked();
            return;
        }
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved();
    QLabel::mouseMoveEvent(event);
    // Keep the move from reaching the panel underneath, which would take it as the pointer
    // being over the background.
    event->accept();
}

void ClickableLabel::enterEvent(QEnterEvent* event) {
    Q_EMIT mouseMoved();
    QLabel::enterEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}
