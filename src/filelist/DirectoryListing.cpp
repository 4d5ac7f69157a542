/*
 * Fills the list control with one folder's rows. FillListView1WithFiles runs startFill, the read
 * and ShowFolderFiles in that order; ShowFolderFiles can also be called alone with contents read
 * elsewhere, so it runs startFill itself. Only ShowFolderFiles reaches endFill(), so a read that
 * throws leaves the list as startFill set it.
 */
#include "filelist/DirectoryListing.h"

#include "common/FileTypes.h"
#include "common/Helpers.h"
#include "controls/ListView.h"
#include "filelist/FolderRows.h"
#include "platform/DriveMap.h"

#include <QCoreApplication>

namespace tq {

// Bit i picks letters[i] and bits above 5 are ignored: 0x21 has bits 0 and 5 set and gives
// "r....a", while 0 gives six points.
QString AttributeText(uint32_t attributes) {
    static const char letters[] = "rhsvda";
    QString text(6, u'.');
    for (int i = 0; i < 6; ++i)
        if (attributes & (1u << i))
            text[i] = QLatin1Char(letters[i]);
    return text;
}

// Keeps the address of currentFolder, so that string must outlive the listing.
DirectoryListing::DirectoryListing(const ListingServices& services, controls::ListView& list,
                                   QString& currentFolder)
    : m_services(services), m_list(list), m_currentFolder(&currentFolder) {}

DirectoryListing::DirectoryListing(const ListingServices& services, controls::ListView& list)
    : m_services(services), m_list(list) {}

void DirectoryListing::FillListView1WithFiles(const QString& path) {
    // The trailing backslash lets a row's key be made by joining folder and name.
    const QString folder = AddBackslash(path);
    if (m_currentFolder)
        *m_currentFolder = folder;
    // Hidden and empty while the folder is read, and after a failure.
    startFill(platform::DriveMap::isRecycledFolder(folder));
    ShowFolderFiles(ReadFolderFiles(m_services.files, m_services.clock, folder));
}

void DirectoryListing::startFill(bool bin) {
    m_list.beginFill(QStringLiteral("Folder"));
    m_list.items().clearRows();
    // Without this the bin's two columns would stay when an ordinary folder follows, since only
    // the bin's layout names them.
    m_list.clearColumns();
    using controls::ColumnAlignment;
    using controls::ColumnOrder;
    // Sizes sort by their bytes, dates and times by the moments they show (FolderRows).
    m_list.addColumn(QStringLiteral("nam"),
                     QCoreApplication::translate("DirectoryListing", "Name:"), 2100);
    m_list.addColumn(QStringLiteral("xtn"), QCoreApplication::translate("DirectoryListing", "Ext:"),
                     500);
    m_list.addColumn(QStringLiteral("siz"),
                     QCoreApplication::translate("DirectoryListing", "Size:"), 1160,
                     ColumnAlignment::Right, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("typ"),
                     QCoreApplication::translate("DirectoryListing", "Type:"), 2100);
    m_list.addColumn(QStringLiteral("dat"),
                     QCoreApplication::translate("DirectoryListing", "Date:"), 1100,
                     ColumnAlignment::Left, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("tim"),
                     QCoreApplication::translate("DirectoryListing", "Time:"), 1100,
                     ColumnAlignment::Left, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("atr"),
                     QCoreApplication::translate("DirectoryListing", "Attr:"), 640);
    // Added last, so the seven common columns keep their positions in both layouts.
    if (bin) {
        m_list.addColumn(QStringLiteral("org"),
                         QCoreApplication::translate("DirectoryListing", "Original Location"),
                         2600);
        m_list.addColumn(QStringLiteral("del"),
                         QCoreApplication::translate("DirectoryListing", "Date Deleted"), 1900,
                         ColumnAlignment::Left, ColumnOrder::Value);
    }
}

void DirectoryListing::ShowFolderFiles(FolderContents contents) {
    startFill(platform::DriveMap::isRecycledFolder(contents.folder));
    // Descriptions are looked up afresh for each listing, once per extension.
    QStringList types;
    // One text per entry of contents.exts, in the same order, so that a file's ext index fits both
    // lists: 500 files sharing 3 extensions need 3 look-ups.
    types.reserve(contents.exts.size());
    for (const QString& ext : contents.exts)
        types << (ext == FolderContents::FolderKind()
                      ? QCoreApplication::translate("DirectoryListing", "File Folder")
                      : GetFileType(m_services.registry, m_services.ui, ext));
    // contents is given away here, so its folder and extensions have to be read before this.
    m_list.items().setRows(std::make_shared<FolderRows>(std::move(contents), std::move(types)));
    m_list.endFill();
}

} // namespace tq
