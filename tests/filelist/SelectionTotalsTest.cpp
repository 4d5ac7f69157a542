/*
 * Checks the count and byte total of the checked rows, mostly through the status text made from
 * them. The fixture writes three files to a fake drive and lists them; a test then checks rows by
 * name, may change a file behind the listing's back, and compares the text. Archive rows are
 * tested on a bare list model, as they have no file to ask.
 */
#include "filelist/DirectoryListing.h"
#include "filelist/SelectionTotals.h"
#include "filelist/StatusTexts.h"
#include "controls/ListView.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tq {
namespace {

struct TotalsFixture : ::testing::Test {
    test::FakePlatform p;
    controls::ListView list;
    QString currentFolder;
    DirectoryListing listing{{p.files(), p.clock(), p.registry(), p.ui()}, list, currentFolder};

    void SetUp() override {
        p.makeFolder(QStringLiteral("C:\\Data"));
        p.writeFile(QStringLiteral("C:\\Data\\a.txt"), QByteArray(1000, 'a'));
        p.writeFile(QStringLiteral("C:\\Data\\b.bin"), QByteArray(2048, 'b'));
        p.writeFile(QStringLiteral("C:\\Data\\c.log"), QByteArray(7, 'c'));
        listing.FillListView1WithFiles(QStringLiteral("C:\\Data"));
    }
    // A name that is not listed checks nothing and raises no error; it shows up only as a lower
    // count.
    void check(const QString& name) {
        for (int i = 0; i < list.items().rowCountOf(); ++i)
            if (list.items().cell(i, 0) == name)
                list.items().setChecked(i, true);
    }
    QString panel() {
        const CheckedTotals t = checkedTotals(p.files(), list.items());
        return selectedText(t.count, t.bytes);
    }
};

TEST_F(TotalsFixture, OnlyCheckedRowsCount) {
    EXPECT_EQ(panel(), QStringLiteral("0 Selected  0 Bytes"));
    // A highlighted row is not a checked row.
    list.setSelectedRow(2);
    check(QStringLiteral("a.txt"));
    check(QStringLiteral("b.bin"));
    // 1000 + 2048 bytes; the 7 bytes of c.log stay out.
    EXPECT_EQ(panel(), QStringLiteral("2 Selected  3048 Bytes"));
}

TEST_F(TotalsFixture, TotalsPastTenMillionInExponentForm) {
    // The file grows after it was listed, so the expected total can come only from the disk and
    // not from the size cell.
    std::filesystem::resize_file(p.native(QStringLiteral("C:\\Data\\a.txt")), 12345678);
    check(QStringLiteral("a.txt"));
    EXPECT_EQ(panel(), QStringLiteral("1 Selected  1.234568E+07 Bytes"));
}

// A checked file removed outside the program since the listing still counts, with no bytes,
// instead of failing every click.
TEST_F(TotalsFixture, VanishedFileAddsNothing) {
    check(QStringLiteral("a.txt"));
    check(QStringLiteral("b.bin"));
    std::filesystem::remove(p.native(QStringLiteral("C:\\Data\\b.bin")));
    EXPECT_EQ(panel(), QStringLiteral("2 Selected  1000 Bytes"));
}

TEST(CheckedTotals, ArchiveRowsAddTheirUncompressedSize) {
    test::FakePlatform p;
    controls::ListModel rows;
    for (const char* key : {"nam", "ext", "siz", "typ", "cmp"})
        rows.addColumn({QLatin1String(key), QString(), 1000});
    // Rows of an archive have no key; sizes are grouped and empty for zero.
    rows.addRow({QString(), {"big.dat", "dat", "1,234,567", "DAT File", "1,000"}, true});
    // Checked but without a size: it raises the count to 2 and adds no bytes.
    rows.addRow({QString(), {"", "", "", " File", ""}, true});
    // Not checked, so neither its row nor its 99 bytes count.
    rows.addRow({QString(), {"x.txt", "txt", "99", "TXT File", "50"}, false});
    const CheckedTotals t = checkedTotals(p.files(), rows);
    EXPECT_EQ(t.count, 2);
    // An exact comparison holds because a float represents whole numbers up to 16,777,216 exactly.
    EXPECT_EQ(t.bytes, 1234567.0f);
}

} // namespace
} // namespace tq
