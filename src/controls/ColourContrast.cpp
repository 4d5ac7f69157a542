#include "controls/ColourContrast.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tq::controls {

namespace {

double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

QColor mix(const QColor& from, const QColor& to, double t) {
    const auto part = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(float(part(from.redF(), to.redF())),
                            float(part(from.greenF(), to.greenF())),
                            float(part(from.blueF(), to.blueF())));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white reaches at least 4.58 against any colour, so the walk toward the better of
// the two always ends; halving the step finds the smallest change that is enough. A changed
// colour aims a little past `ratio`: smoothed and rounded text takes a little off on screen.
QColor readableOn(const QColor& wanted, const QColor& background, double ratio) {
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    ratio = std::min(ratio * 1.05, 4.58);
    const QColor white(Qt::white), black(Qt::black);
    const QColor extreme =
        contrastRatio(white, background) >= contrastRatio(black, background) ? white : black;
    double low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const double t = (low + high) / 2;
        (contrastRatio(mix(wanted, extreme, t), background) >= ratio ? high : low) = t;
    }
    QColor found = mix(wanted, extreme, high);
    // Rounding to 8-bit channels may lose the last bit of contrast.
    for (int i = 0; i < 8 && contrastRatio(found, background) < ratio; ++i)
        found = mix(found, extreme, 0.05);
    return found;
}

bool isDarkPalette(const QPalette& palette) {
    return relativeLuminance(palette.color(QPalette::Base)) <
           relativeLuminance(palette.color(QPalette::Text));
}

namespace {

// The view's own palette holds nothing but the corrections, so everything else (and their
// need) follows the theme it inherits: a desktop that turns dark at night is judged afresh. A
// light theme is left as it is.
void correctSelection(QWidget& view) {
    const QPalette theme =
        view.parentWidget() ? view.parentWidget()->palette() : QApplication::palette(&view);
    QPalette own;
    if (isDarkPalette(theme)) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = theme.color(group, QPalette::HighlightedText);
            const QColor readable = readableOn(text, theme.color(group, QPalette::Highlight));
            if (readable != text)
                own.setColor(group, QPalette::HighlightedText, readable);
        }
        // Fusion outlines check boxes and frames in the window colour darkened by 140 %; on a
        // dark base that outline all but vanishes (unticked rows look like rows without a
        // box), so the view's window colour is lightened until the outline shows at 3:1.
        const QColor base = theme.color(QPalette::Base);
        const QColor outline = theme.color(QPalette::Window).darker(140);
        if (contrastRatio(outline, base) < 3.0)
            own.setColor(QPalette::Window, readableOn(outline, base, 3.0).lighter(140));
    }
    const QPalette current = view.palette();
    const auto wanted = [&](QPalette::ColorGroup group, QPalette::ColorRole role) {
        return own.isBrushSet(group, role) ? own.color(group, role) : theme.color(group, role);
    };
    bool same = current.color(QPalette::Active, QPalette::Window) ==
                wanted(QPalette::Active, QPalette::Window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        same = same && current.color(group, QPalette::HighlightedText) ==
                           wanted(group, QPalette::HighlightedText);
    if (same)
        return;
    view.setPalette(own); // sends a palette change, which finds nothing more to do
    // The column headers fill their bar's free end with the window colour: the theme's own.
    for (QHeaderView* header : view.findChildren<QHeaderView*>(Qt::FindDirectChildrenOnly)) {
        QPalette bar;
        if (own.isBrushSet(QPalette::Active, QPalette::Window))
            bar.setColor(QPalette::Window, theme.color(QPalette::Window));
        header->setPalette(bar);
    }
}

class SelectionReadability : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            correctSelection(*static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void keepSelectionReadable(QWidget& view) {
    correctSelection(view);
    view.installEventFilter(new SelectionReadability(&view));
}

} // namespace tq::controls
