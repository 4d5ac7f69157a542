/*
 * Turns a link's target into the text of a launcher file. launcherFor looks at the target on disk
 * and sets either the program or the document path, with an icon; desktopEntryText builds the Exec
 * line from that choice. A path passes through two layers there, first execArgument for the
 * command line, then escapeValue for the key's value.
 */
#include "platform/linux/DesktopEntry.h"

#include <QByteArray>
#include <QMimeDatabase>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unistd.h>

namespace tq::platform {

namespace {

// The format's escapes of a string value.
QString escapeValue(const QString& value) {
    QString out;
    // Only a leading space is escaped, since it would otherwise be lost as padding after the "=":
    // " a b" becomes "\sa b".
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u' ' && i == 0)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

std::optional<QString> strictUtf8(const std::string& bytes) {
    // Stateless makes a sequence cut off at the end count as an error too, instead of being held
    // back for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError() || text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

} // namespace

QString execArgument(const QString& argument) {
    // The argument a$b 5% comes out as "a\$b 5%%", with the quotes.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted.replace(u'%', QStringLiteral("%%")); // a lone % would be a field code
}

Launcher launcherFor(const QString& name, const std::string& target) {
    Launcher launcher;
    launcher.name = name;
    struct stat st {};
    // stat follows symbolic links, so the file at their end decides; a missing target gives a
    // document launcher.
    const bool exists = ::stat(target.c_str(), &st) == 0;
    QMimeDatabase db;
    const QMimeType type = exists && S_ISDIR(st.st_mode)
                               ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                               : db.mimeTypeForFile(QString::fromStdString(target));
    // The execute bit alone is not enough: a picture marked executable is still opened as a
    // document. S_ISREG keeps folders out, whose execute bit means permission to enter.
    const bool program = exists && S_ISREG(st.st_mode) && ::access(target.c_str(), X_OK) == 0 &&
                         (type.inherits(QStringLiteral("application/x-executable")) ||
                          type.inherits(QStringLiteral("application/x-sharedlib")) ||
                          type.inherits(QStringLiteral("application/x-shellscript")));
    if (program) {
        launcher.program = target;
        launcher.icon = QStringLiteral("application-x-executable");
    } else {
        launcher.document = target;
        launcher.icon = exists && S_ISDIR(st.st_mode) ? QStringLiteral("folder")
                        : type.isValid()              ? type.iconName()
                                                      : QStringLiteral("text-x-generic");
    }
    return launcher;
}

std::optional<QByteArray> desktopEntryText(const Launcher& launcher) {
    QString exec;
    // The program path wins if both are set.
    if (!launcher.program.empty()) {
        const std::optional<QString> program = strictUtf8(launcher.program);
        if (!program)
            return std::nullopt;
        exec = execArgument(*program);
    } else {
        const std::optional<QString> document = strictUtf8(launcher.document);
        if (!document)
            return std::nullopt;
        exec = QStringLiteral("xdg-open ") + execArgument(*document);
    }
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + escapeValue(launcher.name) + u'\n';
    // This second layer doubles the backslashes of the first: /a$b is quoted as "/a\$b" and stored
    // as "/a\\$b". A reader undoes the two in reverse order.
    text += QStringLiteral("Exec=") + escapeValue(exec) + u'\n';
    if (!launcher.icon.isEmpty())
        text += QStringLiteral("Icon=") + escapeValue(launcher.icon) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

} // namespace tq::platform
