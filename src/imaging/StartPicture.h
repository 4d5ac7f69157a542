#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

namespace tq::imaging {

// The viewer's picture before any is chosen: the program's icon and name on a quiet band,
// `size` pixels.
QImage startPicture(QSize size, const QIcon& programIcon);

} // namespace tq::imaging
