#include "platform/linux/LinuxDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <X11/Xlib.h>

#include <cctype>

namespace tq::platform {

namespace {

const QString ScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString ScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");

// A call to the session's screen saver, answered within two seconds (no answer: no service).
QDBusMessage callScreenSaver(QDBusConnection bus, const QString& method,
                             const QVariantList& arguments) {
    if (!bus.isConnected())
        return QDBusMessage::createError(QDBusError::Disconnected, QString());
    QDBusMessage call = QDBusMessage::createMethodCall(ScreenSaverService, ScreenSaverPath,
                                                       ScreenSaverService, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, 2000);
}

// The desktop portal's idle inhibition, for sessions without the screen saver service (a
// sandbox, Wayland desktops that offer only the portal): the request's handle, which ends the
// inhibition when closed; empty where the portal refused or is missing.
QString inhibitThroughPortal(QDBusConnection bus) {
    if (!bus.isConnected())
        return QString();
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    constexpr uint Idle = 8; // the session going idle, which starts the screen saver
    call << QString() << Idle
         << QVariantMap{
                {QStringLiteral("reason"), QStringLiteral("Screen saver disabled by the user")}};
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QString();
    return qdbus_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
}

void closePortalRequest(QDBusConnection bus, const QString& handle) {
    bus.call(QDBusMessage::createMethodCall(PortalService, handle,
                                            QStringLiteral("org.freedesktop.portal.Request"),
                                            QStringLiteral("Close")),
             QDBus::Block, 2000);
}

// logind's manager; `interactive` lets polkit ask the user for rights.
void callLogin(const QString& method) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), method);
    call.setArguments({true});
    bus.asyncCall(call); // the answer is not waited for: the session ends or nothing happens
}

Display* x11Display() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Runs xrandr with `arguments`; its output, or nullopt when it could not run or failed.
std::optional<QByteArray> runXrandr(const QStringList& arguments) {
    if (!x11Display())
        return std::nullopt; // Wayland, or no display at all
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (program.isEmpty())
        return std::nullopt;
    QProcess xrandr;
    xrandr.start(program, arguments);
    if (!xrandr.waitForFinished(10000) || xrandr.exitStatus() != QProcess::NormalExit ||
        xrandr.exitCode() != 0) {
        xrandr.kill();
        return std::nullopt;
    }
    return xrandr.readAllStandardOutput();
}

int screenDepth() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && app->primaryScreen() ? app->primaryScreen()->depth() : 24;
}

} // namespace

LinuxDesktop::LinuxDesktop() = default;

LinuxDesktop::LinuxDesktop(QDBusConnection session) : m_bus(std::move(session)) {}

QDBusConnection& LinuxDesktop::bus() {
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    return *m_bus;
}

LinuxDesktop::~LinuxDesktop() {
    // The bus releases an inhibition when the program's connection closes; this lets it go
    // at once when the platform ends before the process.
    if (m_inhibition)
        callScreenSaver(bus(), QStringLiteral("UnInhibit"), {*m_inhibition});
    if (!m_portalRequest.isEmpty())
        closePortalRequest(bus(), m_portalRequest);
}

bool LinuxDesktop::setScreenSaverActive(bool active) {
    if (active) {
        if (!m_portalRequest.isEmpty()) {
            closePortalRequest(bus(), m_portalRequest);
            m_portalRequest.clear();
        }
        if (!m_inhibition)
            return true; // nothing holds it off
        const QDBusMessage reply =
            callScreenSaver(bus(), QStringLiteral("UnInhibit"), {*m_inhibition});
        if (reply.type() == QDBusMessage::ErrorMessage)
            return false;
        m_inhibition.reset();
        return true;
    }
    if (m_inhibition || !m_portalRequest.isEmpty())
        return true;
    const QDBusMessage reply = callScreenSaver(
        bus(), QStringLiteral("Inhibit"),
        {QStringLiteral("Tamsel Quillon"), QStringLiteral("Screen saver disabled by the user")});
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        m_inhibition = reply.arguments().constFirst().toUInt();
        return true;
    }
    m_portalRequest = inhibitThroughPortal(bus());
    return !m_portalRequest.isEmpty();
}

