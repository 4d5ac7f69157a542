#include "common/WindowTexts.h"

namespace tq {

QString windowCaption(const QString& place) {
    return QStringLiteral("Tamsel Quillon   --->  ") + place;
}

QString fileCountText(int files) {
    return QStringLiteral("Total Of: %1 File(s)").arg(files);
}

} // namespace tq
