#pragma once

#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "filelist/FolderView.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"
#include "transfer/Transfer.h"
#include "undo/UndoJournal.h"
#include "window/FileManagerContext.h"

#include <QHash>
#include <QMenuBar>

#include <map>
#include <vector>

namespace tq::test {

// The window side of a feature under test: the main window's real menu tree, a real file list
// and folder view over a fake platform, and records of what the feature changed in the window
// (caption, panels, archive listings, refreshes). Archives are not read: their listings are
// recorded.
class FakeFileManagerContext : public FileManagerContext {
public:
    explicit FakeFileManagerContext(FakePlatform& platform);

    platform::Platform& platform() override { return m_platform; }
    platform::Ui& ui() override { return m_platform.ui(); }
    QWidget* ownerWindow() override { return nullptr; }
    CommandMap& commands() override { return m_commands; }
    jobs::JobRunner& jobRunner() override { return jobs; }
    transfer::Transfers& transfers() override { return transferQueue; }
    jobs::Executor& executor() override { return m_executor; }
    UndoJournal& undoJournal() override { return journal; }
    // The folder view's location, or the place a test put in `current` by hand.
    const Location& location() const override;
    void navigate(const Location& to) override;
    void refresh() override;
    void refreshAfterRemoving(const QStringList& leaving) override;
    const ListFilter& listFilter() const override { return m_view.filter(); }
    void setListFilter(const ListFilter& filter) override { m_view.setFilter(filter); }
    controls::ListModel& rows() override { return list.items(); }
    void onRowOpened(std::function<void()> handler) override;
    QString selectedRowText() override;
    QStringList chosenRowTexts() override;
    void selectRowWhenListed(const QString& name) override { m_view.selectRowWhenListed(name); }
    QString selectedNodeText() override { return nodeText; }
    TreeBranch selectedBranch() override { return branch; }
    // One distinct picture per image key, so tests can tell which one a node shows.
    QIcon treeImage(const QString& key);

    // Lists a folder, as the window's FillListView1WithFiles.
    void FillListView1WithFiles(const QString& path);
    // Lists `folder` and selects the row whose text is `name` (none when empty or missing).
    void showFolder(const QString& folder, const QString& name = QString());
    // Chooses the menu item `name` as a user would.
    void choose(const QString& name);
    QAction* item(const QString& name) const { return m_commands.action(name); }
    QMenu* menu(const QString& name) const { return m_commands.menu(name); }

    controls::ListView list;
    // Runs each job at once over the fake Ui; tests read its reports and can cancel.
    InlineJobRunner jobs;
    UndoJournal journal;
    // Copies and moves as jobs of `jobs`.
    transfer::Transfers transferQueue;
    // Makes each volume call at once, unless useExecutor() gave another executor.
    jobs::InlineExecutor inlineExecutor;
    // The feature's volume calls, the folder view's included, go through `executor` from now
    // on (a thread executor, for a test that stalls a volume); it must outlive them.
    void useExecutor(jobs::Executor& executor) { m_executor.target = &executor; }
    // The path of the location; a test may set it to stand somewhere without listing.
    QString current;
    QString nodeText;
    TreeBranch branch;
    QString caption;
    std::map<int, QString> panels;
    std::vector<QString> zipLoads;
    int refreshCount = 0;

private:
    // Hands each call to the executor in use.
    struct Chosen : jobs::Executor {
        explicit Chosen(jobs::Executor& first) : target(&first) {}
        jobs::Executor* target;
        int runAll(jobs::Caller& caller, std::vector<jobs::Call> calls) override {
            return target->runAll(caller, std::move(calls));
        }
    };
    Chosen m_executor{inlineExecutor};
    FakePlatform& m_platform;
    QMenuBar m_menuBar;
    CommandMap m_commands;
    FolderView m_view;
    mutable Location m_setByHand;
    QHash<QString, QIcon> m_images;
};

} // namespace tq::test
