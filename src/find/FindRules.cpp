#include "find/FindRules.h"

namespace tq::find {

const QStringList& standardPatterns() {
    static const QStringList patterns = {
        "*.*",   "*.ico", "*.bmp", "*.jpg", "*.exe", "*.vbp", "*.frm", "*.vbw", "*.vbg", "*.frx",
        "*.dll", "*.bas", "*.cls", "*.ocx", "*.oca", "*.exp", "*.lib", "*.ctl", "*.ctx", "*.txt",
        "*.ani", "*.doc", "*.tm2", "*.dat", "*.mpg", "*.avi", "*.mov", "*.wav", "*.mp3", "*.mid",
        "*.log", "*.inf", "*.tmp", "*.cab", "*.zip", "*.rar", "*.ini", "*.sys", "*.com", "*.pif"};
    return patterns;
}

bool nameMatches(const QString& pattern, const QString& name) {
    if (pattern == QLatin1String("*.*"))
        return true;
    // Compared as the texts' last three UTF-16 units; lowering three units is cheap enough to do
    // per name, and a lowered short tail never allocates beyond the small string.
    const QStringView tailOfPattern = QStringView(pattern).right(3);
    const QStringView tailOfName = QStringView(name).right(3);
    if (tailOfPattern.size() != tailOfName.size())
        return false;
    return tailOfPattern.toString().toLower() == tailOfName.toString().toLower();
}

QString sizeText(int64_t bytes) {
    int64_t kb = bytes / 1024;
    const int64_t rest = bytes % 1024;
    if (rest > 512 || (rest == 512 && kb % 2 == 1))
        ++kb;
    if (kb != 0)
        return QString::number(kb) + QStringLiteral("KB");
    return QString::number(bytes) + QStringLiteral("Bytes");
}

QString GetSelectedFile(const QString& folder, const QString& name) {
    if (folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'\\' + name;
}

} // namespace tq::find
