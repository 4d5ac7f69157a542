#pragma once

#include <initializer_list>

class QAbstractButton;
class QLabel;

namespace tq::controls {

// Dialogs are placed in the design's measures, which were taken for a smaller system font. This
// keeps the captions of a group of buttons or check boxes whole in the widths they were given:
// the group's font shrinks a point at a time (not below 6 points) until every caption fits, so
// the group keeps one size. Captions that fit are untouched.
void fitCaptions(std::initializer_list<QAbstractButton*> group);

// A word-wrapped label grows downward to the height its text needs at its width, as far as
// `bottom` (in its parent's pixels: the top of the control below it), never shrinking.
void fitWrappedHeight(QLabel& label, int bottom);

} // namespace tq::controls