bool LinuxDesktop::startScreenSaver() {
    const QDBusMessage reply = callScreenSaver(bus(), QStringLiteral("SetActive"), {true});
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-screensaver"));
    if (tool.isEmpty())
        return false;
    // The tool answers at once whether it found a screen saver to start.
    QProcess run;
    run.start(tool, {QStringLiteral("activate")});
    if (!run.waitForFinished(5000)) {
        run.kill();
        return false;
    }
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

void LinuxDesktop::showDesktop() {
    Display* display = x11Display();
    if (!display)
        return;
    // The window manager's "show desktop" request (EWMH): a client message to the root window.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = DefaultRootWindow(display);
    event.xclient.message_type = XInternAtom(display, "_NET_SHOWING_DESKTOP", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

std::vector<DisplayMode> LinuxDesktop::displayModes() {
    const std::optional<QByteArray> text = runXrandr({QStringLiteral("--query")});
    return text ? parseXrandrQuery(*text, screenDepth()).modes : std::vector<DisplayMode>();
}

std::optional<DisplayMode> LinuxDesktop::currentDisplayMode() {
    const std::optional<QByteArray> text = runXrandr({QStringLiteral("--query")});
    if (!text)
        return std::nullopt;
    const XrandrModes parsed = parseXrandrQuery(*text, screenDepth());
    if (parsed.current < 0)
        return std::nullopt;
    return parsed.modes[size_t(parsed.current)];
}

DisplayChange LinuxDesktop::changeDisplayMode(const DisplayMode& mode) {
    if (mode.output.isEmpty() || mode.name.isEmpty())
        return DisplayChange::Failed;
    QStringList arguments{QStringLiteral("--output"), mode.output, QStringLiteral("--mode"),
                          mode.name};
    if (mode.refreshRate > 0)
        arguments << QStringLiteral("--rate") << QString::number(mode.refreshRate, 'f', 2);
    return runXrandr(arguments) ? DisplayChange::Successful : DisplayChange::Failed;
}

QString LinuxDesktop::unavailableReason(DesktopFeature feature) {
    if (x11Display() || QGuiApplication::platformName() != QLatin1String("wayland"))
        return QString();
    switch (feature) {
    case DesktopFeature::StartScreenSaver:
        // Asked only after the session's bus said no: xdg-screensaver drives X11 screen savers.
        return QCoreApplication::translate(
            "LinuxDesktop", "This Wayland desktop offers no screen saver that a program can start. "
                            "Use the desktop's own lock or screen saver settings.");
    case DesktopFeature::ShowDesktop:
        return QCoreApplication::translate(
            "LinuxDesktop", "Minimizing all windows needs an X11 session: Wayland lets no "
                            "program minimize the windows of others.");
    case DesktopFeature::DisplayModes:
        return QCoreApplication::translate(
            "LinuxDesktop", "Display modes can be changed here in an X11 session only. Under "
                            "Wayland, use the desktop's display settings.");
    }
    return QString();
}

void LinuxDesktop::reboot() {
    callLogin(QStringLiteral("Reboot"));
}

void LinuxDesktop::shutDown() {
    callLogin(QStringLiteral("PowerOff"));
}

XrandrModes parseXrandrQuery(const QByteArray& text, int bitsPerPixel) {
    // Output lines start in column 0 ("HDMI-1 connected primary 1920x1080+0+0 ..."); their
    // modes follow, indented ("   1920x1080     60.00*+  59.94"), one line per size with
    // one rate per mode (a '*' marks the current one). Property lines of --verbose are not
    // asked for.
    struct Output {
        QString name;
        bool usable = false; // connected and showing a picture
        bool primary = false;
        XrandrModes modes;
    };
    std::vector<Output> outputs;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line[0] != ' ' && line[0] != '\t') {
            if (line.startsWith("Screen "))
                continue;
            const QList<QByteArray> words = line.simplified().split(' ');
            Output output;
            output.name = QString::fromUtf8(words.value(0));
            output.primary = words.contains("primary");
            // A connected output that shows a picture names its geometry: WxH+X+Y.
            const bool connected = words.value(1) == "connected";
            bool placed = false;
            for (const QByteArray& word : words)
                placed = placed || (word.contains('x') && word.count('+') == 2);
            output.usable = connected && placed;
            outputs.push_back(output);
            continue;
        }
        if (outputs.empty())
            continue;
        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray name = words.value(0);
        const int x = name.indexOf('x');
        bool okWidth = false, okHeight = false;
        const int width = x > 0 ? name.left(x).toInt(&okWidth) : 0;
        int digits = x + 1;
        while (digits < name.size() && std::isdigit(uchar(name[digits])))
            ++digits;
        const int height = name.mid(x + 1, digits - x - 1).toInt(&okHeight);
        if (!okWidth || !okHeight)
            continue; // not a mode line
        Output& output = outputs.back();
        for (qsizetype i = 1; i < words.size(); ++i) {
            QByteArray rate = words[i];
            const bool current = rate.contains('*');
            rate.replace('*', "").replace('+', "");
            bool okRate = false;
            const double hz = rate.toDouble(&okRate);
            if (!okRate)
                continue;
            if (current)
                output.modes.current = int(output.modes.modes.size());
            output.modes.modes.push_back(
                DisplayMode{width, height, bitsPerPixel, hz, output.name, QString::fromUtf8(name)});
        }
    }
    const Output* chosen = nullptr;
    for (const Output& output : outputs)
        if (output.usable && (!chosen || (output.primary && !chosen->primary)))
            chosen = &output;
    return chosen ? chosen->modes : XrandrModes{};
}

} // namespace tq::platform
