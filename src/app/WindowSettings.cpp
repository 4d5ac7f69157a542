#include "app/WindowSettings.h"

#include "platform/Settings.h"
#include "platform/Ui.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace tq {

namespace {

const QString section = QStringLiteral("Settings");

QString decimal(double value) {
    return QString::number(std::llround(value));
}

} // namespace

double WindowSettings::number(const char* key, double defaultValue) const {
    const QString text = m_store.value(platform::Ui::applicationTitle(), section,
                                       QString::fromLatin1(key), QString());
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    // A hand-edited store may hold anything; what does not read as a finite number is taken
    // as absent rather than stopping the start.
    if (!ok || !std::isfinite(value))
        return defaultValue;
    return value;
}

bool WindowSettings::stored(const char* key) const {
    return !m_store
                .value(platform::Ui::applicationTitle(), section, QString::fromLatin1(key),
                       QString())
                .isEmpty();
}

QString WindowSettings::directory(const QString& fallback) const {
    return m_store.value(platform::Ui::applicationTitle(), section, QStringLiteral("Directory"),
                         fallback);
}

StartPlacement WindowSettings::startPlacement() const {
    // "Maximized" is a 16-bit integer: fractions round to the nearest (even) integer and
    // values beyond its range do not read.
    double maximized = number("Maximized", 0);
    if (std::fabs(maximized) > std::numeric_limits<int16_t>::max())
        maximized = 0;
    const double state = std::nearbyint(maximized);
    StartPlacement placement;
    if (state == 1) {
        placement.kind = StartPlacement::Kind::Maximized;
    } else if (state != 0) {
        placement.kind = StartPlacement::Kind::Design;
    } else if (!stored("MainLeft") && !stored("MainTop") && !stored("MainWidth") &&
               !stored("MainHeight")) {
        // The window has never been saved: 6500 twips square would be a small window with a
        // tree too narrow to read.
        placement.kind = StartPlacement::Kind::FirstStart;
    } else {
        placement.kind = StartPlacement::Kind::Bounds;
        placement.bounds = WindowBounds{number("MainLeft", 1000), number("MainTop", 1000),
                                        number("MainWidth", 6500), number("MainHeight", 6500)};
    }
    return placement;
}

void WindowSettings::write(const char* key, const QString& value) {
    m_store.setValue(platform::Ui::applicationTitle(), section, QString::fromLatin1(key), value);
}

void WindowSettings::writeBounds(const WindowBounds& bounds) {
    write("MainLeft", decimal(bounds.left));
    write("MainTop", decimal(bounds.top));
    write("MainWidth", decimal(bounds.width));
    write("MainHeight", decimal(bounds.height));
}

// Saving at once writes "Maximized" = "0" for a normal window too: without it, a window that
// was saved maximized earlier and is saved now as a normal window would open maximized again.
void WindowSettings::save(WindowShow show, const WindowBounds& bounds, const QString& currentFolder,
                          int viewStyle) {
    if (show == WindowShow::Normal) {
        writeBounds(bounds);
        write("Maximized", QStringLiteral("0"));
    } else if (show == WindowShow::Maximized) {
        write("Maximized", QStringLiteral("1"));
    }
    write("Directory", currentFolder);
    write("ViewMode", QString::number(viewStyle));
}

QHash<QString, double> WindowSettings::columnWidths(const QString& view) const {
    constexpr double MaxWidthTwips = 200'000; // wider than any screen: a hand-edited value
    const QString text = m_store.value(platform::Ui::applicationTitle(), section,
                                       view + QStringLiteral("ColumnWidths"), QString());
    QHash<QString, double> widths;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals <= 0)
            continue;
        bool ok = false;
        const double width = part.mid(equals + 1).trimmed().toDouble(&ok);
        if (ok && width > 0 && width <= MaxWidthTwips)
            widths.insert(part.left(equals).trimmed(), width);
    }
    return widths;
}

void WindowSettings::saveColumnWidths(const QString& view, const QHash<QString, double>& widths) {
    if (widths.isEmpty())
        return;
    QStringList keys = widths.keys();
    keys.sort(); // the same widths always read the same
    QStringList parts;
    for (const QString& key : keys)
        parts << key + u'=' + decimal(widths.value(key));
    m_store.setValue(platform::Ui::applicationTitle(), section,
                     view + QStringLiteral("ColumnWidths"), parts.join(u','));
}

} // namespace tq
