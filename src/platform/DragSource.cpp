#include "platform/DragSource.h"

#include <QMimeData>

namespace tq::platform {

// QUrl cannot be used here: it holds a QString and would re-encode an undecodable name as
// UTF-8 replacement characters, so the URL is written from the bytes themselves.
QByteArray fileUrlOfNative(std::string_view nativePath) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray url("file://");
    url.reserve(static_cast<qsizetype>(7 + nativePath.size() * 3));
    for (const char c : nativePath) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' ||
                           b == '~' || b == '/';
        if (plain) {
            url.append(c);
        } else {
            url.append('%');
            url.append(hex[b >> 4]);
            url.append(hex[b & 0xF]);
        }
    }
    return url;
}

QMimeData* fileListMimeData(const std::vector<std::string>& nativePaths) {
    QByteArray list;
    for (const auto& path : nativePaths)
        list += fileUrlOfNative(path) + "\r\n";
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/uri-list"), list);
    return data;
}

} // namespace tq::platform
