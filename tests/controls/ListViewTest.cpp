#include "controls/ListView.h"
#include "controls/Twips.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace tq::controls {
namespace {

// The view's own measure of a column's texts (over the rows it shows) made reachable.
struct MeasuredList : ListView {
    using ListView::sizeHintForColumn;
};

// A list filled as a folder listing fills it: long names, big sizes, long dates and times.
struct ColumnFixture : ::testing::Test {
    MeasuredList list;
    void SetUp() override { list.resize(1200, 600); }

    void fill(const QString& view, const QList<QStringList>& rows) {
        list.beginFill(view);
        list.items().clearRows();
        list.clearColumns();
        list.addColumn(QStringLiteral("nam"), QStringLiteral("Name:"), 2100);
        list.addColumn(QStringLiteral("xtn"), QStringLiteral("Ext:"), 500);
        list.addColumn(QStringLiteral("siz"), QStringLiteral("Size:"), 1160,
                       ColumnAlignment::Right);
        list.addColumn(QStringLiteral("dat"), QStringLiteral("Date:"), 1100);
        for (const QStringList& cells : rows)
            list.items().addRow({QStringLiteral("C:\\") + cells[0], cells});
        list.endFill();
    }
    int width(int column) { return list.header()->sectionSize(column); }
    int design(double twips) { return twipsToPixels(twips, &list); }
};

// Each column is at least its design width and at least as wide as the view's own measure of
// its texts: no text is cut short, whichever row holds the widest.
TEST_F(ColumnFixture, ColumnsWidenToTheirWidestTextsAndKeepTheirDesignWidths) {
    list.setCheckBoxes(true);
    QList<QStringList> rows;
    for (int i = 0; i < 300; ++i)
        rows << QStringList{QStringLiteral("file%1.txt").arg(i), QStringLiteral("txt"),
                            QStringLiteral("1,024"), QStringLiteral("12/15/26")};
    rows[137] = {QStringLiteral("A rather long file name that no design width holds.pdf"),
                 QStringLiteral("pdf"), QStringLiteral("5,368,709,120"),
                 QStringLiteral("15 December 2026")};
    fill(QStringLiteral("Folder"), rows);
    list.show();
    const double designs[] = {2100, 500, 1160, 1100};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(width(c), design(designs[c]));
        list.scrollTo(list.items().index(137, c)); // the view measures the rows it shows
        EXPECT_GE(width(c), list.sizeHintForColumn(c));
    }
    EXPECT_EQ(width(1), design(500)); // short texts leave the design width
}

// A width set by hand stays for the rest of the run in its own view: a later listing of the
// same view keeps it, the other view keeps its own, and the widths can be read out and given
// back (settings of an earlier run).
TEST_F(ColumnFixture, WidthsSetByHandStayWithTheirView) {
    const QList<QStringList> rows{{"a.txt", "txt", "1", "12/15/26"}};
    fill(QStringLiteral("Folder"), rows);
    list.header()->resizeSection(2, 300);
    fill(QStringLiteral("Archive"), rows);
    EXPECT_EQ(width(2), design(1160));
    list.header()->resizeSection(3, 250);
    fill(QStringLiteral("Folder"), rows);
    EXPECT_EQ(width(2), 300);
    EXPECT_EQ(width(3), design(1100));
    fill(QStringLiteral("Archive"), rows);
    EXPECT_EQ(width(3), 250);
    EXPECT_EQ(list.userColumnWidths(QStringLiteral("Folder")),
              (QHash<QString, double>{{QStringLiteral("siz"), pixelsToTwips(300, &list)}}));

    list.setUserColumnWidths(QStringLiteral("Folder"), {});
    fill(QStringLiteral("Folder"), rows);
    EXPECT_EQ(width(2), design(1160));
    list.setUserColumnWidths(QStringLiteral("Folder"), {{QStringLiteral("nam"), 4500}});
    fill(QStringLiteral("Folder"), rows);
    EXPECT_EQ(width(0), design(4500));
}

// Rows made on demand, as a huge folder's are: short texts but for one row far down.
class ManyRows : public ListRowSource {
public:
    static constexpr int Count = 210000, Long = 209321;
    int rowCount() const override { return Count; }
    QString key(int row) const override { return QStringLiteral("C:\\") + cell(row, 0); }
    QString cell(int row, int column) const override {
        if (column == 0)
            return row == Long
                       ? QStringLiteral("A rather long file name that no design width holds")
                       : QStringLiteral("f%1").arg(row, 5, 10, QLatin1Char('0'));
        return row == Long ? QStringLiteral("5,368,709,120") : QStringLiteral("1");
    }
};

// A fill of very many rows shows at once with its columns fitted to the first rows, and then
// fits them to every row a slice at a time: a long text far down widens its column in the end,
// except where the user set the width by hand meanwhile.
TEST_F(ColumnFixture, AHugeFillIsFittedToAllItsRowsAfterItShows) {
    list.beginFill(QStringLiteral("Folder"));
    list.clearColumns();
    list.addColumn(QStringLiteral("nam"), QStringLiteral("Name:"), 2100);
    list.addColumn(QStringLiteral("siz"), QStringLiteral("Size:"), 400, ColumnAlignment::Right);
    list.items().setRows(std::make_shared<ManyRows>());
    list.endFill();
    list.show();
    EXPECT_EQ(width(0), design(2100));
    ASSERT_TRUE(list.fitting());
    list.header()->resizeSection(1, 33); // by hand, while the fit goes on

    while (list.fitting())
        QCoreApplication::processEvents();
    list.scrollTo(list.items().index(ManyRows::Long, 0));
    EXPECT_GE(width(0), list.sizeHintForColumn(0));
    EXPECT_GT(width(0), design(2100));
    EXPECT_EQ(width(1), 33);
}

} // namespace
} // namespace tq::controls
