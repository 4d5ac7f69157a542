#include "zipview/ZipListing.h"

#include "common/ErrorReporting.h"
#include "controls/ListView.h"
#include "platform/Platform.h"
#include "zipview/ZipDirectoryReader.h"
#include "zipview/ZipRows.h"

namespace tq {

ZipListing::ZipListing(platform::Platform& platform, controls::ListView& list,
                       std::function<void(const QString&)> setCaption)
    : m_platform(platform), m_list(list), m_setCaption(std::move(setCaption)) {}

void ZipListing::LoadZip2(const QString& archive) {
    Steps step(m_platform.ui(), QStringLiteral("frmFileManager.LoadZip2"));
    m_list.beginFill(QStringLiteral("Archive"));
    m_list.items().clearRows();
    m_list.clearColumns();
    using controls::ColumnAlignment;
    m_list.addColumn(QStringLiteral("nam"), QStringLiteral("Name"), 1800);
    m_list.addColumn(QStringLiteral("ext"), QStringLiteral("Ext"), 500);
    m_list.addColumn(QStringLiteral("siz"), QStringLiteral("Size"), 1200, ColumnAlignment::Right);
    m_list.addColumn(QStringLiteral("typ"), QStringLiteral("Type"), 1000);
    m_list.addColumn(QStringLiteral("cmp"), QStringLiteral("Comp"), 1200, ColumnAlignment::Right);
    m_list.addColumn(QStringLiteral("rat"), QStringLiteral("Ratio"), 800);
    m_list.addColumn(QStringLiteral("dat"), QStringLiteral("Date"), 1000);
    m_list.addColumn(QStringLiteral("tim"), QStringLiteral("Time"), 1200);
    m_list.addColumn(QStringLiteral("mtd"), QStringLiteral("Method"), 1000);
    m_list.addColumn(QStringLiteral("enc"), QStringLiteral("Encoded"), 1000);
    m_list.addColumn(QStringLiteral("pth"), QStringLiteral("Path"), 2000);
    m_setCaption(archive + u'\\');

    // A read that fails ends the walk; the entries found before it are still listed.
    std::vector<ZipEntry> entries;
    std::unique_ptr<platform::ReadableFile> file;
    if (step([&] { file = m_platform.files().openRead(archive); })) {
        ZipDirectoryReader reader(*file);
        step([&] { reader.read(entries); });
    }
    file.reset();

    // Type descriptions are looked up afresh for each listing, as for folders.
    ZipRowBuilder rows(m_platform);
    for (const ZipEntry& entry : entries)
        step([&] { m_list.items().addRow(rows.row(entry)); });
    m_list.endFill();
}

} // namespace tq
