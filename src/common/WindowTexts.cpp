/*
 * Builds the main window's translatable texts.
 */
#include "common/WindowTexts.h"

#include <QCoreApplication>

namespace tq {

QString windowCaption(const QString& place) {
    // Appended rather than substituted, so a "%1" in a path stays as it is.
    return QCoreApplication::translate("WindowTexts", "Tamsel Quillon   --->  ") + place;
}

QString fileCountText(int files) {
    return QCoreApplication::translate("WindowTexts", "Total Of: %1 File(s)").arg(files);
}

} // namespace tq
