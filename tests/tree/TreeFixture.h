#pragma once

#include "drive/CDriveInfo.h"
#include "filelist/DirectoryListing.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "support/FakePlatform.h"
#include "tree/FolderTree.h"
#include "tree/FolderTreeHost.h"

#include <QHash>
#include <QMenu>
#include <QPixmap>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace tq::test {

// The window side of the tree: a real file list filled by the real listing, a folder menu with
// the items the tree enables, and records of the caption, panel 2 and archive listings.
class TestHost : public FolderTreeHost {
public:
    explicit TestHost(FakePlatform& platform)
        : m_platform(platform), m_listing(platform, list, current) {
        menu.setObjectName(QStringLiteral("mnuRightClickFolder"));
        for (const char* name : {"mnuCreateDir", "mnuRRenameFolder", "mnuRDeleteFolder",
                                 "mnuRFProperties", "mnuREmptyBin", "mnuRRefresh", "mnuRZip"})
            menu.addAction(QString::fromLatin1(name))->setObjectName(QString::fromLatin1(name));
        item("mnuREmptyBin")->setEnabled(false);
    }

    void FillListView1WithFiles(const QString& path) override {
        m_listing.FillListView1WithFiles(path);
    }
    void LoadZip2() override { zipLoads.push_back(current); }
    QString& CurrentFolder() override { return current; }
    controls::ListView& fileList() override { return list; }
    void setCaption(const QString& text) override { caption = text; }
    void setStatusPanel2(const QString& text) override { panel2 = text; }
    QMenu& folderMenu() override { return menu; }
    CDriveInfo& driveInfo() override {
        if (!m_driveInfo)
            m_driveInfo.emplace(m_platform);
        return *m_driveInfo;
    }
    QIcon treeImage(const QString& key) override { return image(key); }

    // One distinct picture per image key, so tests can tell which one a node shows.
    QIcon image(const QString& key) {
        auto it = m_images.find(key);
        if (it == m_images.end()) {
            QPixmap pixmap(16, 16);
            pixmap.fill(QColor::fromRgb(qHash(key) & 0xffffff));
            it = m_images.insert(key, QIcon(pixmap));
        }
        return *it;
    }

    QAction* item(const char* name) { return menu.findChild<QAction*>(QString::fromLatin1(name)); }

    controls::ListView list;
    QString current;
    QMenu menu;
    QString caption;
    QString panel2;
    std::vector<QString> zipLoads;

private:
    FakePlatform& m_platform;
    DirectoryListing m_listing;
    std::optional<CDriveInfo> m_driveInfo;
    QHash<QString, QIcon> m_images;
};

// A tree over a fake platform whose C: is a temp folder.
class TreeTest : public ::testing::Test {
protected:
    FakePlatform platform;
    QTreeWidget widget;
    TestHost host{platform};
    FolderTree tree{widget, platform, host};

    // The child of `node` with `text`, or null.
    static QTreeWidgetItem* child(QTreeWidgetItem* node, const QString& text) {
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->text(0) == text)
                return node->child(i);
        return nullptr;
    }
    static QStringList childTexts(QTreeWidgetItem* node) {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        return texts;
    }
    // Replaces the fake drives; C: keeps its temp folder (and so its files) when it is listed.
    void setDrives(std::vector<FakeDrive> drives) {
        platform.fakeDrives().setDrives(std::move(drives), platform.tempRoot() + "/Trash/files");
    }
    FakeDrive drive(QChar letter, int type, const QString& label = QString(), bool ready = true) {
        FakeDrive d;
        d.letter = letter;
        d.type = type;
        d.volume.label = label;
        if (ready)
            d.root = platform.tempRoot() + "/C";
        return d;
    }

    static bool isPlaceholder(const QTreeWidgetItem* node) {
        return node->text(0).isEmpty() && controls::nodeKey(node).isEmpty() &&
               controls::nodeImage(node).isEmpty() && node->childCount() == 0;
    }
};

} // namespace tq::test
