/*
 * Checks the Linux half of the platform layer in two ways. The parsers, the version builder, the
 * search for a system information program and the quoting of launcher arguments get literal input,
 * so their results do not depend on the machine that runs the tests. The shell link test works on
 * files instead: FakePlatform supplies drive C:, the ShellPlaces lie inside it, and links are
 * created, moved and announced in that order. The checks after its loop build on the links and
 * folders the loop left behind, so they cannot be moved ahead of it.
 */
#include "platform/linux/DesktopEntry.h"
#include "platform/linux/LinuxDesktop.h"
#include "platform/linux/LinuxMachineKeys.h"
#include "platform/linux/LinuxShellLinks.h"
#include "platform/linux/LinuxSystem.h"
#include "support/FakePlatform.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::platform {
namespace {

TEST(LinuxMachineFacts, CpuInfoOfTheFirstProcessor) {
    // The second processor block differs in vendor and speed, so a parser that let later blocks
    // overwrite the first would be caught here.
    const QByteArray text = "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"
                            "model\t\t: 85\nmodel name\t: Intel(R) Xeon(R)\nstepping\t: 7\n"
                            "cpu MHz\t\t: 2499.998\n\nprocessor\t: 1\nvendor_id\t: Other\n"
                            "cpu MHz\t\t: 800.000\n";
    const CpuFacts facts = parseCpuInfo(text);
    EXPECT_EQ(facts.vendor, "GenuineIntel");
    // Joined from three separate fields. "model" has to be told apart from "model name", which
    // starts with the same word.
    EXPECT_EQ(facts.identifier, "Family 6 Model 85 Stepping 7");
    // The speed is rounded to the nearest whole number: 2499.998 gives 2500, where cutting off the
    // fraction would give 2499.
    EXPECT_EQ(facts.mhz, 2500u);
    // An ARM board names none of these.
    const CpuFacts arm = parseCpuInfo("processor\t: 0\nBogoMIPS\t: 48.00\nCPU part\t: 0xd03\n");
    EXPECT_TRUE(arm.vendor.isEmpty());
    EXPECT_TRUE(arm.identifier.isEmpty());
    // BogoMIPS is no clock speed and must not be taken for one.
    EXPECT_FALSE(arm.mhz);
    // A GECOS field is a comma-separated list, and only the part before the first comma is the
    // name.
    EXPECT_EQ(fullNameOfGecos("Ada Lovelace,Room 1,,"), "Ada Lovelace");
    EXPECT_EQ(fullNameOfGecos(""), "");
}

TEST(LinuxMachineFacts, VersionFromTheKernelAndOsRelease) {
    const OsVersion v = linuxVersion("6.1.0-18-amd64", "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1",
                                     "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux "
                                     "12 (bookworm)\"\nID=debian\n");
    EXPECT_EQ(v.platformId, osplatform::Linux);
    EXPECT_EQ(v.major, 6u);
    EXPECT_EQ(v.minor, 1u);
    // The build is the third number of "6.1.0-18-amd64"; the 18 after the dash is not part of it.
    EXPECT_EQ(v.build, 0u);
    EXPECT_EQ(v.servicePack, "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1");
    EXPECT_EQ(v.systemName, "Debian GNU/Linux 12 (bookworm)");
    // The limits in one call: a release of two numbers leaves the build at 0, a version text of
    // 300 characters is cut to 127, and a PRETTY_NAME without quotes is read as well.
    const OsVersion odd = linuxVersion("5.15", QByteArray(300, 'x'), "PRETTY_NAME=Plain\n");
    EXPECT_EQ(odd.minor, 15u);
    EXPECT_EQ(odd.build, 0u);
    EXPECT_EQ(odd.servicePack.size(), 127);
    EXPECT_EQ(odd.systemName, "Plain");
}

TEST(LinuxMachineFacts, SystemInfoProgramIsTheFirstInstalled) {
    // Makes a lookup that answers as QStandardPaths::findExecutable does: a path for a name in the
    // list, an empty string for others.
    const auto installed = [](QStringList names) {
        return [names](const QString& name) {
            return names.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
    };
    const auto toProgram = [](const std::string& native) -> std::optional<QString> {
        return QStringLiteral("C:") + QString::fromStdString(native).replace(u'/', u'\\');
    };
    // xfce4-about is installed here and in the next check, yet loses both times, so the choice
    // follows the function's own ranking. Arguments such as info-overview come after the
    // translated path.
    EXPECT_EQ(findSystemInfoProgram(installed({"xfce4-about", "gnome-control-center"}), toProgram),
              "C:\\usr\\bin\\gnome-control-center info-overview");
    EXPECT_EQ(findSystemInfoProgram(installed({"xfce4-about", "hardinfo"}), toProgram),
              "C:\\usr\\bin\\hardinfo");
    EXPECT_EQ(findSystemInfoProgram(installed({}), toProgram), "");
}

TEST(LinuxDisplayModes, XrandrQueryOfThePrimaryOutput) {
    const QByteArray text =
        "Screen 0: minimum 8 x 8, current 1920 x 1080, maximum 32767 x 32767\n"
        "HDMI-1 connected 1280x1024+1920+0 (normal left inverted right) 376mm x 301mm\n"
        "   1280x1024     60.02*+  75.02\n"
        "DP-1 connected primary 1920x1080+0+0 (normal left inverted right) 527mm x 296mm\n"
        "   1920x1080     60.00 +  59.94*   50.00  \n"
        "   1280x720      60.00    50.00  \n"
        "   720x400i      70.08  \n"
        "DP-2 disconnected (normal left inverted right x axis y axis)\n";
    const XrandrModes parsed = parseXrandrQuery(text, 24);
    // Each refresh rate is a mode of its own: three for 1920x1080, two for 1280x720 and one for
    // 720x400i. The two of HDMI-1 are not counted, although that output is listed first.
    ASSERT_EQ(parsed.modes.size(), 6u);
    // The star marks the mode in use and the plus the preferred one. The star stands at 59.94, the
    // second rate, hence index 1 and not 0.
    EXPECT_EQ(parsed.current, 1);
    const DisplayMode& current = parsed.modes[1];
    EXPECT_EQ(current.width, 1920);
    EXPECT_EQ(current.height, 1080);
    EXPECT_EQ(current.bitsPerPixel, 24);
    EXPECT_DOUBLE_EQ(current.refreshRate, 59.94);
    EXPECT_EQ(current.output, "DP-1");
    EXPECT_EQ(current.name, "1920x1080");
    // The name keeps the "i" of an interlaced mode, while the height is read as the plain number
    // before it.
    EXPECT_EQ(parsed.modes[5].name, "720x400i");
    EXPECT_EQ(parsed.modes[5].height, 400);
    // Without a primary output the first one showing a picture is used; none: no modes.
    EXPECT_EQ(parseXrandrQuery(text.left(text.indexOf("DP-1")), 16).modes.size(), 2u);
    EXPECT_TRUE(parseXrandrQuery("DP-2 disconnected (normal)\n", 24).modes.empty());
}

TEST(LinuxDesktopEntries, ExecArgumentsAreQuoted) {
    // Without the quotes the space would split the path into two arguments.
    EXPECT_EQ(execArgument("/opt/My App/run"), "\"/opt/My App/run\"");
    // Unescaped, the argument is /a/$x`"\100%. The dollar, backtick, quote and backslash each get
    // a backslash in front; the percent sign is doubled instead, because a single one starts a
    // field code in an Exec line.
    EXPECT_EQ(execArgument("/a/$x`\"\\100%"), "\"/a/\\$x\\`\\\"\\\\100%%\"");
}

// A link made in the desktop folder: a symbolic link that resolves to the target and a
// launcher that desktop-file-validate accepts.
TEST(LinuxShellLinksTest, LinkOnTheDesktopResolvesAndItsLauncherIsValid) {
    test::FakePlatform p;
    const std::string c = p.native(QStringLiteral("C:\\"));
    // The places are native paths below the folder that serves as C:, so links.windowsDirectory()
    // can name them as drive paths and the real home folder is not touched.
    ShellPlaces places;
    places.windows = c + "/home/u/.local/share/tamsel-quillon/windows";
    places.desktop = c + "/home/u/Desktop";
    places.applications = c + "/home/u/.local/share/applications";
    places.autostart = c + "/home/u/.config/autostart";
    LinuxShellLinks links(p.drives(), places);
    p.makeTree({{"C:\\Apps\\My Tool", 10}, {"C:\\Docs\\report 100%.txt", 10}});
    ::chmod(p.native(QStringLiteral("C:\\Apps\\My Tool")).c_str(), 0755);
    // Opening an existing file for writing keeps its mode, so the execute bit set above survives
    // the new content.
    std::ofstream(p.native(QStringLiteral("C:\\Apps\\My Tool"))) << "#!/bin/sh\nexit 0\n";

    const QString windows = links.windowsDirectory();
    EXPECT_EQ(windows, "C:\\home\\u\\.local\\share\\tamsel-quillon\\windows");
    const QString programs = windows + "\\Start Menu\\Programs\\";
    // One target is an executable program with a space in its name, the other a document with a
    // space and a percent sign, so both kinds and the quoting pass through the launcher.
    for (const char* target : {"C:\\Apps\\My Tool", "C:\\Docs\\report 100%.txt"}) {
        const QString name = QString::fromLatin1(target).section(u'\\', -1);
        // The return values run opposite ways: createShellLink gives 0 on failure, moveLink gives
        // 0 on success.
        ASSERT_NE(links.createShellLink({}, name, QLatin1String(target), {}), 0);
        EXPECT_TRUE(p.files().exists(programs + name + ".lnk"));
        // Starts as true so that the check below proves moveLink clears it.
        bool aborted = true;
        const QString desktop = windows + "\\Desktop\\";
        ASSERT_EQ(links.moveLink(programs + name + ".lnk", desktop + name + ".lnk", aborted), 0);
        EXPECT_FALSE(aborted);
        ASSERT_TRUE(links.announceLink(desktop, name, QLatin1String(target)));

        const std::string link = places.desktop + "/" + name.toStdString() + ".lnk";
        char resolved[PATH_MAX];
        // realpath follows the whole chain of links and fails if the target is missing, so a
        // dangling link cannot pass.
        ASSERT_TRUE(::realpath(link.c_str(), resolved));
        EXPECT_EQ(std::string(resolved), p.native(QLatin1String(target)));
        const QString launcher = QString::fromStdString(places.desktop) + "/" + name + ".desktop";
        struct stat st {};
        ASSERT_EQ(::stat(launcher.toStdString().c_str(), &st), 0);
        EXPECT_TRUE(st.st_mode & S_IXUSR);
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        // Skipping leaves the whole test, so without the validator the checks after the loop do
        // not run either.
        if (validator.isEmpty())
            GTEST_SKIP() << "desktop-file-validate is not installed (desktop-file-utils)";
        QProcess validate;
        validate.start(validator, {launcher});
        ASSERT_TRUE(validate.waitForFinished(10000));
        // The streamed message is evaluated only on failure. On success the output is therefore
        // still unread for the next check, which accepts no output at all.
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
        EXPECT_EQ(validate.readAllStandardOutput(), "");
    }
    // A second link of the same name lands beside the first under a new name.
    ASSERT_NE(links.createShellLink({}, "My Tool", "C:\\Apps\\My Tool", {}), 0);
    bool aborted = false;
    EXPECT_EQ(links.moveLink(programs + "My Tool.lnk", windows + "\\Desktop\\My Tool.lnk", aborted),
              0);
    // The number goes before the extension, and the move still reports success under the changed
    // name.
    EXPECT_TRUE(p.files().exists(windows + "\\Desktop\\My Tool (2).lnk"));
    // Startup links get their launcher in the autostart folder; elsewhere none is written.
    EXPECT_TRUE(links.announceLink(programs + "Startup\\", "My Tool", "C:\\Apps\\My Tool"));
    EXPECT_TRUE(::access((places.autostart + "/My Tool.desktop").c_str(), F_OK) == 0);
    // True here does not mean that a launcher was written: a folder that needs none also counts as
    // success.
    EXPECT_TRUE(links.announceLink("C:\\Docs\\", "My Tool", "C:\\Apps\\My Tool"));
    EXPECT_FALSE(p.files().exists("C:\\Docs\\My Tool.desktop"));
    // A name with a separator is refused.
    EXPECT_EQ(links.createShellLink({}, "a\\b", "C:\\Apps\\My Tool", {}), 0);
}

} // namespace
} // namespace tq::platform
