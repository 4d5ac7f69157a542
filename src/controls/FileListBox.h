#pragma once

#include "controls/LateRead.h"
#include "controls/VolumeReads.h"

#include <QListWidget>
#include <QRegularExpression>

#include <memory>

namespace tq::platform {
class Files;
}

namespace tq::controls {

// The file list of the program's dialogs: the plain files of one folder whose names match a
// pattern such as "*.bmp;*.jpg" (wildcards * and ?, several patterns split by ';', matched
// without regard to case; "*.*" matches every name, with or without a dot), sorted by name.
// Hidden and system files are left out unless asked for. Files are read through the
// platform's Files by `reads`, as the folder list reads folders (see DirListBox): shown at once
// when they answer within the moment, else filled in when they answer (the list greyed
// meanwhile); listing again abandons the read.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    FileListBox(platform::Files& files, std::unique_ptr<VolumeReads> reads,
                QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Lists `folder` (with or without trailing backslash); emits pathChanged when it differs.
    // Throws platform::Failure when the folder cannot be read; the list then stays as it was.
    // False when the folder has not answered in time: the list shows it (pathChanged, then
    // late.shown) or calls late.failed when the answer comes.
    bool setPath(const QString& folder, LateRead late = {});
    QString pattern() const { return m_pattern; }
    // Sets the pattern ("*.*" when empty), lists again and emits patternChanged.
    void setPattern(const QString& pattern);
    void setShowHidden(bool show);
    // Lists the folder again (a file may have come or gone).
    void refreshFiles();

    // The selected file's name, or empty.
    QString fileName() const;
    // Selects the named file (compared without regard to case); false when it is not listed.
    bool setFileName(const QString& name);
    // The list's names in order.
    QStringList names() const;

    // Whether `name` matches the pattern list `pattern`.
    static bool matches(const QString& pattern, const QString& name);

    // Whether the list is being filled by a read that answered late: its entries and current
    // entry change without the user, and not inside a call of the dialog's (which ignores the
    // changes of the refills it asks for itself, and ignores these the same way).
    bool fillingLate() const { return m_fillingLate; }
    // A read still on its way.
    bool reading() const { return m_reads->pending(); }

signals:
    void pathChanged(const QString& path);
    void patternChanged(const QString& pattern);
    // A file was chosen by a double click or Enter.
    void fileActivated(const QString& name);

private:
    bool list(const QString& path, LateRead late = {});
    void fill(const QString& path, const QStringList& names);
    void fillLate(const QString& path, const QStringList& names);

    platform::Files& m_files;
    std::unique_ptr<VolumeReads> m_reads;
    bool m_fillingLate = false;
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    bool m_showHidden = false;
};

} // namespace tq::controls
