#pragma once

#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "drive/CDriveInfo.h"
#include "filelist/DirectoryListing.h"
#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"
#include "window/FileManagerContext.h"

#include <QHash>
#include <QMenuBar>

#include <map>
#include <optional>
#include <vector>

namespace tq::test {

// The window side of a feature under test: the main window's real menu tree, a real file list
// filled by the real listing over a fake platform, and records of what the feature changed in
// the window (caption, panels, archive listings, refreshes).
class FakeFileManagerContext : public FileManagerContext {
public:
    explicit FakeFileManagerContext(FakePlatform& platform);

    platform::Platform& platform() override { return m_platform; }
    QWidget* ownerWindow() override { return nullptr; }
    CommandMap& commands() override { return m_commands; }
    jobs::JobRunner& jobRunner() override { return jobs; }
    QString& CurrentFolder() override { return current; }
    controls::ListView& fileList() override { return list; }
    QString selectedRowText() override;
    QString selectedNodeText() override { return nodeText; }
    void FillListView1WithFiles(const QString& path) override;
    void LoadZip2() override { zipLoads.push_back(current); }
    void Refresh() override;
    void setCaption(const QString& text) override { caption = text; }
    void setPanelText(int panel, const QString& text) override { panels[panel] = text; }
    CDriveInfo& driveInfo() override;
    // One distinct picture per image key, so tests can tell which one a node shows.
    QIcon treeImage(const QString& key) override;

    // Lists `folder` and selects the row whose text is `name` (none when empty or missing).
    void showFolder(const QString& folder, const QString& name = QString());
    // Chooses the menu item `name` as a user would.
    void choose(const QString& name);
    QAction* item(const QString& name) const { return m_commands.action(name); }
    QMenu* menu(const QString& name) const { return m_commands.menu(name); }

    controls::ListView list;
    // Runs each job at once over the fake Ui; tests read its reports and can cancel.
    InlineJobRunner jobs;
    QString current;
    QString nodeText;
    QString caption;
    std::map<int, QString> panels;
    std::vector<QString> zipLoads;
    int refreshCount = 0;

private:
    FakePlatform& m_platform;
    QMenuBar m_menuBar;
    CommandMap m_commands;
    DirectoryListing m_listing;
    std::optional<CDriveInfo> m_driveInfo;
    QHash<QString, QIcon> m_images;
};

} // namespace tq::test
