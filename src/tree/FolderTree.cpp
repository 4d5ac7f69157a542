#include "tree/FolderTree.h"
#include "tree/ShownRowsAnchor.h"

#include "common/ErrorReporting.h"
#include "common/WindowTexts.h"
#include "controls/CellPainting.h"
#include "controls/ColourContrast.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "platform/Platform.h"
#include "tree/TreeLevel.h"
#include "tree/TreePaths.h"
#include "window/FileManagerContext.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tq {

using namespace controls;

namespace {

TreeServices treeServices(platform::Platform& p) {
    return {p.files(), p.drives(), p.ui(), p.clock(), p.folderWatcher()};
}

} // namespace

FolderTree::FolderTree(QTreeWidget& tree, FileManagerContext& host, Images images, QObject* parent)
    : QObject(parent), m_tree(tree), m_services(treeServices(host.platform())), m_host(host),
      m_images(std::move(images)) {
    // Children are ordered by EnumFilesUnder; the view's own sorting would compare case first.
    m_tree.setSortingEnabled(false);
    m_tree.setHeaderHidden(true);
    m_tree.setColumnCount(1);
    // Long names scroll sideways rather than being cut short.
    m_tree.header()->setStretchLastSection(false);
    m_tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree.setTextElideMode(Qt::ElideNone);
    m_tree.setItemDelegate(new CellPainting(&m_tree)); // the names shaped once, as drawn
    m_tree.setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree.viewport()->installEventFilter(this);
    m_tree.installEventFilter(this); // its palette changes, for the archives' colours
    connect(&m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        onExpandedChanged(node, true);
        expandNode(node);
    });
    connect(&m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { onExpandedChanged(node, false); });
    connect(&m_tree, &QTreeWidget::itemSelectionChanged, this, &FolderTree::onSelectionChanged);
    connect(&m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { onItemClicked(node); });
}

QTreeWidgetItem* FolderTree::addNode(QTreeWidgetItem* parent, const QString& key,
                                     const QString& text, const QString& imageKey) {
    auto* node = new QTreeWidgetItem(QStringList(text));
    setNodeKey(node, key);
    if (!imageKey.isEmpty())
        setNodeImage(node, imageKey, m_images(imageKey));
    if (parent)
        parent->addChild(node);
    else
        m_tree.addTopLevelItem(node);
    return node;
}

void FolderTree::onExpandedChanged(QTreeWidgetItem* node, bool expanded) {
    const QString open = nodeExpandedImage(node);
    if (open.isEmpty())
        return;
    const QString key = expanded ? open : nodeImage(node);
    node->setIcon(0, m_images(key));
}

void FolderTree::expandNode(QTreeWidgetItem* node) {
    platform::Ui& ui = m_services.ui;
    Steps step(ui, QStringLiteral("frmFileManager.TreeView1_Expand"));
    step([&] { ui.setBusyCursor(true); });
    step([&] {
        // A lone child without children is the placeholder of a node not read yet (or a folder
        // without subfolders, which is then simply read again).
        if (node->childCount() == 1 && node->child(0)->childCount() == 0)
            readChildren(node);
    });
    step([&] { ui.setBusyCursor(false); });
}

void FolderTree::readChildren(QTreeWidgetItem* node) {
    // Its answer replaces the placeholder, if the node is still unread then. An answer within
    // the expansion lands below the node just opened; a late one may land above the rows shown
    // by now, which then stay still.
    auto late = std::make_shared<bool>(false);
    readLevel(node, [this, node, late](const std::vector<TreeChild>& level) {
        if (node->childCount() != 1 || node->child(0)->childCount() != 0)
            return;
        std::optional<ShownRowsAnchor> anchor;
        if (*late)
            anchor.emplace(m_tree);
        delete node->takeChild(0);
        addChildren(node, level);
        if (anchor)
            anchor->restore();
        watchNode(node);
    });
    *late = true;
}

