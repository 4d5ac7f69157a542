#pragma once

#include <QIcon>
#include <QStyle>

namespace tq::controls {

// The application style's standard picture `which`: the same pixels, sizes and modes that
// QStyle::standardIcon gives, but each size of the style's built-in pictures is read only when
// that size is first drawn, rather than every size as soon as the icon is made. Shared by every
// caller for the same style; window's thread only, as the style is.
QIcon stylePicture(QStyle::StandardPixmap which);

} // namespace tq::controls
