#include "platform/Clipboard.h"
#include "platform/DriveMap.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace tq::platform {
namespace {

// What we write is what the desktop's file managers read: the URL list, the GNOME list with
// its verb first, the KDE cut marker only for a cut, and the paths as text.
TEST(ClipboardData, WritesTheFormatsFileManagersRead) {
    const std::unique_ptr<QMimeData> copy(fileClipboardData({{"/d/a b.txt", "/d/sub"}, false}));
    EXPECT_EQ(copy->data("text/uri-list"), "file:///d/a%20b.txt\r\nfile:///d/sub\r\n");
    EXPECT_EQ(copy->data("x-special/gnome-copied-files"),
              "copy\nfile:///d/a%20b.txt\nfile:///d/sub");
    EXPECT_FALSE(copy->hasFormat("application/x-kde-cutselection"));
    EXPECT_EQ(copy->text(), "/d/a b.txt\n/d/sub");

    const std::unique_ptr<QMimeData> cut(fileClipboardData({{"/d/a"}, true}));
    EXPECT_EQ(cut->data("x-special/gnome-copied-files"), "cut\nfile:///d/a");
    EXPECT_EQ(cut->data("application/x-kde-cutselection"), "1");
}

// Names that are not UTF-8, and bytes URLs escape, come back as the bytes they were.
TEST(ClipboardData, ReadsBackTheBytesItWrote) {
    const NativeFileList files{
        {"/t/r\xE9sum\xE9.doc", "/t/a#1 100%", "/t/back\\slash", "/t/new\nline"}, true};
    const std::unique_ptr<QMimeData> data(fileClipboardData(files));
    const std::optional<NativeFileList> back = nativeFilesOf(*data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->paths, files.paths);
    EXPECT_TRUE(back->cut);
}

// Data as other programs put it on the clipboard or in a drop.
TEST(ClipboardData, ReadsWhatOtherProgramsWrite) {
    using Formats = std::vector<std::pair<const char*, QByteArray>>;
    const struct {
        const char* what;
        Formats formats;
        std::vector<std::string> paths; // empty: no files
        bool cut;
    } cases[] = {
        {"a GNOME copy, ended by a newline",
         {{"x-special/gnome-copied-files", "copy\nfile:///a/x\nfile:///a/y%20z\n"}},
         {"/a/x", "/a/y z"},
         false},
        {"a GNOME cut beside its URL list",
         {{"text/uri-list", "file:///a/x\r\n"},
          {"x-special/gnome-copied-files", "cut\nfile:///a/x"}},
         {"/a/x"},
         true},
        {"a KDE cut: the URL list and its marker",
         {{"text/uri-list", "file:///a/x\r\nfile:///a/d/\r\n"},
          {"application/x-kde-cutselection", "1"}},
         {"/a/x", "/a/d"},
         true},
        {"a drop's URL list: comments, LF ends, the local host named",
         {{"text/uri-list", "# from a browser\nfile://localhost/a/x\nfile:/a/y\n"}},
         {"/a/x", "/a/y"},
         false},
        {"the plain text of newer GNOME programs",
         {{"text/plain", "x-special/nautilus-clipboard\ncut\nfile:///a/x\n"}},
         {"/a/x"},
         true},
        {"addresses that are no local files",
         {{"text/uri-list", "https://example.org/a\r\nsftp://host/a\r\nfile://other/a\r\n"
                            "trash:///a\r\n"}},
         {},
         false},
        {"text that merely looks like paths", {{"text/plain", "/a/x\n/a/y"}}, {}, false},
        {"nothing", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        for (const auto& [format, bytes] : c.formats)
            data.setData(QString::fromLatin1(format), bytes);
        const std::optional<NativeFileList> files = nativeFilesOf(data);
        if (c.paths.empty()) {
            EXPECT_FALSE(files);
            continue;
        }
        ASSERT_TRUE(files);
        EXPECT_EQ(files->paths, c.paths);
        EXPECT_EQ(files->cut, c.cut);
    }
}

// The program sees its own paths; files on no drive of the map are left out.
TEST(ClipboardData, FilesAsProgramPaths) {
    const DriveMap map({{u'C', "/home"}, {u'D', "/media/usb"}}, "/home/u/.local/share/Trash/files");
    QMimeData data;
    data.setData("text/uri-list",
                 "file:///home/u/a.txt\r\nfile:///etc/passwd\r\nfile:///media/usb/d\r\n");
    const std::optional<FileList> files = filesOf(data, map);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->paths, QStringList({"C:\\u\\a.txt", "D:\\d"}));
    QMimeData outside;
    outside.setData("text/uri-list", "file:///etc/passwd\r\n");
    EXPECT_FALSE(filesOf(outside, map));
}

} // namespace
} // namespace tq::platform
