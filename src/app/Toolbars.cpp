/*
 * Turns a list of button descriptions into a row of flat buttons and reports clicks by key. The
 * ButtonBar constructor makes one QAction per entry and, for entries with a key, a QToolButton
 * that shows the action; callers reach the buttons through these actions, by position or by key. A
 * click runs from the tool button to its action and from there to buttonClick. Actions and widgets
 * are children of the bar and go with it. The two functions at the end supply the descriptions.
 */
#include "app/Toolbars.h"

#include "controls/ImageList.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace tq {

namespace {

// The style's tool bar separator line.
class BarSeparator : public QWidget {
public:
    explicit BarSeparator(QWidget* parent) : QWidget(parent) {
        QStyleOption option;
        option.initFrom(this);
        // The width is fixed from the style in use at construction, while paintEvent asks the
        // style again at each paint.
        setFixedWidth(style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, this));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        // initFrom does not set the orientation. The flag says that the bar runs horizontally, so
        // that the style draws an upright line.
        option.state |= QStyle::State_Horizontal;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
    }
};

} // namespace

// Plain tool buttons in a row rather than a QToolBar: these bars never float, move or overflow,
// and a QToolBar's set-up (its extension button's pictures above all) is a good part of the
// window's start-up time.
ButtonBar::ButtonBar(const QString& name, const controls::ImageList& images,
                     const std::vector<BarButton>& buttons, QWidget* parent)
    : QWidget(parent), m_iconSize(images.imageSize()) {
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);
    for (const BarButton& button : buttons) {
        auto* action = new QAction(this);
        // Stored before the separator check so that separators take a number too: in
        // toolBarButtons the first entry is a separator, which makes Cut number 2.
        m_buttons.push_back(action);
        if (button.key.isEmpty()) {
            action->setSeparator(true);
            row->addWidget(new BarSeparator(this));
            continue;
        }
        // An image number of 0 counts as none, and the picture is then looked up by name, as for
        // "back".
        action->setIcon(button.image ? images.image(button.image) : images.image(button.imageKey));
        action->setText(button.toolTip);
        action->setToolTip(button.toolTip);
        // The key travels in the action's data, where keyOf reads it back.
        action->setData(button.key);
        auto* tool = new QToolButton(this);
        tool->setAutoRaise(true);
        // A click leaves the keyboard focus where it was.
        tool->setFocusPolicy(Qt::NoFocus);
        tool->setIconSize(m_iconSize);
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // From here the tool button takes picture, tool tip and enabled state from the action, but
        // not its visibility, which needs the connection below.
        tool->setDefaultAction(action);
        // A button whose action is hidden gives up its room, as in a tool bar.
        connect(action, &QAction::visibleChanged, tool,
                [tool, action] { tool->setVisible(action->isVisible()); });
        row->addWidget(tool);
        // A hidden button is not there to be clicked.
        connect(action, &QAction::triggered, this, [this, action, key = button.key] {
            // The lambda holds its own copy of the key, since the caller's list may be gone by the
            // time of a click.
            if (action->isVisible())
                emit buttonClick(key);
        });
    }
    // The stretch takes the spare width, keeping the buttons packed at the start of the row.
    row->addStretch(1);
}

QAction* ButtonBar::button(int index) const {
    if (index < 1 || index > buttonCount())
        return nullptr;
    return m_buttons[static_cast<size_t>(index - 1)];
}

QAction* ButtonBar::button(const QString& key) const {
    // Separators are skipped because their key reads as empty and would match an empty search key.
    // Among equal keys the first wins; hidden buttons are found too.
    for (QAction* action : m_buttons)
        if (!action->isSeparator() && keyOf(action).compare(key, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

QString ButtonBar::keyOf(const QAction* button) {
    return button->data().toString();
}

// Order matters: inserting an entry shifts the number of each later button. Only the tool tips are
// translated, at the time of the call, so translators must be installed before it.
std::vector<BarButton> toolBarButtons() {
    return {
        {},
        {"Cut", QCoreApplication::translate("tq::ButtonBar", "Cut"), 1, {}},
        {"Copy", QCoreApplication::translate("tq::ButtonBar", "Copy"), 2, {}},
        {"Paste", QCoreApplication::translate("tq::ButtonBar", "Paste"), 3, {}},
        {"Move File", QCoreApplication::translate("tq::ButtonBar", "Move File"), 19, {}},
        {"Delete", QCoreApplication::translate("tq::ButtonBar", "Delete"), 4, {}},
        {},
        {"Find", QCoreApplication::translate("tq::ButtonBar", "Find"), 5, {}},
        {"Properties", QCoreApplication::translate("tq::ButtonBar", "Properties"), 6, {}},
        {"Recycle", QCoreApplication::translate("tq::ButtonBar", "Empty Recycle Bin"), 13, {}},
        {},
        {"back", QCoreApplication::translate("tq::ButtonBar", "Back Folder"), 0, "back"},
        {"forward", QCoreApplication::translate("tq::ButtonBar", "Forward Folder"), 0, "forward"},
        {},
        {"Sort Ascending", QCoreApplication::translate("tq::ButtonBar", "Sort Ascending"), 11, {}},
        {"Sort Descending",
         QCoreApplication::translate("tq::ButtonBar", "Sort Descending"),
         12,
         {}},
        // Shown while the list shows the Recycle Bin.
        {"Restore", QCoreApplication::translate("tq::ButtonBar", "Restore"), 0, "restore"},
    };
}

std::vector<BarButton> launchBarButtons() {
    return {
        {},
        {"extracticon", QCoreApplication::translate("tq::ButtonBar", "Extract Icon"), 11, {}},
        {"imageviewer", QCoreApplication::translate("tq::ButtonBar", "Image Viewer"), 0, "image"},
        {"Internet Explorer",
         QCoreApplication::translate("tq::ButtonBar", "Internet Explorer"),
         7,
         {}},
        {"Notepad", QCoreApplication::translate("tq::ButtonBar", "Notepad"), 8, {}},
        {"MS Paint", QCoreApplication::translate("tq::ButtonBar", "MS Paint"), 9, {}},
        {"Wordpad", QCoreApplication::translate("tq::ButtonBar", "Wordpad"), 10, {}},
    };
}

} // namespace tq
