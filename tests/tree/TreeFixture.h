#pragma once

#include "filelist/DirectoryListing.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeNodes.h"
#include "support/FakePlatform.h"
#include "tree/FolderTree.h"
#include "tree/FolderTreeHost.h"

#include <QHash>
#include <QMenu>
#include <QPixmap>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tq::test {

// The window side of the tree: a real file list filled by the real listing, a folder menu with
// the items the tree enables, and records of the caption, panel 2 and archive listings.
class TestHost : public FolderTreeHost {
public:
    explicit TestHost(FakePlatform& platform) : m_listing(platform, list, current) {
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

    QAction* item(const char* name) {
        return menu.findChild<QAction*>(QString::fromLatin1(name));
    }

    controls::ListView list;
    QString current;
    QMenu menu;
    QString caption;
    QString panel2;
    std::vector<QString> zipLoads;

private:
    DirectoryListing m_listing;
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
    static bool isPlaceholder(const QTreeWidgetItem* node) {
        return node->text(0).isEmpty() && controls::nodeKey(node).isEmpty() &&
               controls::nodeImage(node).isEmpty() && node->childCount() == 0;
    }
};

} // namespace tq::test
