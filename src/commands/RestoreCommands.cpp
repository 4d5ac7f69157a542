#include "commands/RestoreCommands.h"

#include "common/ErrorReporting.h"
#include "controls/CommandMap.h"
#include "platform/DriveMap.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>

#include <optional>

namespace tq {

namespace {

constexpr int Replace = 0, Skip = 1, KeepBoth = 2;

// What to do with an item whose place is taken: asked, or the answer given for all.
std::optional<platform::BinConflict> askConflict(platform::Ui& ui, const QString& place,
                                                 bool moreFollow, std::optional<int>& forAll) {
    int choice = forAll.value_or(-1);
    if (!forAll) {
        platform::ChoiceQuestion question;
        question.title = QCoreApplication::translate("RestoreCommands", "Restore");
        question.text = QCoreApplication::translate(
                            "RestoreCommands",
                            "%1 already exists.\n\nReplace it with the item from the Recycle Bin "
                            "(what is there goes to the Recycle Bin), skip this item, or keep "
                            "both?")
                            .arg(place);
        question.choices = {QCoreApplication::translate("RestoreCommands", "&Replace"),
                            QCoreApplication::translate("RestoreCommands", "&Skip"),
                            QCoreApplication::translate("RestoreCommands", "&Keep both")};
        question.defaultChoice = KeepBoth; // nothing is replaced on Enter
        question.escapeChoice = Skip;
        if (moreFollow)
            question.forAllText =
                QCoreApplication::translate("RestoreCommands", "Do this for &all");
        const platform::ChoiceAnswer answer = ui.choiceBox(question);
        choice = answer.choice < 0 ? Skip : answer.choice;
        if (answer.forAll)
            forAll = choice;
    }
    if (choice == Replace)
        return platform::BinConflict::Replace;
    if (choice == KeepBoth)
        return platform::BinConflict::KeepBoth;
    return std::nullopt;
}

} // namespace

void mnuRBRestore_Click(FileManagerContext& window) {
    const QString bin = window.location().path();
    if (!platform::DriveMap::isRecycledFolder(bin))
        return;
    const QStringList names = window.chosenRowTexts();
    platform::Platform& platform = window.platform();
    const QString routine = QStringLiteral("frmFileManager.mnuRBRestore_Click");
    std::optional<int> forAll;
    // Each item goes back by a rename on its own volume: quick, so on the window's thread,
    // where its question is asked between two of them.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString item = bin + names[i];
        Steps step(platform.ui(), routine);
        step([&] {
            try {
                platform.shell().restoreFromBin(item, platform::BinConflict::Refuse);
            } catch (const platform::Failure& failure) {
                if (failure.code != platform::errors::FileAlreadyExists)
                    throw;
                const std::optional<platform::BinRecord> record = platform.files().binRecord(item);
                const std::optional<platform::BinConflict> answer =
                    askConflict(platform.ui(), record ? record->originalPath : names[i],
                                i + 1 < names.size(), forAll);
                if (answer)
                    platform.shell().restoreFromBin(item, *answer);
            }
        });
    }
    Steps(platform.ui(), routine)([&] { window.refresh(); });
}

void installRestoreCommands(CommandMap& commands, FileManagerContext& window) {
    commands.wire(QStringLiteral("mnuRBRestore"), [&window] { mnuRBRestore_Click(window); });
}

} // namespace tq
