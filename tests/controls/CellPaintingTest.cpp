#include "controls/CellPainting.h"
#include "controls/ListView.h"

#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tq::controls {
namespace {

// The list's cells look exactly as the style's own delegate draws them, pixel for pixel: texts
// that fit (left, right and centred, checked and unchecked, in the selected row and outside
// it), texts cut short, empty cells, left to right and right to left, with whole rows selected
// and without.
TEST(CellPainting, DrawsEveryCellAsTheStylesOwnDelegate) {
    struct Case {
        const char* name;
        Qt::LayoutDirection direction;
        bool fullRows;
    };
    for (const Case& c : {Case{"whole rows", Qt::LeftToRight, true},
                          Case{"whole rows, right to left", Qt::RightToLeft, true},
                          Case{"single cells", Qt::LeftToRight, false}}) {
        SCOPED_TRACE(c.name);
        ListView list;
        list.setLayoutDirection(c.direction);
        list.resize(640, 300);
        list.setCheckBoxes(true);
        list.beginFill(QStringLiteral("Folder"));
        list.addColumn(QStringLiteral("nam"), QStringLiteral("Name"), 2400);
        list.addColumn(QStringLiteral("siz"), QStringLiteral("Size"), 1200, ColumnAlignment::Right);
        list.addColumn(QStringLiteral("typ"), QStringLiteral("Type"), 1500,
                       ColumnAlignment::Center);
        list.addColumn(QStringLiteral("dat"), QStringLiteral("Modified"), 900);
        const QStringList names{QStringLiteral("AVATAR.txt"), QStringLiteral("Te Wa kerning.md"),
                                QStringLiteral("x"),
                                QStringLiteral("\u00e9t\u00e9 \u0634\u0645\u0633.pdf")};
        for (int i = 0; i < 8; ++i) {
            const QString name = names[i % names.size()] + QString::number(i);
            list.items().addRow(
                {QStringLiteral("C:\\") + name,
                 {name, QStringLiteral("1,024 KB"), QStringLiteral("plain text document"),
                  i == 5 ? QString() : QStringLiteral("15 December 2026 12:00")}});
        }
        list.endFill();
        list.setFullRowSelect(c.fullRows);
        for (int column = 0; column < 4; ++column)
            list.header()->resizeSection(column, 120); // the dates and types are cut short
        list.items().setChecked(1, true);
        list.items().setChecked(2, true);
        list.setSelectedRow(2);
        list.show();

        const QImage ours = list.viewport()->grab().toImage();
        list.setItemDelegate(new QStyledItemDelegate(&list));
        const QImage styles = list.viewport()->grab().toImage();
        EXPECT_EQ(ours, styles);
    }
}

// A folder tree's nodes too: pictures beside their names, nodes opened to several depths, the
// selected node, a bold blue name on white (an archive's), left to right and right to left.
TEST(CellPainting, DrawsTreeNodesAsTheStylesOwnDelegate) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QTreeWidget tree;
        tree.setLayoutDirection(direction);
        tree.setHeaderHidden(true);
        tree.setTextElideMode(Qt::ElideNone);
        tree.setItemDelegate(new CellPainting(&tree));
        tree.resize(260, 240);
        const QIcon folder = tree.style()->standardIcon(QStyle::SP_DirIcon);
        auto* top = new QTreeWidgetItem(&tree, {QStringLiteral("My Computer")});
        top->setIcon(0, tree.style()->standardIcon(QStyle::SP_ComputerIcon));
        QTreeWidgetItem* parent = top;
        for (const char* name : {"(C:)", "home", "ann", "A long folder name that runs on"}) {
            auto* node = new QTreeWidgetItem(parent, {QString::fromUtf8(name)});
            node->setIcon(0, folder);
            auto* sibling = new QTreeWidgetItem(parent, {QStringLiteral("Te Wa AV")});
            sibling->setIcon(0, folder);
            parent = node;
        }
        auto* archive = new QTreeWidgetItem(parent, {QStringLiteral("photos.zip")});
        QFont bold = tree.font();
        bold.setBold(true);
        archive->setFont(0, bold);
        archive->setForeground(0, QColor(Qt::blue));
        archive->setBackground(0, QColor(Qt::white));
        tree.expandAll();
        tree.setCurrentItem(top->child(0)->child(1));
        tree.show();

        const QImage ours = tree.viewport()->grab().toImage();
        tree.setItemDelegate(new QStyledItemDelegate(&tree));
        const QImage styles = tree.viewport()->grab().toImage();
        EXPECT_EQ(ours, styles);
    }
}

// The sizes the cells ask for are the style's own, asked once or again, for cells of any width:
// a tree fitted to its names, a list's checked and unchecked cells, plain and bold names.
TEST(CellPainting, SizesAreTheStylesOwn) {
    QTreeWidget tree;
    tree.setColumnCount(2);
    auto* node = new QTreeWidgetItem(&tree, {QStringLiteral("photos.zip"), QString()});
    node->setIcon(0, tree.style()->standardIcon(QStyle::SP_DirIcon));
    node->setCheckState(1, Qt::Checked);
    auto* plain = new QTreeWidgetItem(&tree, {QStringLiteral("Te Wa AV"), QStringLiteral("1 KB")});
    QFont bold = tree.font();
    bold.setBold(true);
    plain->setFont(0, bold);
    const CellPainting ours;
    const QStyledItemDelegate styles;
    for (const int width : {40, 400}) {
        for (QTreeWidgetItem* item : {node, plain}) {
            for (const int column : {0, 1}) {
                QStyleOptionViewItem option;
                option.initFrom(&tree);
                option.widget = &tree;
                option.rect = QRect(0, 0, width, 20);
                option.decorationSize = QSize(16, 16);
                const QModelIndex index = tree.indexFromItem(item, column);
                const QSize expected = styles.sizeHint(option, index);
                EXPECT_EQ(ours.sizeHint(option, index), expected) << width << ' ' << column;
                EXPECT_EQ(ours.sizeHint(option, index), expected) << width << ' ' << column;
            }
        }
    }
}

} // namespace
} // namespace tq::controls
