// The per-user stores on disk: the settings INI, the drive-letter state and the home trash.
#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/DriveLetters.h"
#include "platform/linux/IniSettings.h"
#include "platform/linux/LinuxDrives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace tq::platform {
namespace {

const QString App = QStringLiteral("Tamsel Quillon");
const QString Section = QStringLiteral("Settings");

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Sets (or with nullopt removes) environment variables for one scope.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values) {
        for (const auto& [name, value] : values) {
            m_saved.push_back({name, qEnvironmentVariableIsSet(name)
                                         ? std::optional(qgetenv(name))
                                         : std::nullopt});
            value ? qputenv(name, *value) : qunsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : m_saved)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

// Files of the process may not grow beyond `bytes` for one scope: writes past it fail as on a
// full disk (EFBIG, with the signal ignored), whoever runs the test, root included.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

std::optional<int> failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Failure& f) {
        return f.code;
    }
    return std::nullopt;
}

// Every text the program may store comes back as it was, from a new store over the same file:
// names that are not UTF-8 (their lossless escapes), quotes, commas, separators, outer spaces,
// line breaks, characters beyond the BMP and texts that look like escapes. Other values stay
// plain text in the file.
TEST(IniSettings, RoundTripsEveryText) {
    QTemporaryDir dir;
    const QString notUtf8 = QStringLiteral("C:\\") + decodeName("dir\xE9") + u'\\';
    const QString texts[] = {
        notUtf8,
        decodeName("\xFF\xFE\x80 lone bytes \xC3"),
        QStringLiteral("C:\\Data\\"),
        QStringLiteral("siz=1500,dat=1400"),
        QStringLiteral("  outer spaces  "),
        QStringLiteral("\"quoted\" and ; semicolon"),
        QStringLiteral("line\nbreak\rand\ttab"),
        QStringLiteral("\\x41 \\\\ \\n not escapes"),
        QStringLiteral("@Variant(looks like a type)"),
        QString::fromUtf8("Z\xC3\xBCrich \xF0\x9F\x93\x81"),
        QString(QChar(0xD800)) + QStringLiteral("1"),
        QString(),
    };
    {
        IniSettings store(dir.path());
        for (size_t i = 0; i < std::size(texts); ++i)
            store.setValue(App, Section, QStringLiteral("Key%1").arg(i), texts[i]);
        store.setValue(App, Section, QStringLiteral("MainWidth"), QStringLiteral("6500"));
    }
    IniSettings again(dir.path());
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(again.value(App, Section, QStringLiteral("Key%1").arg(i), QStringLiteral("-")),
                  texts[i])
            << i;
    // Read from the disk itself, as the next start reads it (not from a cache of this process).
    const QByteArray file = contents(again.fileName(App));
    EXPECT_TRUE(file.contains("Key0=C:\\\\dir\\xdce9\\\\\n")) << file.constData();
    EXPECT_TRUE(file.contains("\nMainWidth=6500\n")) << file.constData();
    EXPECT_TRUE(file.contains("Z\xC3\xBCrich")) << file.constData();
}

// A store that cannot be written says so (Failure), keeps the file it had and leaves no
// temporary file behind: a full disk, and a config folder that is not a folder.
TEST(IniSettings, FailedWriteKeepsTheOldFileAndReports) {
    QTemporaryDir dir;
    IniSettings store(dir.path());
    store.setValue(App, Section, QStringLiteral("Directory"), QStringLiteral("C:\\Old\\"));
    const QString file = store.fileName(App);
    const QByteArray before = contents(file);
    {
        ScopedFileSizeLimit full(before.size() + 4);
        EXPECT_EQ(failureOf([&] {
                      store.setValue(App, Section, QStringLiteral("Directory"),
                                     QStringLiteral("C:\\A much longer folder name\\"));
                  }),
                  errors::DiskFull);
    }
    EXPECT_EQ(contents(file), before);
    EXPECT_EQ(entriesOf(dir.path() + u'/' + App), QStringList{QStringLiteral("settings.ini")});
    EXPECT_EQ(store.value(App, Section, QStringLiteral("Directory"), QString()),
              QStringLiteral("C:\\Old\\"));

    QFile blocker(dir.path() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettings blocked(dir.path() + QStringLiteral("/blocked"));
    EXPECT_TRUE(failureOf([&] {
        blocked.setValue(App, Section, QStringLiteral("Directory"), QStringLiteral("C:\\"));
    }));
}

// A settings file that is not a plain file of sane size is refused without waiting on it or
// reading it whole: the store answers the defaults, hands out its refusal once, and never
// writes over the file (what is set meanwhile lasts for this run only).
TEST(IniSettings, RefusesWhatIsNotAPlainFileOfSaneSize) {
    const struct {
        const char* what;
        std::function<int(const char* path)> make;
    } cases[] = {
        {"larger than the limit",
         [](const char* path) {
             // A readable head, then (sparse) zeros to one byte past the limit.
             QFile file(QString::fromUtf8(path));
             if (!file.open(QIODevice::WriteOnly) ||
                 file.write("[Settings]\nDirectory=C:\\Big\\\n") < 0)
                 return -1;
             file.close();
             return ::truncate(path, IniSettings::MaxFileBytes + 1);
         }},
        {"link to /dev/null", [](const char* path) { return ::symlink("/dev/null", path); }},
        {"folder", [](const char* path) { return ::mkdir(path, 0700); }},
        {"FIFO", [](const char* path) { return ::mkfifo(path, 0600); }},
        {"link to /dev/zero", [](const char* path) { return ::symlink("/dev/zero", path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(App));
        IniSettings store(dir.path());
        const std::string path = store.fileName(App).toStdString();
        ASSERT_EQ(c.make(path.c_str()), 0) << strerror(errno);
        struct stat before {
        }, after{};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);

        EXPECT_EQ(store.value(App, Section, QStringLiteral("Directory"), QStringLiteral("C:\\")),
                  QStringLiteral("C:\\"));
        const std::optional<Failure> refusal = store.takeRefusal();
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->code, errors::PathFileAccessError);
        EXPECT_TRUE(refusal->description.contains(store.fileName(App)))
            << refusal->description.toStdString();
        EXPECT_FALSE(store.takeRefusal().has_value());

        EXPECT_FALSE(failureOf([&] {
            store.setValue(App, Section, QStringLiteral("Directory"), QStringLiteral("C:\\New\\"));
        }));
        EXPECT_EQ(store.value(App, Section, QStringLiteral("Directory"), QString()),
                  QStringLiteral("C:\\New\\"));
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(
            QDir(dir.path() + u'/' + App)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("settings.ini")});
    }
}

