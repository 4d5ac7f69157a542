/*
 * Answers a small fixed set of registry keys from facts about the machine. The first query runs
 * load(), which parses /proc/cpuinfo, reads the user's name and looks for a system-information
 * program; later queries reuse those results. Key and value names are compared without regard to
 * case, and an empty fact counts as a missing value. toProgramPath has to be set before the first
 * query, because load() uses it and its result is kept.
 */
#include "platform/linux/LinuxMachineKeys.h"

#include <QFile>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <cmath>

namespace tq::platform {

namespace {

// The stored bytes include the terminating zero, so "Ada" takes four bytes.
RegistryData textData(const QString& text) {
    return RegistryData{regtype::Sz, text.toUtf8() + '\0'};
}

RegistryData dwordData(uint32_t value) {
    QByteArray bytes(4, '\0');
    // Lowest byte first, whatever the machine's own order: 2400 (0x960) becomes 60 09 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return RegistryData{regtype::DWord, bytes};
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

CpuFacts parseCpuInfo(const QByteArray& cpuinfo) {
    CpuFacts facts;
    QString family, model, stepping;
    for (const QByteArray& line : cpuinfo.split('\n')) {
        if (line.trimmed().isEmpty()) {
            // Blank lines before any vendor or family are skipped; the first one after them ends
            // the parse, so later processors cannot overwrite the facts.
            if (!facts.vendor.isEmpty() || !family.isEmpty())
                break; // the first processor's block has ended
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // The whole trimmed key is compared, which keeps "model name" from being taken for
        // "model".
        const QByteArray key = line.left(colon).trimmed();
        const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed());
        if (key == "vendor_id")
            facts.vendor = value;
        else if (key == "cpu family")
            family = value;
        else if (key == "model")
            model = value;
        else if (key == "stepping")
            stepping = value;
        else if (key == "cpu MHz") {
            bool ok = false;
            const double mhz = value.toDouble(&ok);
            // Rounded to the nearest whole number: "2399.998" gives 2400. Text that is not a
            // positive number leaves the speed unset.
            if (ok && mhz > 0)
                facts.mhz = uint32_t(std::lround(mhz));
        }
    }
    // All three parts are required; a text lacking one gives no identifier rather than one with a
    // gap.
    if (!family.isEmpty() && !model.isEmpty() && !stepping.isEmpty())
        facts.identifier =
            QStringLiteral("Family %1 Model %2 Stepping %3").arg(family, model, stepping);
    return facts;
}

QString fullNameOfGecos(const QByteArray& gecos) {
    // A field without a comma is taken whole.
    return QString::fromUtf8(gecos.left(gecos.indexOf(',') < 0 ? gecos.size() : gecos.indexOf(',')))
        .trimmed();
}

QString findSystemInfoProgram(
    const std::function<QString(const QString&)>& findExecutable,
    const std::function<std::optional<QString>(const std::string&)>& toProgramPath) {
    // Desktop-neutral tools first, then each desktop's own "about this computer".
    static const std::pair<const char*, const char*> candidates[] = {
        {"hardinfo", ""},
        {"kinfocenter", ""},
        {"gnome-control-center", "info-overview"},
        {"xfce4-about", ""},
        {"mate-system-monitor", "--show-system-tab"},
    };
    for (const auto& [program, arguments] : candidates) {
        const QString native = findExecutable(QLatin1String(program));
        if (native.isEmpty())
            continue;
        // Without a translator the native path is used as it is. With one, a program it cannot
        // translate is passed over and the next candidate is tried.
        const std::optional<QString> path =
            toProgramPath ? toProgramPath(native.toStdString()) : std::optional<QString>(native);
        if (!path)
            continue;
        // Quotes go around the program alone, so that a space in its path is not read as the start
        // of the arguments, which are added after the closing quote.
        QString line = path->contains(u' ') ? u'"' + *path + u'"' : *path;
        if (*arguments)
            line += u' ' + QLatin1String(arguments);
        return line;
    }
    return QString();
}

QString LinuxMachineKeys::processorKey() {
    return QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
}
QString LinuxMachineKeys::currentVersionKey() {
    return QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
}
QString LinuxMachineKeys::msinfoKey() {
    return QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
}

void LinuxMachineKeys::load() {
    // call_once makes threads that arrive during the first load wait for it, so the fields can
    // afterwards be read without a lock.
    std::call_once(m_loaded, [this] {
        QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
        if (cpuinfo.open(QIODevice::ReadOnly))
            m_cpu = parseCpuInfo(cpuinfo.readAll()); // a proc file: read to its end, not by size
        // getpwuid() returns storage that a later call may overwrite, so the name is copied out at
        // once.
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_gecos)
            m_owner = fullNameOfGecos(QByteArray(user->pw_gecos));
        m_msinfo = findSystemInfoProgram(
            [](const QString& name) { return QStandardPaths::findExecutable(name); },
            toProgramPath);
    });
}

// The version key exists even when no owner name was found; the other two exist only when the
// processor vendor or the program is known.
bool LinuxMachineKeys::keyExists(const QString& key) {
    load();
    return (same(key, processorKey()) && !m_cpu.vendor.isEmpty()) ||
           same(key, currentVersionKey()) || (same(key, msinfoKey()) && !m_msinfo.isEmpty());
}

// An unknown key, an unknown name and a fact that could not be found all give the same empty
// answer.
std::optional<RegistryData> LinuxMachineKeys::value(const QString& key, const QString& name) {
    load();
    if (same(key, processorKey())) {
        if (same(name, QStringLiteral("VendorIdentifier")) && !m_cpu.vendor.isEmpty())
            return textData(m_cpu.vendor);
        if (same(name, QStringLiteral("Identifier")) && !m_cpu.identifier.isEmpty())
            return textData(m_cpu.identifier);
        if (same(name, QStringLiteral("~MHZ")) && m_cpu.mhz)
            return dwordData(*m_cpu.mhz);
    } else if (same(key, currentVersionKey())) {
        if (same(name, QStringLiteral("RegisteredOwner")) && !m_owner.isEmpty())
            return textData(m_owner);
    } else if (same(key, msinfoKey())) {
        if (same(name, QStringLiteral("PATH")) && !m_msinfo.isEmpty())
            return textData(m_msinfo);
    }
    return std::nullopt;
}

} // namespace tq::platform
