// The two button bars, printing the list and the system commands.
#include "app/frmFileManager.h"

#include "commands/BarCommands.h"
#include "commands/PrintCommands.h"
#include "commands/SystemCommands.h"

#include <QShortcut>

#include <utility>

namespace tq {

// The keys "back" and "forward" run the window's own navigation; other keys go to
// tbToolBar_ButtonClick.
void frmFileManager::wireButtonBars() {
    connect(tbToolBar, &ButtonBar::buttonClick, this, [this](const QString& key) {
        if (key == QLatin1String("back"))
            goBack();
        else if (key == QLatin1String("forward"))
            goForward();
        else
            tbToolBar_ButtonClick(*this, key);
    });
    // The number is only a direction: -1 goes back, 1 forward. `move = move` copies it into the
    // lambda, as the pair is gone by the time a shortcut fires.
    for (const auto& [keys, move] : {std::pair{QKeySequence(Qt::ALT | Qt::Key_Left), -1},
                                     std::pair{QKeySequence(Qt::ALT | Qt::Key_Right), 1}})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this, move = move] { move < 0 ? goBack() : goForward(); });
    connect(Toolbar1, &ButtonBar::buttonClick, this,
            [this](const QString& key) { Toolbar1_ButtonClick(*this, key); });
    installPrintCommands(*m_commands, *this);
    installSystemCommands(*m_commands, *this);
}

void frmFileManager::PrintLW(controls::ListView& list) {
    // The `tq::` is needed: inside the class a bare PrintLW finds this member, which hides the
    // free function.
    tq::PrintLW(*this, list);
}

} // namespace tq
