#pragma once

#include <QString>
#include <QStringView>

namespace tq {

// What the file list displays of a folder: the entries whose names pass a pattern, of the kinds
// chosen. The pattern is a name with "*" (any run of characters) and "?" (any one), compared
// without regard to case; several may be given apart by ";" ("*.jpg;*.png"), and "*.*" passes
// every name, also one without a dot. The default (every name, files only) is the list as it is
// without a filter.
struct ListFilter {
    enum class Show { FilesAndFolders, FilesOnly, FoldersOnly };

    QString pattern = QStringLiteral("*.*");
    Show show = Show::FilesOnly;

    bool showsFiles() const { return show != Show::FoldersOnly; }
    bool showsFolders() const { return show != Show::FilesOnly; }
    // Whether the pattern passes every name ("*.*", "*", or nothing typed).
    bool passesEveryName() const;
    bool matches(QStringView name) const;

    bool operator==(const ListFilter&) const = default;
};

} // namespace tq
