/*
 * Path and number helpers without shared state, which treat a trailing backslash as part of a
 * folder's path.
 */
#include "common/Helpers.h"

namespace tq {

QString StripNull(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    // Only text without a NUL is trimmed: "ab " followed by NUL keeps its space.
    if (nul < 0) {
        // Only spaces are trimmed, not other white space.
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && text[begin] == u' ')
            ++begin;
        while (end > begin && text[end - 1] == u' ')
            --end;
        return text.mid(begin, end - begin);
    }
    return text.left(nul);
}

QString AddBackslash(const QString& path) {
    if (path.endsWith(u'\\'))
        return path;
    return path + u'\\';
}

double LargeIntToDouble(uint32_t low, uint32_t high) {
    // Exact up to 2^53, rounded beyond; high 1 and low 5 give 4294967301.
    return static_cast<double>(high) * 4294967296.0 + static_cast<double>(low);
}

QString parentFolderOf(const QString& path) {
    QString own = path;
    if (own.endsWith(u'\\'))
        own.chop(1);
    const qsizetype slash = own.lastIndexOf(u'\\');
    // "C:\" has been cut to "C:", which has no parent.
    if (slash < 0 || own.size() <= 2)
        return QString();
    return own.left(slash + 1);
}

} // namespace tq