void FolderTree::readLevel(QTreeWidgetItem* node,
                           std::function<void(const std::vector<TreeChild>&)> use) {
    if (m_pendingReads.count(node))
        return; // still being read: its answer is on its way
    const QString folder = BuildFullPath(nodeFullPath(node));
    if (std::optional<std::vector<TreeChild>> ready = takeAhead(folder)) {
        use(*ready);
        return;
    }
    auto level = std::make_shared<std::vector<TreeChild>>();
    // The folder may be on a volume that does not answer: it is read off this thread. An answer
    // within a moment is used before this returns; a later one when it comes, if the node is
    // still there and still stands for the folder.
    jobs::Ticket ticket;
    const bool inTime = m_host.executor().run(
        m_calls,
        {jobs::Executor::volumeOf(folder),
         [level, files = &m_services.files, folder] { *level = readTreeLevel(*files, folder); },
         [this, node, level, folder, use = std::move(use)] {
             // A late answer finds its node again: the tree may have changed meanwhile.
             const bool late = m_pendingReads.erase(node) > 0;
             if (late && (!holdsNode(node) || BuildFullPath(nodeFullPath(node)) != folder))
                 return;
             use(*level);
         },
         jobs::CallKind::Contents, &ticket});
    if (!inTime)
        m_pendingReads.emplace(node, ticket);
}

bool FolderTree::holdsNode(const QTreeWidgetItem* node) const {
    for (QTreeWidgetItemIterator it(&m_tree); *it; ++it)
        if (*it == node)
            return true;
    return false;
}

void FolderTree::abandonReads() {
    for (auto& [node, ticket] : m_pendingReads)
        ticket.abandon();
    m_pendingReads.clear();
}

void FolderTree::EnumFilesUnder(QTreeWidgetItem* node) {
    addChildren(node, readTreeLevel(m_services.files, BuildFullPath(nodeFullPath(node))));
    watchNode(node);
}

FolderTree::ChildLooks FolderTree::childLooks() const {
    ChildLooks looks{m_images(QStringLiteral("close")),
                     m_images(QStringLiteral("zip")),
                     m_images(QStringLiteral("recycleempty")),
                     m_tree.font(),
                     {},
                     {}};
    looks.bold.setBold(true);
    // Archives are blue on white; on a dark theme's base a white band would glare and plain
    // blue would hardly read, so they keep the base and take a blue light enough to read.
    const QPalette& palette = m_tree.palette();
    if (controls::isDarkPalette(palette)) {
        looks.archiveText = controls::readableOn(QColor(Qt::blue), palette.color(QPalette::Base));
    } else {
        looks.archiveText = QColor(Qt::blue);
        looks.archiveBack = QColor(Qt::white);
    }
    return looks;
}

void FolderTree::recolourArchives() {
    const ChildLooks looks = childLooks();
    for (QTreeWidgetItemIterator it(&m_tree); *it; ++it) {
        if (controls::nodeImage(*it) == QLatin1String("zip")) {
            (*it)->setForeground(0, looks.archiveText);
            (*it)->setBackground(0, looks.archiveBack);
        }
    }
}

QTreeWidgetItem* FolderTree::makeChild(const TreeChild& c, const ChildLooks& looks) const {
    auto* child = new QTreeWidgetItem(QStringList(c.name));
    if (c.kind == TreeChild::Kind::Archive) {
        setNodeImage(child, QStringLiteral("zip"), looks.zip);
        child->setFont(0, looks.bold);
        child->setForeground(0, looks.archiveText);
        child->setBackground(0, looks.archiveBack);
    } else {
        if (c.kind == TreeChild::Kind::Recycled)
            setNodeImage(child, QStringLiteral("recycleempty"), looks.recycled);
        else
            setNodeImage(child, QStringLiteral("close"), looks.closed);
        setNodeExpandedImage(child, QStringLiteral("open"));
        if (c.hasChildren)
            child->addChild(new QTreeWidgetItem);
    }
    return child;
}

void FolderTree::addChildren(QTreeWidgetItem* node, const std::vector<TreeChild>& level) {
    Steps step(m_services.ui, QStringLiteral("frmFileManager.EnumFilesUnder"));
    m_tree.setUpdatesEnabled(false); // drawn once, when all children are in
    step([&] {
        const ChildLooks looks = childLooks();
        // Each kind of child is made once without its name and copied for every child of that
        // kind: a level of thousands of folders is made at the cost of copies.
        std::map<TreeChild::Kind, std::unique_ptr<QTreeWidgetItem>> made;
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(level.size()));
        for (const TreeChild& c : level) {
            std::unique_ptr<QTreeWidgetItem>& kind = made[c.kind];
            if (!kind)
                kind.reset(makeChild({QString(), c.kind, false}, looks));
            auto* child = new QTreeWidgetItem(*kind);
            child->setText(0, c.name);
            if (c.hasChildren && c.kind != TreeChild::Kind::Archive)
                child->addChild(new QTreeWidgetItem);
            items.append(child);
        }
        node->addChildren(items); // one insertion for the whole level
    });
    m_tree.setUpdatesEnabled(true);
}

} // namespace tq
