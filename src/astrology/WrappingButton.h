#pragma once

#include <QPushButton>

// A push button whose caption wraps onto as many lines as its width needs, for the tall buttons
// that carry a whole sentence. text() stays the caption as given.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
