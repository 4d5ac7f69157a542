#include "app/StatusPanels.h"

#include "controls/Twips.h"

#include <QLabel>

namespace tq {

namespace {

struct Design {
    const char* text;
    double widthTwips;
};
constexpr Design designs[StatusPanels::PanelCount] = {
    {"Free Bytes: ", 2439},
    {"Number Of Files:", 2440},
    {"Selected   Bytes", 2440},
    {"Date and Time:", 2800},
};
constexpr int Gap = 2; // pixels between panels and around them

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(designs[i].text), this);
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
    if (QLabel* label = this->panel(panel))
        label->setText(text);
}

QString StatusPanels::panelText(int panel) const {
    const QLabel* label = this->panel(panel);
    return label ? label->text() : QString();
}

QSize StatusPanels::sizeHint() const {
    int width = Gap;
    for (const Design& d : designs)
        width += controls::twipsToPixels(d.widthTwips, this) + Gap;
    return QSize(width, m_panels[0]->sizeHint().height() + 2 * Gap);
}

QSize StatusPanels::minimumSizeHint() const {
    return QSize(0, sizeHint().height());
}

// Panels are placed by hand: a layout would squeeze them when the window is narrow, where a
// status bar keeps its panels' widths and lets the window's edge cut the last ones.
void StatusPanels::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    int x = Gap;
    for (int i = 0; i < PanelCount; ++i) {
        const int w = controls::twipsToPixels(designs[i].widthTwips, this);
        m_panels[static_cast<size_t>(i)]->setGeometry(x, Gap, w, height() - 2 * Gap);
        x += w + Gap;
    }
}

} // namespace tq
