// The two button bars, printing the list and the system commands.
#include "app/frmFileManager.h"

#include "commands/BarCommands.h"
#include "commands/PrintCommands.h"
#include "commands/SystemCommands.h"

namespace tq {

void frmFileManager::wireButtonBars() {
    connect(tbToolBar, &ButtonBar::buttonClick, this,
            [this](const QString& key) { tbToolBar_ButtonClick(*this, key); });
    connect(Toolbar1, &ButtonBar::buttonClick, this,
            [this](const QString& key) { Toolbar1_ButtonClick(*this, key); });
    installPrintCommands(*m_commands, *this);
    installSystemCommands(*m_commands, *this);
}

void frmFileManager::PrintLW(controls::ListView& list) {
    tq::PrintLW(*this, list);
}

} // namespace tq
