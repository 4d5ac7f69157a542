#include "commands/RestoreCommands.h"

#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "controls/CommandMap.h"
#include "jobs/Executor.h"
#include "platform/DriveMap.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>

#include <memory>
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

// The items of one Restore on their way back, one after the other. Each goes back by a call on
// its volume's lane of the executor, so a volume that stops answering holds the restore and
// never the window; the questions and the error boxes come on the window's thread between two
// calls, and on a volume that answers all of it comes before the command returns.
class BinRestore {
public:
    explicit BinRestore(FileManagerContext& window) : m_window(window) {}

    bool busy() const { return m_running; }

    void start(const Location& bin, QStringList names) {
        m_bin = bin;
        m_names = std::move(names);
        m_index = 0;
        m_answer.reset();
        m_forAll.reset();
        m_running = true;
        goOn();
    }

private:
    // What one call came to.
    struct Attempt {
        std::optional<platform::Failure> failure;
        bool taken = false; // the place was taken (asked for a first try only)
        std::optional<platform::BinRecord> record;
    };

    QString item() const { return AddBackslash(m_bin.path()) + m_names[m_index]; }

    // Makes the calls until one is left on its way (its answer goes on from there) or none is
    // left. A loop rather than a call from each answer: a long list answered at once would
    // otherwise nest as deep as it is long.
    void goOn() {
        while (m_index < m_names.size()) {
            m_calling = true;
            const bool answered = m_window.executor().run(m_calls, call());
            m_calling = false;
            if (!answered)
                return;
            take();
        }
        m_running = false;
        if (m_window.location().sameAs(m_bin))
            Steps(m_window.ui(), routine())([&] { m_window.refresh(); });
    }

    // The first try refuses a taken place; the second puts the item where the answer says.
    jobs::Call call() {
        auto attempt = std::make_shared<Attempt>();
        jobs::Call call;
        call.volume = jobs::Executor::volumeOf(item());
        call.work = [&shell = m_window.platform().shell(), &files = m_window.platform().files(),
                     item = item(), answer = m_answer, attempt] {
            try {
                shell.restoreFromBin(item, answer.value_or(platform::BinConflict::Refuse));
            } catch (const platform::Failure& failure) {
                if (answer || failure.code != platform::errors::FileAlreadyExists) {
                    attempt->failure = failure;
                    return;
                }
                attempt->taken = true;
                attempt->record = files.binRecord(item);
            }
        };
        call.done = [this, attempt] {
            m_attempt = std::move(*attempt);
            if (m_calling)
                return; // goOn() takes it
            take();
            goOn();
        };
        return call;
    }

    // On the window's thread: reports a failure or asks about a taken place, and chooses the
    // next call (the item again with the answer, or the next item).
    void take() {
        const Attempt attempt = std::move(m_attempt);
        m_answer.reset();
        if (attempt.failure) {
            ReportError(m_window.ui(), routine(), *attempt.failure);
        } else if (attempt.taken) {
            m_answer = askConflict(m_window.ui(),
                                   attempt.record ? attempt.record->originalPath : m_names[m_index],
                                   m_index + 1 < m_names.size(), m_forAll);
            if (m_answer)
                return;
        }
        ++m_index;
    }

    static QString routine() { return QStringLiteral("frmFileManager.mnuRBRestore_Click"); }

    FileManagerContext& m_window;
    Location m_bin;
    QStringList m_names;
    qsizetype m_index = 0;
    std::optional<platform::BinConflict> m_answer; // for the current item's next call
    std::optional<int> m_forAll;
    Attempt m_attempt;
    bool m_running = false;
    bool m_calling = false; // within the executor's run(): its answer is taken by goOn()
    jobs::Caller m_calls;   // last: answers still on their way go before the rest
};

} // namespace

void mnuRBRestore_Click(FileManagerContext& window, BinRestore& restore) {
    const Location bin = window.location();
    if (!platform::DriveMap::isRecycledFolder(bin.path()))
        return;
    // The items of an earlier Restore still on their way: another now would race them.
    if (restore.busy())
        return;
    restore.start(bin, window.chosenRowTexts());
}

void installRestoreCommands(CommandMap& commands, FileManagerContext& window) {
    // Shared by the command's handler, and gone with it (the window's commands).
    auto restore = std::make_shared<BinRestore>(window);
    commands.wire(QStringLiteral("mnuRBRestore"),
                  [&window, restore] { mnuRBRestore_Click(window, *restore); });
}

} // namespace tq
