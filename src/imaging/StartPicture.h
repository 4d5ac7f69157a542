#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

namespace tq::imaging {

// The viewer's picture before any is chosen: the program's icon and name on a quiet band,
// `size` logical pixels drawn at `scale` device pixels to each (the screen's ratio).
QImage startPicture(QSize size, const QIcon& programIcon, qreal scale = 1);

} // namespace tq::imaging
