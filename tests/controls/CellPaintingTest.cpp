#include "controls/CellPainting.h"
#include "controls/ListView.h"

#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>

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

} // namespace
} // namespace tq::controls
