#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QMimeData;
class QWidget;

namespace tq::platform {

// Dragging files out of the program to other programs (a file manager's folder, a mail
// composer, an editor): the drop target receives the file list and copies the files.
class DragSource {
public:
    virtual ~DragSource() = default;

    // Starts a drag of one file from `source`, offering only the copy effect, and returns when
    // the drag has ended (dropped or cancelled). Throws Failure when the path maps to no file.
    virtual void dragFile(QWidget* source, const QString& path) = 0;
};

// The "file://" URL of a native absolute path, every byte outside the unreserved characters and
// "/" percent-encoded, so a name that is not valid UTF-8 travels unchanged.
QByteArray fileUrlOfNative(std::string_view nativePath);

// The drag data of a file list: "text/uri-list" with one URL per line, each line ended by CR LF.
// The caller owns the result.
QMimeData* fileListMimeData(const std::vector<std::string>& nativePaths);

} // namespace tq::platform
