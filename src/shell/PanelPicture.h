#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// A picture that fills a panel: painted for the panel's current size (crisp at any height)
// and shown at its top, centred across. Unlike a label holding a pixmap it never asks for more
// room than it is given, so it cannot push a window past the screen.
class PanelPicture final : public QWidget {
public:
    // Paints the picture for a box of the given size in device-independent pixels.
    using Painter = std::function<QPixmap(QSize)>;

    PanelPicture(QWidget* parent, const QString& name, Painter painter);

    // The picture as it shows at the panel's current size (painted now if need be).
    QPixmap Picture() const;

    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
    mutable QPixmap m_picture;
    mutable QSize m_paintedFor;
};
