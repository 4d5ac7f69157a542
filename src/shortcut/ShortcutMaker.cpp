#include "shortcut/ShortcutMaker.h"

#include "common/Helpers.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"
#include "platform/ShellLinks.h"
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tq {

namespace {

// A listing pattern as a whole-name match without regard to case; "*.*" matches a name without
// an extension too, as the listing's patterns do.
QRegularExpression patternExpression(const QString& pattern) {
    QString expression;
    if (pattern == QStringLiteral("*.*"))
        return QRegularExpression(QStringLiteral(".*"));
    for (const QChar c : platform::matchableName(pattern)) {
        if (c == u'*')
            expression += QStringLiteral(".*");
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // "name.*" also matches "name" itself.
    if (expression.endsWith(QStringLiteral("\\..*")))
        expression = expression.chopped(4) + QStringLiteral("(\\..*)?");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// A path split at its last backslash: the folder (with its backslash) and the pattern.
std::pair<QString, QString> splitPattern(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'\\');
    return {path.left(slash + 1), path.mid(slash + 1)};
}

} // namespace

ShortcutMaker::ShortcutMaker(platform::Files& files, platform::ShellLinks& links, platform::Ui& ui)
    : m_files(files), m_links(links), m_ui(ui), m_windowsDir(links.windowsDirectory()) {}

QString ShortcutMaker::programsFolder() const {
    // The folder the link maker writes into. Its spelling follows the quick-access "Programs"
    // folder: unlike the shell's, Linux file names are compared with regard to case.
    return m_windowsDir + QStringLiteral("\\Start Menu\\Programs\\");
}

QString ShortcutMaker::FirstMatch(const QString& folder, const QString& pattern, bool everything) {
    const QRegularExpression match = patternExpression(pattern);
    const auto finder = m_files.findFirst(folder, platform::FindDetail::NamesAndKinds);
    platform::FileEntry entry;
    using namespace platform::attr;
    while (finder->next(entry)) {
        if (!everything && (entry.attributes & (Hidden | System | Directory)))
            continue;
        if (match.match(platform::matchableName(entry.name)).hasMatch())
            return entry.name;
    }
    return QString();
}

bool ShortcutMaker::FileOrDirExists(const std::optional<QString>& sFileName,
                                    const std::optional<QString>& sPath) {
    try {
        if (!sPath) {
            const auto [folder, pattern] = splitPattern(sFileName.value_or(QString()));
            return !folder.isEmpty() && !FirstMatch(folder, pattern, false).isEmpty();
        }
        const QString folder = AddBackslash(*sPath);
        if (!sFileName)
            return !FirstMatch(folder, QStringLiteral("*"), true).isEmpty();
        const auto [subfolder, pattern] = splitPattern(folder + *sFileName);
        return !FirstMatch(subfolder, pattern, false).isEmpty();
    } catch (...) {
        return false; // a missing drive or medium, a malformed path
    }
}

void ShortcutMaker::CreateShortcut(const QString& folder, const QString& name,
                                   const QString& target, const QString& arguments) {
    QString linkName = name;
    const QString ending = name.right(4).toLower();
    if (ending == QStringLiteral(".lnk") || ending == QStringLiteral(".pif"))
        linkName.chop(4);

    platform::ShellLinks& links = m_links;
    if (links.createShellLink(QString(), linkName, target, arguments) != 0) {
        QString made;
        try {
            // Among every entry: a link lists as the kind of what it points to (a folder, or
            // nothing for a dangling one), where the shell's link files are plain files.
            made = FirstMatch(programsFolder(), linkName + QStringLiteral(".*"), true);
        } catch (...) {
        }
        const QString extension = made.right(3).toLower() == QStringLiteral("lnk")
                                      ? QStringLiteral(".lnk")
                                      : QStringLiteral(".pif");
        const QString source = programsFolder() + linkName + extension;
        const QString destination = AddBackslash(folder) + linkName + extension;
        bool aborted = false;
        const int result = links.moveLink(source, destination, aborted);
        if (result == 0 || aborted) {
            if (result == 0)
                links.announceLink(AddBackslash(folder), linkName, target);
            return;
        }
    }
    m_ui.messageBox(QCoreApplication::translate("ShortcutMaker", "Unable to create shortcut for ") +
                        target + u'.',
                    QString(), platform::MsgButtons::OkOnly, platform::MsgIcon::Information);
}

} // namespace tq
