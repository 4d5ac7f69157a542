#include "tree/FolderTree.h"

#include "common/ErrorReporting.h"
#include "common/FileManagerContext.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "platform/Platform.h"
#include "tree/TreePaths.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace tq {

using namespace controls;

FolderTree::FolderTree(QTreeWidget& tree, FileManagerContext& host, QObject* parent)
    : QObject(parent), m_tree(tree), m_platform(host.platform()), m_host(host) {
    // Children are ordered by EnumFilesUnder; the view's own sorting would compare case first.
    m_tree.setSortingEnabled(false);
    m_tree.setHeaderHidden(true);
    m_tree.setColumnCount(1);
    // Long names scroll sideways rather than being cut short.
    m_tree.header()->setStretchLastSection(false);
    m_tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree.setTextElideMode(Qt::ElideNone);
    m_tree.setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree.viewport()->installEventFilter(this);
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
        setNodeImage(node, imageKey, m_host.treeImage(imageKey));
    if (parent)
        parent->addChild(node);
    else
        m_tree.addTopLevelItem(node);
    return node;
}

void FolderTree::showFileCount() {
    m_host.setPanelText(2, QStringLiteral("Total Of: ") +
                               QString::number(m_host.fileList().items().rowCountOf()) +
                               QStringLiteral(" File(s)"));
}

void FolderTree::onExpandedChanged(QTreeWidgetItem* node, bool expanded) {
    const QString open = nodeExpandedImage(node);
    if (open.isEmpty())
        return;
    const QString key = expanded ? open : nodeImage(node);
    node->setIcon(0, m_host.treeImage(key));
}

void FolderTree::expandNode(QTreeWidgetItem* node) {
    platform::Ui& ui = m_platform.ui();
    Steps step(ui, QStringLiteral("frmFileManager.TreeView1_Expand"));
    step([&] { ui.setBusyCursor(true); });
    step([&] {
        // A lone child without children is the placeholder of a node not read yet (or a folder
        // without subfolders, which is then simply read again).
        if (node->childCount() == 1 && node->child(0)->childCount() == 0) {
            delete node->takeChild(0);
            EnumFilesUnder(node);
        }
    });
    step([&] { ui.setBusyCursor(false); });
    step([&] { showFileCount(); });
}

void FolderTree::EnumFilesUnder(QTreeWidgetItem* node) {
    platform::Files& files = m_platform.files();
    Steps step(m_platform.ui(), QStringLiteral("frmFileManager.EnumFilesUnder"));
    m_tree.setUpdatesEnabled(false); // drawn once, when all children are in
    step([&] {
        const QString folder = BuildFullPath(nodeFullPath(node));
        std::unique_ptr<platform::FileFinder> finder;
        try {
            finder = files.findFirst(folder, platform::FindDetail::NamesAndKinds);
        } catch (const platform::Failure&) {
            return; // no medium, no access or no folder: the node simply has no children
        }
        const QIcon closed = m_host.treeImage(QStringLiteral("close"));
        const QIcon zip = m_host.treeImage(QStringLiteral("zip"));
        const QIcon recycled = m_host.treeImage(QStringLiteral("recycleempty"));
        QFont bold = m_tree.font();
        bold.setBold(true);

        struct Child {
            QString name;
            std::unique_ptr<QTreeWidgetItem> node;
        };
        std::vector<Child> children;
        platform::FileEntry entry;
        while (finder->next(entry)) {
            if (entry.name.isEmpty())
                break;
            if (entry.name.startsWith(u'.'))
                continue;
            // Only real folders are folder nodes: a folder named "x.zip" is browsed as a folder,
            // and a plain file named "recycled" is not shown as one.
            const bool isFolder = entry.isFolder();
            const bool isZip = isArchiveFile(entry);
            if (!isFolder && !isZip)
                continue;
            auto child = std::make_unique<QTreeWidgetItem>(QStringList(entry.name));
            if (isZip) {
                setNodeImage(child.get(), QStringLiteral("zip"), zip);
                child->setFont(0, bold);
                child->setForeground(0, QColor(Qt::blue));
                child->setBackground(0, QColor(Qt::white));
            } else {
                const bool isRecycled =
                    entry.name.compare(QLatin1String("recycled"), Qt::CaseInsensitive) == 0;
                if (isRecycled)
                    setNodeImage(child.get(), QStringLiteral("recycleempty"), recycled);
                else
                    setNodeImage(child.get(), QStringLiteral("close"), closed);
                setNodeExpandedImage(child.get(), QStringLiteral("open"));
                if (hasSubDirectory(files, folder + entry.name + u'\\'))
                    child->addChild(new QTreeWidgetItem);
            }
            children.push_back({entry.name, std::move(child)});
        }

        std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
            const int c = a.name.compare(b.name, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.name < b.name;
        });
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(children.size()));
        for (Child& c : children)
            items.append(c.node.release());
        node->addChildren(items); // one insertion for the whole level
    });
    m_tree.setUpdatesEnabled(true);
}

} // namespace tq
