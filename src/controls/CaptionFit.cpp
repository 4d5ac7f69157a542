#include "controls/CaptionFit.h"

#include <QAbstractButton>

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

} // namespace tq::controls
