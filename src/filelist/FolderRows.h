#pragma once

#include "common/LocaleFormats.h"
#include "controls/ListModelSource.h"
#include "filelist/CellTexts.h"
#include "filelist/FolderContents.h"

#include <QHash>

#include <array>

namespace tq {

// The rows of a listed folder for the file list (Name, Ext, Size, Type, Date, Time, Attr), keyed
// by the folder's path and the name (a folder's row with a trailing backslash; it shows no
// extension or size, and "File Folder" as its type). Texts are made when asked for; a date, time,
// type or attribute text is made once per distinct value. Used on the window's thread only.
class FolderRows : public controls::ListRowSource {
public:
    // `types` holds the type description of each of contents.exts.
    FolderRows(FolderContents contents, QStringList types);

    int rowCount() const override { return static_cast<int>(m_contents.files.size()); }
    QString key(int row) const override;
    QString cell(int row, int column) const override;
    bool keepsViews(int column) const override;
    QStringView view(int row, int column) const override;
    // Size: the bytes; Date: the local day and time of the last write, in seconds; Time: the
    // seconds since local midnight.
    bool columnValues(int column, std::vector<int64_t>& values) const override;
    // The name column's order, when the rows were ordered by name where they were read.
    bool sortedOrder(int column, bool ascending, std::vector<uint32_t>& order) const override;
    bool textsCostPerRow(int column) const override;
    void forEachText(int column, const std::vector<uint32_t>& rows,
                     const std::function<void(uint32_t, QStringView)>& take) const override;

private:
    const QString& dateText(int64_t julianDay) const;
    const QString& timeText(int32_t secs) const;
    const QString& attributeText(uint8_t attributes) const;

    FolderContents m_contents;
    QStringList m_types;
    QStringList m_extTexts; // the Ext column's texts: the folders' is empty
    LocaleFormats m_formats;
    SizeTexts m_sizes;
    TimeTexts m_clock;
    mutable QHash<int64_t, QString> m_dates;
    mutable QHash<int32_t, QString> m_times;
    mutable std::array<QString, 256> m_attributes;
};

} // namespace tq
