/*
 * Sets the desktop picture through the running desktop's own settings: a script sent to Plasma
 * over D-Bus, gsettings for Cinnamon, MATE and the GNOME family, xfconf-query for Xfce.
 * setWallpaper() makes the path native, then takes the first branch that matches a name in
 * m_desktops. Everything it runs goes through the callables in m_outlets, and systemOutlets()
 * supplies the ones that act on the real system. With those, true means that a command was started
 * or a message queued, not that the picture has changed.
 */
#include "platform/linux/LinuxWallpaper.h"

#include "platform/Failure.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tq::platform {

namespace {

// A file URL of native bytes: each byte outside the unreserved set is percent-encoded, so
// names that are not UTF-8 survive.
QString fileUrl(const std::string& native) {
    return QStringLiteral("file://") +
           QString::fromLatin1(QByteArray::fromStdString(native).toPercentEncoding("/"));
}

// gsettings reads its value as GVariant text: a quoted string cannot be taken for another type.
QString variantString(const QString& text) {
    QString quoted = text;
    // Backslashes are doubled first; done second, that step would also double the ones put before
    // quotes. The text it's becomes 'it\'s'.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + quoted + u'\'';
}

// The picture for every desktop (each screen's containment) of the Plasma shell. The URL
// arrives as a JSON string, so no character of a file name can change the script.
QString plasmaScript(const QString& url) {
    const QString literal =
        QString::fromUtf8(QJsonDocument(QJsonArray{url}).toJson(QJsonDocument::Compact));
    // currentConfigGroup has to be set before writeConfig(), which writes into the group selected
    // at that moment.
    return QStringLiteral("var url = %1[0];\n"
                          "var all = desktops();\n"
                          "for (var i = 0; i < all.length; i++) {\n"
                          "    var d = all[i];\n"
                          "    d.wallpaperPlugin = \"org.kde.image\";\n"
                          "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", "
                          "\"General\"];\n"
                          "    d.writeConfig(\"Image\", url);\n"
                          "}\n")
        .arg(literal);
}

} // namespace

LinuxWallpaper::Outlets LinuxWallpaper::systemOutlets() {
    Outlets o;
    o.start = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    o.output = [](const QString& program,
                  const QStringList& arguments) -> std::optional<QByteArray> {
        QProcess process;
        process.start(program, arguments);
        // A program that cannot be started, takes over three seconds, crashes or exits with an
        // error gives no output at all. One still running is killed when process goes out of
        // scope.
        if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return std::nullopt;
        return process.readAllStandardOutput();
    };
    o.plasmaScript = [](const QString& script) {
        auto message = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
            QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
        message << script;
        // send() only queues the message, so an error inside the script is not seen here.
        return QDBusConnection::sessionBus().send(message);
    };
    return o;
}

// The desktop string is a colon-separated list: "ubuntu:GNOME" becomes "ubuntu" and "gnome". As it
// is lowered here, names compared with it must be lower case.
LinuxWallpaper::LinuxWallpaper(Drives& drives, QString desktop, Outlets outlets)
    : m_drives(drives), m_desktops(desktop.toLower().split(u':', Qt::SkipEmptyParts)),
      m_outlets(std::move(outlets)) {}

bool LinuxWallpaper::setWallpaper(const QString& path) {
    std::string native;
    try {
        native = m_drives.map()->toNative(path);
    } catch (const Failure&) {
        return false;
    }
    const QString url = fileUrl(native);
    const QString gsettings = QStringLiteral("gsettings");
    auto set = [&](const char* schema, const char* key, const QString& value) {
        return m_outlets.start(gsettings, {QStringLiteral("set"), QString::fromLatin1(schema),
                                           QString::fromLatin1(key), variantString(value)});
    };
    auto is = [this](const char* name) { return m_desktops.contains(QLatin1String(name)); };

    if (is("kde"))
        return m_outlets.plasmaScript(plasmaScript(url));
    if (is("x-cinnamon") || is("cinnamon"))
        return set("org.cinnamon.desktop.background", "picture-uri", url);
    // This key holds a plain path, unlike the picture-uri keys, which hold a URL.
    if (is("mate"))
        return set("org.mate.background", "picture-filename", QString::fromStdString(native));
    if (is("xfce")) {
        // One backdrop per monitor and workspace: every "last-image" property gets the picture.
        const QString tool = QStringLiteral("xfconf-query");
        const auto listed = m_outlets.output(
            tool, {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-l")});
        if (!listed)
            return false;
        bool any = false;
        for (const QByteArray& line : listed->split('\n')) {
            const QString property = QString::fromUtf8(line.trimmed());
            if (!property.endsWith(QStringLiteral("/last-image")))
                continue;
            // The start stands before "|| any" on purpose: the other way round, the first success
            // would skip the remaining monitors and workspaces.
            any = m_outlets.start(tool, {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"),
                                         QStringLiteral("-p"), property, QStringLiteral("-s"),
                                         QString::fromStdString(native)}) ||
                  any;
        }
        return any;
    }
    if (is("gnome") || is("budgie") || is("unity") || is("pantheon")) {
        // Light and dark styles have a key each. Both commands run before the results are
        // combined, so success with one does not skip the other.
        const bool light = set("org.gnome.desktop.background", "picture-uri", url);
        const bool dark = set("org.gnome.desktop.background", "picture-uri-dark", url);
        return light || dark;
    }
    return false;
}

} // namespace tq::platform
