#pragma once

#include <QFrame>
#include <QImage>

namespace tq::imaging {

// A sunken picture box that keeps what is drawn on it (its persistent image, the size of its
// inner area) and repaints it by itself.
class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The persistent image, sized to the inner area and filled with the background colour
    // (the button face) until something is drawn.
    QImage& image();
    // Fills the image with the background colour.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_image;
};

} // namespace tq::imaging
