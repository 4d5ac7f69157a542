#pragma once

#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "jobs/ThreadExecutor.h"
#include "support/context/FakeFileManagerContext.h"
#include "tree/FolderTree.h"

#include <QAction>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tq::test {

// A tree over a fake platform whose C: is a temp folder.
class TreeTest : public ::testing::Test {
protected:
    // Volume labels and folders are read inline (the context's executor): the answers are in
    // when the call returns. A test that stalls a volume gives the tree `threads` instead.
    ~TreeTest() override { threads.waitUntilNoneRunning(); }

    jobs::ThreadExecutor threads;

    FakePlatform platform;
    // Every folder read passes `beforeRead` first, on the reading thread: a test stalls a folder
    // there. Set it while reads are still made inline, before useExecutor().
    std::function<void(const QString& folder)> beforeRead;
    // In place before the host and the tree hold on to the platform's files, which a stall put
    // in later would not reach.
    const bool readsStallable = [this] {
        platform.stallFolderReads([this](const QString& folder) {
            if (beforeRead)
                beforeRead(folder);
        });
        return true;
    }();
    QTreeWidget widget;
    FakeFileManagerContext host{platform};
    FolderTree tree{widget, host, [this](const QString& key) { return host.treeImage(key); }};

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
