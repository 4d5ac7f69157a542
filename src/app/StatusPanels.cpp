#include "app/StatusPanels.h"

#include "platform/controls/Twips.h"

#include <QLabel>

namespace tq {

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    struct Design {
        const char* text;
        double widthTwips;
    };
    static constexpr Design designs[PanelCount] = {
        {"Free Bytes: ", 2439},
        {"Number Of Files:", 2440},
        {"Selected   Bytes", 2440},
        {"Date and Time:", 2800},
    };
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(designs[i].text), this);
        label->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(controls::twipsToPixels(designs[i].widthTwips, this));
        label->setTextFormat(Qt::PlainText);
        addWidget(label);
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

} // namespace tq
