#include "filelist/FolderRows.h"

#include <QSet>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tq {
namespace {

// A column's texts given for its fit: each distinct time once, with the first row in the order
// given that shows it, in the order of those rows; the same whether the folder holds fewer
// rows than a day has seconds or more.
TEST(FolderRows, GiveEachDistinctTimeOnceWithItsFirstRowInTheOrderGiven) {
    constexpr int TimeColumn = 5; // Name, Ext, Size, Type, Date, Time, Attr
    for (const uint32_t count : {9u, 30000u}) {
        SCOPED_TRACE(count);
        FolderContents contents;
        contents.folder = QStringLiteral("C:\\Data\\");
        contents.exts = {QString()};
        for (uint32_t i = 0; i < count; ++i) {
            FolderFile file;
            file.nameStart = static_cast<uint32_t>(contents.names.size());
            contents.names += QStringLiteral("f") + QString::number(i);
            file.nameLength = static_cast<uint16_t>(contents.names.size() - file.nameStart);
            file.localDay = 2461000;
            file.localSecs = i % 7 == 3 ? -1 : static_cast<int32_t>((i * 37) % 5) * 3600;
            file.attributes = 0x20;
            contents.files.push_back(file);
        }
        const FolderRows rows(std::move(contents), {QStringLiteral("File")});
        std::vector<uint32_t> shown;
        for (uint32_t i = count; i-- > 0;)
            shown.push_back(i);

        std::vector<std::pair<uint32_t, QString>> expected;
        QSet<QString> seen;
        for (const uint32_t row : shown) {
            const QString text = rows.cell(static_cast<int>(row), TimeColumn);
            if (!seen.contains(text)) {
                seen.insert(text);
                expected.emplace_back(row, text);
            }
        }
        std::vector<std::pair<uint32_t, QString>> given;
        rows.forEachText(TimeColumn, shown, [&](uint32_t row, QStringView text) {
            given.emplace_back(row, text.toString());
        });
        EXPECT_EQ(given, expected);
    }
}

} // namespace
} // namespace tq
