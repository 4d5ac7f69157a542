#include "controls/CaptionFit.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

namespace tq::controls {

namespace {

bool allFit(std::initializer_list<QAbstractButton*> group) {
    for (const QAbstractButton* button : group) {
        if (button->sizeHint().width() > button->width())
            return false;
    }
    return true;
}

} // namespace

void fitCaptions(std::initializer_list<QAbstractButton*> group) {
    if (group.size() == 0)
        return;
    QFont font = (*group.begin())->font();
    // Point sizes only: a font given in pixels is the design's own choice.
    while (!allFit(group) && font.pointSize() > 6) {
        font.setPointSize(font.pointSize() - 1);
        for (QAbstractButton* button : group)
            button->setFont(font);
    }
}

// The design's heights held two lines of a smaller system font; today's fonts, and their
// rounding at fractional scales, can need a few pixels more for the same two lines.
void fitWrappedHeight(QLabel& label, int bottom) {
    const int needed = label.heightForWidth(label.width());
    const int height = std::min(std::max(label.height(), needed), bottom - label.y());
    if (height > label.height())
        label.resize(label.width(), height);
}

} // namespace tq::controls
