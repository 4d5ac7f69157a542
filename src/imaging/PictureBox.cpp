/*
 * Keeps a drawable image in step with the widget's inner area: painting, resizing and clearing go
 * through image(), which replaces the stored image when its size no longer matches.
 */
#include "imaging/PictureBox.h"

#include <QPainter>

namespace tq::imaging {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

QImage& PictureBox::image() {
    const QSize inner = contentsRect().size();
    if (m_image.size() != inner) {
        QImage resized(inner, QImage::Format_RGB32);
        resized.fill(palette().color(QPalette::Button));
        // Earlier drawing stays at the top left: cropped by a smaller box, surrounded by
        // background in a larger one.
        QPainter(&resized).drawImage(0, 0, m_image);
        m_image = resized;
    }
    return m_image;
}

void PictureBox::clear() { image().fill(palette().color(QPalette::Button)); }

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    image();
}

} // namespace tq::imaging
