#include "app/StatusPanels.h"

#include "controls/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace tq {

namespace {

struct Design {
    const char* text;
    double widthTwips;
};
constexpr Design designs[StatusPanels::PanelCount] = {
    {QT_TRANSLATE_NOOP("tq::StatusPanels", "Free Bytes: "), 2439},
    {QT_TRANSLATE_NOOP("tq::StatusPanels", "Number Of Files:"), 2440},
    {QT_TRANSLATE_NOOP("tq::StatusPanels", "Selected   Bytes"), 2440},
    {QT_TRANSLATE_NOOP("tq::StatusPanels", "Date and Time:"), 2800},
};
constexpr int Gap = 2; // pixels between panels and around them

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(tr(designs[i].text), this);
        label->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setIndent(2);
        m_panels[static_cast<size_t>(i)] = label;
    }
}

QLabel* StatusPanels::panel(int panel) const {
    if (panel < 1 || panel > PanelCount)
        return nullptr;
    return m_panels[static_cast<size_t>(panel - 1)];
}

void StatusPanels::setPanelText(int panel, const QString& text) {
    QLabel* label = this->panel(panel);
    if (!label || label->text() == text)
        return;
    label->setText(text);
    placePanels(); // the clock's text changes its length every second
    // placePanels divides the present width anew; this call tells a surrounding layout that the
    // size hint has changed too.
    updateGeometry();
}

QString StatusPanels::panelText(int panel) const {
    const QLabel* label = this->panel(panel);
    return label ? label->text() : QString();
}

StatusPanels::Widths StatusPanels::panelWidths(const Widths& wanted, const Widths& design,
                                               int available) {
    Widths widths{};
    // The sums are long long because the product of a panel's extra width and the room, below,
    // could overflow an int.
    long long total = 0, designTotal = 0, extra = 0;
    for (int i = 0; i < PanelCount; ++i) {
        widths[i] = std::max(wanted[i], design[i]);
        total += widths[i];
        designTotal += design[i];
        extra += widths[i] - design[i];
    }
    // The test for zero extra also prevents a division by zero when the bar is narrower than the
    // design widths and no panel wants more.
    if (total <= available || extra == 0)
        return widths;
    // With design widths of 100, wanted widths 200, 100, 150, 100 and 460 available, the room is
    // 60 and the extra 150, giving 140, 100, 120, 100. Division rounds down, so the shares never
    // exceed the room. Less than the design total available means no room, and plain design
    // widths.
    const long long room = std::max(0LL, available - designTotal);
    for (int i = 0; i < PanelCount; ++i)
        widths[i] = design[i] + static_cast<int>((widths[i] - design[i]) * room / extra);
    return widths;
}

StatusPanels::Widths StatusPanels::designWidths() const {
    Widths widths{};
    for (int i = 0; i < PanelCount; ++i)
        widths[i] = controls::twipsToPixels(designs[i].widthTwips, this);
    return widths;
}

StatusPanels::Widths StatusPanels::wantedWidths() const {
    Widths widths{};
    for (int i = 0; i < PanelCount; ++i)
        widths[i] = wantedSize(i).width();
    return widths;
}

// What the label's size hint would be: its one line of plain text in its font, with its frame,
// margin and indent, laid out as the label lays it out for that hint. The label's own hint lays
// the text out three times (for its minimum size too); this lays each text out once in each
// font.
QSize StatusPanels::wantedSize(int index) const {
    const QLabel* label = m_panels[static_cast<size_t>(index)];
    label->ensurePolished();
    Measured& measured = m_measured[static_cast<size_t>(index)];
    const QString text = label->text();
    const QFont font = label->font();
    if (!measured.size.isEmpty() && measured.text == text && measured.font == font)
        return measured.size;
    const QMargins frame = label->contentsMargins();
    const int frameWidth = frame.left() + frame.right(), frameHeight = frame.top() + frame.bottom();
    const int hextra = 2 * label->margin() + std::max(label->indent(), 0),
              vextra = 2 * label->margin();
    const QFontMetrics metrics(font);
    QRect box;
    if (text.isEmpty()) {
        box = QRect(0, 0, metrics.averageCharWidth(), metrics.lineSpacing());
    } else {
        const Qt::LayoutDirection direction =
            text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = int(QStyle::visualAlignment(direction, label->alignment()) &
                              ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
                          Qt::TextExpandTabs;
        box = metrics.boundingRect(0, 0, 2000 - (hextra + frameWidth), 2000, flags, text);
    }
    measured = {text, font,
                QSize(box.width() + hextra + frameWidth, box.height() + vextra + frameHeight)
                    .expandedTo(label->minimumSize())};
    return measured.size;
}

QSize StatusPanels::sizeHint() const {
    int width = Gap;
    const Widths design = designWidths(), wanted = wantedWidths();
    for (int i = 0; i < PanelCount; ++i)
        width += std::max(design[i], wanted[i]) + Gap;
    return QSize(width, wantedSize(0).height() + 2 * Gap);
}

QSize StatusPanels::minimumSizeHint() const {
    // A minimum width of zero keeps long panel text from stopping the window being made narrower.
    return QSize(0, sizeHint().height());
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placePanels();
}

void StatusPanels::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        if (event->type() == QEvent::StyleChange)
            m_measured = {}; // the frames' widths come from the style
        placePanels();
        updateGeometry();
    }
}

// Panels are placed by hand: a layout would squeeze them below their design widths when the
// window is narrow, where a status bar keeps those and lets the window's edge cut the last ones.
void StatusPanels::placePanels() {
    const Widths widths =
        panelWidths(wantedWidths(), designWidths(), width() - (PanelCount + 1) * Gap);
    int x = Gap;
    for (int i = 0; i < PanelCount; ++i) {
        // Right to left the first panel stands at the right.
        m_panels[static_cast<size_t>(i)]->setGeometry(QStyle::visualRect(
            layoutDirection(), rect(), QRect(x, Gap, widths[i], height() - 2 * Gap)));
        x += widths[i] + Gap;
    }
}

} // namespace tq
