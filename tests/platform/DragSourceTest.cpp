/*
 * Checks the text/uri-list data offered when files are dragged. Native paths go in as raw bytes,
 * and the tests look at the encoded list and at the URLs Qt parses back from it, so a file name in
 * any encoding must survive the round trip.
 */
#include "platform/DragSource.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace tq::platform {
namespace {

TEST(FileDragData, UriListOfPercentEncodedNativeBytes) {
    const struct {
        std::string native;
        const char* url;
    } cases[] = {
        {"/home/u/a.txt", "file:///home/u/a.txt"},
        {"/home/u/My File #1 (100%).txt", "file:///home/u/My%20File%20%231%20%28100%25%29.txt"},
        {"/tmp/caf\xC3\xA9", "file:///tmp/caf%C3%A9"},
        // Latin-1 bytes that are not UTF-8 travel as they are.
        {"/tmp/r\xE9sum\xE9.doc", "file:///tmp/r%E9sum%E9.doc"},
        {"/tmp/a?b&c=d", "file:///tmp/a%3Fb%26c%3Dd"},
    };
    for (const auto& c : cases) {
        // The caller owns the returned object, hence the unique_ptr.
        const std::unique_ptr<QMimeData> data(fileListMimeData({c.native}));
        // Even a single entry ends with CR LF.
        EXPECT_EQ(data->data(QStringLiteral("text/uri-list")), QByteArray(c.url) + "\r\n");
        // Receivers that parse the list get back the very same bytes.
        ASSERT_EQ(data->urls().size(), 1);
        const QUrl url = data->urls().first();
        EXPECT_TRUE(url.isLocalFile()) << c.url;
        EXPECT_EQ(url.toEncoded(), QByteArray(c.url));
        EXPECT_EQ(QByteArray::fromPercentEncoding(url.toEncoded(QUrl::FullyEncoded).mid(7)),
                  QByteArray::fromStdString(c.native));
    }
}

TEST(FileDragData, OneLinePerFile) {
    const std::unique_ptr<QMimeData> data(fileListMimeData({"/a", "/b c"}));
    EXPECT_EQ(data->data(QStringLiteral("text/uri-list")),
              QByteArray("file:///a\r\nfile:///b%20c\r\n"));
}

} // namespace
} // namespace tq::platform