// The file is read once and served from memory after: a key asked for later comes from the
// first read, not from the file as it is now.
TEST(IniSettings, ReadsTheFileOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(App));
    IniSettings store(dir.path());
    const auto write = [&](const QByteArray& text) {
        QFile file(store.fileName(App));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("[Settings]\nMainLeft=10\nMainTop=20\n");
    EXPECT_EQ(store.value(App, Section, QStringLiteral("MainLeft"), QString()), "10");
    write("[Settings]\nMainLeft=99\nMainTop=99\n");
    EXPECT_EQ(store.value(App, Section, QStringLiteral("MainTop"), QString()), "20");
}

// The letter state is written aside and renamed: a failed write keeps the old file and leaves
// no "drive-letters.new" (or any other temporary file) behind.
TEST(DriveLetters, FailedSaveKeepsTheOldStateAndNoTemporaryFile) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("state/drive-letters")).toStdString();
    auto volume = [](const char* identity) {
        Volume v;
        v.root = std::string("/mnt/") + identity;
        v.identity = identity;
        return v;
    };
    std::vector<Volume> first{volume("one")};
    DriveLetters(file).assign(first);
    const QByteArray before = contents(QString::fromStdString(file));
    ASSERT_FALSE(before.isEmpty());
    {
        ScopedFileSizeLimit full(4);
        std::vector<Volume> more{volume("one"), volume("two"), volume("three")};
        DriveLetters(file).assign(more);
        EXPECT_EQ(more[1].letter, u'E'); // letters are still handed out
    }
    EXPECT_EQ(contents(QString::fromStdString(file)), before);
    EXPECT_EQ(entriesOf(dir.filePath(QStringLiteral("state"))),
              QStringList{QStringLiteral("drive-letters")});
}

// Without HOME and XDG variables the stores live in the user database's home folder, never
// in "/".
TEST(UserStores, WithoutHomeTheUserDatabasesHomeIsUsed) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user && user->pw_dir && *user->pw_dir == '/');
    const std::string home = user->pw_dir;
    ScopedEnv env{{"HOME", std::nullopt},
                  {"XDG_CONFIG_HOME", std::nullopt},
                  {"XDG_STATE_HOME", std::nullopt},
                  {"XDG_DATA_HOME", std::nullopt}};
    EXPECT_EQ(IniSettings().fileName(App).toStdString(),
              home + "/.config/Tamsel Quillon/settings.ini");
    EXPECT_EQ(DriveLetters::defaultFile(), home + "/.local/state/tamsel-quillon/drive-letters");
}

// A fresh home gets the trash's folders with all their parents; the trash folder is private.
TEST(UserStores, TrashFoldersAreMadeInAFreshHome) {
    QTemporaryDir home;
    ScopedEnv env{{"HOME", home.path().toLocal8Bit()}, {"XDG_DATA_HOME", std::nullopt}};
    const std::string trash = home.path().toStdString() + "/.local/share/Trash";
    EXPECT_EQ(LinuxDrives::homeTrashFiles(), trash + "/files");
    struct stat st;
    ASSERT_EQ(::stat(trash.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(::stat((trash + "/files").c_str(), &st), 0);
    EXPECT_EQ(::stat((trash + "/info").c_str(), &st), 0);
}

} // namespace
} // namespace tq::platform
