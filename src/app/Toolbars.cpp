#include "app/Toolbars.h"

#include "platform/controls/ImageList.h"

namespace tq {

ButtonBar::ButtonBar(const QString& name, const controls::ImageList& images,
                     const std::vector<ButtonSpec>& buttons, QWidget* parent)
    : QToolBar(parent) {
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(images.imageSize());
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ButtonSpec& spec : buttons) {
        if (spec.key.isEmpty()) {
            m_buttons.push_back(addSeparator());
            continue;
        }
        const QIcon icon = spec.image ? images.image(spec.image) : images.image(spec.imageKey);
        QAction* action = addAction(icon, spec.toolTip);
        action->setData(spec.key);
        action->setToolTip(spec.toolTip);
        connect(action, &QAction::triggered, this,
                [this, key = spec.key] { emit buttonClick(key); });
        m_buttons.push_back(action);
    }
}

QAction* ButtonBar::button(int index) const {
    if (index < 1 || index > buttonCount())
        return nullptr;
    return m_buttons[static_cast<size_t>(index - 1)];
}

QAction* ButtonBar::button(const QString& key) const {
    for (QAction* action : m_buttons)
        if (!action->isSeparator() && keyOf(action).compare(key, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

QString ButtonBar::keyOf(const QAction* button) {
    return button->data().toString();
}

std::vector<ButtonSpec> toolBarButtons() {
    return {
        {},
        {"Cut", "Cut", 1, {}},
        {"Copy", "Copy", 2, {}},
        {"Paste", "Paste", 3, {}},
        {"Move File", "Move File", 19, {}},
        {"Delete", "Delete", 4, {}},
        {},
        {"Find", "Find", 5, {}},
        {"Properties", "Properties", 6, {}},
        {"Recycle", "Empty Recycle Bin", 13, {}},
        {},
        {"back", "Back Folder", 0, "back"},
        {"forward", "Forward Folder", 0, "forward"},
        {},
        {"Sort Ascending", "Sort Ascending", 11, {}},
        {"Sort Descending", "Sort Descending", 12, {}},
    };
}

std::vector<ButtonSpec> launchBarButtons() {
    return {
        {},
        {"extracticon", "Extract Icon", 11, {}},
        {"imageviewer", "Image Viewer", 0, "image"},
        {"Internet Explorer", "Internet Explorer", 7, {}},
        {"Notepad", "Notepad", 8, {}},
        {"MS Paint", "MS Paint", 9, {}},
        {"Wordpad", "Wordpad", 10, {}},
    };
}

} // namespace tq
