#include "filelist/CheckedRowsPanel.h"
#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// The panel follows every way the checks or the rows change, not only a click in the list: a
// check set through the view's model (as the Space key does), all checks at once, a listing
// that rebuilds the rows, a row removed.
TEST(CheckedRowsPanel, FollowsChecksAndRebuiltRows) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\Data"));
    p.writeFile(QStringLiteral("C:\\Data\\a.txt"), QByteArray(1000, 'a'));
    p.writeFile(QStringLiteral("C:\\Data\\b.bin"), QByteArray(2048, 'b'));
    controls::ListView list;
    QString currentFolder;
    DirectoryListing listing{{p.files(), p.clock(), p.registry(), p.ui()}, list, currentFolder};
    QStringList shown;
    CheckedRowsPanel panel(p.files(), list.items(), [&](const QString& text) { shown << text; });
    listing.FillListView1WithFiles(QStringLiteral("C:\\Data"));
    controls::ListModel& rows = list.items();
    ASSERT_EQ(rows.rowCountOf(), 2);
    const auto row = [&](const char* name) {
        for (int i = 0; i < rows.rowCountOf(); ++i)
            if (rows.cell(i, 0) == QLatin1String(name))
                return i;
        return -1;
    };

    const struct {
        const char* what;
        std::function<void()> change;
        const char* text;
    } cases[] = {
        {"check through the model",
         [&] { rows.setData(rows.index(row("a.txt"), 0), Qt::Checked, Qt::CheckStateRole); },
         "1 Selected  1000 Bytes"},
        {"all checked", [&] { rows.setAllChecked(true); }, "2 Selected  3048 Bytes"},
        {"row removed", [&] { rows.removeRow(row("b.bin")); }, "1 Selected  1000 Bytes"},
        {"listed again", [&] { listing.FillListView1WithFiles(QStringLiteral("C:\\Data")); },
         "0 Selected  0 Bytes"},
        {"check cleared",
         [&] {
             rows.setChecked(0, true);
             rows.setChecked(0, false);
         },
         "0 Selected  0 Bytes"},
    };
    for (const auto& c : cases) {
        shown.clear();
        c.change();
        ASSERT_FALSE(shown.isEmpty()) << c.what;
        EXPECT_EQ(shown.last(), QLatin1String(c.text)) << c.what;
    }
}

} // namespace
} // namespace tq
