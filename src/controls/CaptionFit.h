#pragma once

#include <initializer_list>

class QAbstractButton;

namespace tq::controls {

// Dialogs are placed in the design's measures, which were taken for a smaller system font. This
// keeps the captions of a group of buttons or check boxes whole in the widths they were given:
// the group's font shrinks a point at a time (not below 6 points) until every caption fits, so
// the group keeps one size. Captions that fit are untouched.
void fitCaptions(std::initializer_list<QAbstractButton*> group);

} // namespace tq::controls
