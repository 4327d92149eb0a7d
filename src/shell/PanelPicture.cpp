#include "shell/PanelPicture.h"

#include <QPainter>

PanelPicture::PanelPicture(QWidget* parent, const QString& name, Painter painter)
    : QWidget(parent), m_painter(std::move(painter)) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
}

QPixmap PanelPicture::Picture() const {
    // Painted when first shown at a size, not on every resize step: the panel is sized by
    // the layout a few times before it settles.
    if (m_paintedFor != size() && !size().isEmpty()) {
        m_picture = m_painter ? m_painter(size()) : QPixmap();
        m_paintedFor = size();
    }
    return m_picture;
}

void PanelPicture::paintEvent(QPaintEvent*) {
    const QPixmap picture = Picture();
    if (picture.isNull()) return;
    const QSizeF shown = picture.deviceIndependentSize();
    QPainter p(this);
    p.drawPixmap(QPointF((width() - shown.width()) / 2, 0), picture);
}
