#pragma once

#include <QLabel>

namespace tq::archive {

// A label whose text wraps at word boundaries and, where one word (a long path) is wider than the
// label, inside the word, so that no part of it is cut off at the right.
class WrappingLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The height the text needs at `width` pixels.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tq::archive
