/*
 * Drives LinuxWallpaper with fake outlets, so no desktop tool or Plasma script really runs. Each
 * wallpaper object writes its commands and scripts into a Recorded while setWallpaper() runs, and
 * the test then compares that record with what the named desktop should have been sent. One
 * awkward file name goes through all the desktops, so the differences lie only in how each one
 * quotes it.
 */
#include "platform/linux/LinuxWallpaper.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using tq::platform::LinuxWallpaper;

namespace {

struct Recorded {
    std::vector<QStringList> started; // program then arguments
    std::vector<QString> scripts;
};

// The lambdas hold r by reference, so the Recorded must outlive the wallpaper object that owns
// these outlets. Both start and plasmaScript report success, which leaves the result of
// setWallpaper() to its own choice of desktop and path.
LinuxWallpaper::Outlets recorder(Recorded& r, QByteArray xfconfList = {}) {
    LinuxWallpaper::Outlets o;
    o.start = [&r](const QString& program, const QStringList& arguments) {
        r.started.push_back(QStringList{program} + arguments);
        return true;
    };
    // The same list answers whatever query is made; the list is captured by value because the
    // lambda outlives this call.
    o.output = [xfconfList](const QString&, const QStringList&) -> std::optional<QByteArray> {
        return xfconfList;
    };
    o.plasmaScript = [&r](const QString& script) {
        r.scripts.push_back(script);
        return true;
    };
    return o;
}

} // namespace

// Each desktop gets the picture through its own setting; file names with quotes, spaces and
// non-ASCII letters reach it intact (percent-encoded URLs, quoted GVariant text, JSON in the
// Plasma script) and can never change the command or the script.
TEST(LinuxWallpaper, EachDesktopGetsThePictureItsOwnWay) {
    tq::test::FakePlatform platform;
    const QString path = QStringLiteral("C:\\Pics\\it's \"my\" Ä.bmp");
    const std::string native = platform.native(path);
    // The native bytes are encoded, not the characters: a space becomes %20, the apostrophe %27
    // and the Ä %C3%84, while slashes stay.
    const QString encoded = QStringLiteral("file://") +
        QString::fromLatin1(QByteArray::fromStdString(native).toPercentEncoding("/"));

    struct Case {
        const char* desktop;
        std::vector<QStringList> started;
    };
    const QString q = u'\'' + encoded + u'\'';
    const QString nativeText = QString::fromStdString(native);
    QString quotedNative = nativeText;
    // MATE gets a plain file name, so its apostrophe needs a backslash inside the quoted text:
    // it's becomes it\'s.
    quotedNative.replace(u'\'', QStringLiteral("\\'"));
    const Case cases[] = {
        {"ubuntu:GNOME",
         {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", q},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", q}}},
        {"X-Cinnamon", {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", q}}},
        {"MATE",
         {{"gsettings", "set", "org.mate.background", "picture-filename",
           u'\'' + quotedNative + u'\''}}},
        {"XFCE",
         {{"xfconf-query", "-c", "xfce4-desktop", "-p",
           "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s", nativeText}}},
        {"Sway", {}},
    };
    // Of the two xfconf properties offered, only the one ending in last-image may be set. Sway has
    // no expected command, so there setWallpaper() must return false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        Recorded r;
        LinuxWallpaper wallpaper(platform.drives(), QString::fromLatin1(c.desktop),
                                 recorder(r, "/backdrop/screen0/monitorHDMI-1/workspace0/color-style\n"
                                             "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"));
        EXPECT_EQ(wallpaper.setWallpaper(path), !c.started.empty());
        EXPECT_EQ(r.started, c.started);
        EXPECT_TRUE(r.scripts.empty());
    }

    Recorded r;
    LinuxWallpaper plasma(platform.drives(), QStringLiteral("KDE"), recorder(r));
    EXPECT_TRUE(plasma.setWallpaper(path));
    ASSERT_EQ(r.scripts.size(), 1u);
    EXPECT_TRUE(r.scripts[0].startsWith(QStringLiteral("var url = [\"") + encoded + "\"][0];"))
        << r.scripts[0].toStdString();
    // No drive Q: is mapped, so there is no native file to name and the call fails even on a
    // supported desktop.
    EXPECT_FALSE(plasma.setWallpaper(QStringLiteral("Q:\\nowhere.bmp")));
}
