// The per-user stores on disk: the settings INI, the drive-letter state and the home trash.
#include "platform/DriveLetters.h"
#include "platform/Failure.h"
#include "platform/IniSettings.h"
#include "platform/LinuxDrives.h"
#include "platform/NativeNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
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
