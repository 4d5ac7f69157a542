#pragma once

#include "platform/Platform.h"
#include "platform/Snapshot.h"
#include "platform/linux/SystemClock.h"
#include "support/FakeDesktop.h"
#include "support/FakeFolderWatcher.h"
#include "support/FakePrinter.h"
#include "support/FakeShell.h"
#include "support/FakeTimer.h"
#include "support/FakeWallpaper.h"
#include "support/FakeZip32.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tq::test {

// A drive of the fake map: a letter over a real temp folder (or none: no medium) and its facts.
struct FakeDrive {
    QChar letter;
    std::string root; // native folder; empty = not ready
    int type = platform::drivetype::Fixed;
    platform::VolumeInformation volume;
    platform::DiskSpace space;
};

class FakeDrives : public platform::Drives {
public:
    std::shared_ptr<const platform::DriveMap> map() const override { return m_map.load(); }
    void refresh() override { ++refreshCount; }
    uint32_t logicalDrives() override;
    int driveType(const QString& root) override;
    std::optional<platform::VolumeInformation> volumeInformation(const QString& root) override;
    std::optional<platform::DiskSpace> diskFreeSpace(const QString& root) override;
    bool setVolumeLabel(const QString& root, const std::optional<QString>& label) override;

    // Replaces the drives (and so the map). `recycled` is the bin's native folder.
    void setDrives(std::vector<FakeDrive> drives, std::string recycled);
    FakeDrive* drive(QChar letter);

    int refreshCount = 0;
    bool labelsWritable = true;
    // Called (on the asking thread) before each volume and space query: a test stalls the
    // volume here.
    std::function<void(const QString& root)> beforeVolumeQuery;

private:
    std::vector<FakeDrive> m_drives;
    platform::Snapshot<platform::DriveMap> m_map;
};

class FakeRegistry : public platform::Registry {
public:
    bool keyExists(platform::Hive hive, const QString& key) override;
    std::optional<QString> value(platform::Hive hive, const QString& key,
                                 const QString& name) override;
    // Keys named in `writeProtected` open for querying only.
    bool openKey(platform::Hive hive, const QString& key, platform::KeyAccess access) override;
    // A value set with setData as it is; one set with set as a text with its NUL.
    std::optional<platform::RegistryData> queryValue(platform::Hive hive, const QString& key,
                                                     const QString& name) override;
    void setData(platform::Hive hive, const QString& key, const QString& name,
                 platform::RegistryData data);
    QStringList writeProtected;
    // Sets a value; `name` empty is the key's default value.
    void set(platform::Hive hive, const QString& key, const QString& name, const QString& value);

    int lookups = 0;

private:
    std::map<std::tuple<int, QString, QString>, QString> m_values;
    std::map<std::tuple<int, QString, QString>, platform::RegistryData> m_data;
};

class FakeSettings : public platform::Settings {
public:
    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;

    // "application/section/key" -> value
    QMap<QString, QString> values;
    QStringList writes; // "key=value" in the order written
    int failWrites = 0; // not 0: every write throws the Failure of this number, storing nothing
};

// What a message box showed.
struct ShownMessage {
    QString text;
    QString title;
    platform::MsgButtons buttons;
    platform::MsgIcon icon;
    platform::MsgDefault defaultButton = platform::MsgDefault::Button1;
    platform::MsgResult defaultAnswer = platform::MsgResult::Ok; // what Enter would answer
};

struct ShownPopup {
    QString menuName; // the QMenu's objectName
    QPoint position;
};

// Answers every dialog from a script and records what was shown. A question (a message box
// with more than an Ok button), input box or file dialog that the test did not script fails
// the test, naming its text, and is answered with No/Cancel. Plain notices (Ok only) need no
// script. Unscripted pop-up menus are dismissed.
class FakeUi : public platform::Ui {
public:
    std::optional<QString> openFileDialog(const QString& title, const QString& filter,
                                          const QString& initialFolder) override;
    std::optional<QString> saveFileDialog(const QString& title, const QString& filter,
                                          const QString& initialFolder,
                                          const QString& initialName) override;
    // Answered from fileAnswers; the title is recorded in fileDialogTitles.
    std::optional<QString> browseForFolder(const QString& title) override;
    void popupMenu(QMenu& menu, const QPoint& globalPos) override;
    void setBusyCursor(bool busy) override;
    void processEvents() override { ++processEventsCount; }

    std::deque<platform::MsgResult> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    // The answers of the next choice boxes (conflicts, a file that failed).
    std::deque<platform::ChoiceAnswer> choiceAnswers;
    // The caption (as shown, "&" included) of the item to choose in the next pop-up menus;
    // empty or missing: the menu is dismissed.
    std::deque<QString> popupChoices;

    std::vector<ShownMessage> messages;
    std::vector<QString> inputPrompts;
    std::vector<platform::ChoiceQuestion> choiceQuestions; // every choice box shown
    std::vector<platform::InputEcho> inputEchoes; // how each input box showed what was typed
    std::vector<QString> inputDefaults;           // the text each input box started with
    std::vector<QString> fileDialogTitles;
    std::vector<QString> fileDialogStarts; // the folder or file each file dialog started at
    std::vector<ShownPopup> popups;
    int busyDepth = 0;
    int busyCalls = 0;
    int processEventsCount = 0;
    // Run while each message box is open, as a real modal box runs an event loop of its own
    // (e.g. QCoreApplication::processEvents); the boxes open now and the most open at once.
    std::function<void()> whileBoxOpen;
    int openBoxes = 0;
    int mostOpenBoxes = 0;

protected:
    platform::MsgResult showMessage(const QString& text, const QString& title,
                                    platform::MsgButtons buttons, platform::MsgIcon icon,
                                    platform::MsgDefault defaultButton) override;
    std::optional<QString> showInput(const QString& prompt, const QString& title,
                                     const QString& defaultText, platform::InputEcho echo) override;
    platform::ChoiceAnswer showChoice(const platform::ChoiceQuestion& question) override;
};

// Records the files dragged out instead of starting a drag.
class FakeDragSource : public platform::DragSource {
public:
    void dragFile(QWidget* source, const QString& path) override;
    std::vector<QString> dragged;
};

// A clipboard of its own: what the program put there, or what a test put there as another
// program would.
class FakeClipboard : public platform::Clipboard {
public:
    void setFiles(const platform::FileList& files) override { held = files; }
    std::optional<platform::FileList> files() override { return held; }
    void clear() override { held.reset(); }
    std::optional<platform::FileList> held;
};

class FakeClock : public platform::Clock {
public:
    QDateTime now() override { return time; }
    // The machine's own time zone (a test sets TZ for another).
    bool toWallClock(int64_t utcSecs, platform::WallClock& clock) override {
        return platform::systemWallClock(utcSecs, clock);
    }
    std::unique_ptr<platform::Timer> makeTimer() override { return timers.make(); }
    // Moves the time on, firing the timers' ticks that fall due on the way.
    void advance(int milliseconds) {
        timers.advance(milliseconds, [this](int step) { time = time.addMSecs(step); });
    }
    QDateTime time = QDateTime(QDate(2026, 12, 15), QTime(14, 30, 5));
    FakeTimers timers;
};

// The platform of the tests: real files under a temp folder, reached through a drive map of
// temp folders (C: is <temp>/C, the Recycle Bin <temp>/Trash/files, the user's home
// C:\home\tester\, not made), fake registry, settings, dialogs and clock. The native root of each
// drive is reachable for fixture set-up.
class FakePlatform : public platform::Platform {
public:
    FakePlatform();
    // Removes the temporary folder whole, names that are no UTF-8 and read-only folders too.
    ~FakePlatform() override;

    FakeDrives& fakeDrives() { return static_cast<FakeDrives&>(drives()); }
    FakeRegistry& fakeRegistry() { return static_cast<FakeRegistry&>(registry()); }
    FakeSettings& fakeSettings() { return static_cast<FakeSettings&>(settings()); }
    FakeUi& fakeUi() { return static_cast<FakeUi&>(ui()); }
    FakeClock& fakeClock() { return static_cast<FakeClock&>(clock()); }
    FakeDragSource& fakeDragSource() { return static_cast<FakeDragSource&>(dragSource()); }
    FakeClipboard& fakeClipboard() { return static_cast<FakeClipboard&>(clipboard()); }
    // Puts the desktop's own clipboard in place of the fake one (the tests of the clipboard
    // between programs); fakeClipboard() is not to be called after.
    void useClipboard(std::unique_ptr<platform::Clipboard> clipboard) {
        m.clipboard = std::move(clipboard);
    }
    FakeZip32& fakeZip32() { return static_cast<FakeZip32&>(zip32()); }
    FakeUnzip32& fakeUnzip32() { return static_cast<FakeUnzip32&>(unzip32()); }
    FakeShell& fakeShell() { return static_cast<FakeShell&>(shell()); }
    FakeDesktop& fakeDesktop() { return static_cast<FakeDesktop&>(desktop()); }
    FakeSystem& fakeSystem() { return static_cast<FakeSystem&>(system()); }
    FakeShellLinks& fakeShellLinks() { return static_cast<FakeShellLinks&>(shellLinks()); }
    FakeWallpaper& fakeWallpaper() { return static_cast<FakeWallpaper&>(wallpaper()); }
    FakePrinter& fakePrinter() { return static_cast<FakePrinter&>(printer()); }
    FakeFolderWatcher& fakeWatcher() { return static_cast<FakeFolderWatcher&>(folderWatcher()); }
    FakeDiskFormatter& fakeDiskFormatter() {
        return static_cast<FakeDiskFormatter&>(diskFormatter());
    }

    // The temp folder holding every drive's folder.
    std::string tempRoot() const;
    // Native path of a Windows path in the fake map.
    std::string native(const QString& path) const;

    // Fixture helpers on native paths below the temp root's C: folder, by Windows path.
    void makeFolder(const QString& path);
    void writeFile(const QString& path, const QByteArray& bytes = QByteArray());
    void setModified(const QString& path, const QDateTime& when);

    // One entry of a fixture tree: a folder when `path` ends in a backslash, else a file of
    // `size` bytes ('x's); the time is set when valid.
    struct TreeEntry {
        QString path;
        qint64 size = 0;
        QDateTime modified = {};
    };
    // Makes every entry, with the folders above it.
    void makeTree(std::initializer_list<TreeEntry> entries);

    // From now on every folder read passes `beforeRead` first (on the reading thread): a test
    // stalls a folder there. Call it before anything holds on to files().
    void stallFolderReads(std::function<void(const QString& folder)> beforeRead);
    // As stallFolderReads, for every file opened for reading.
    void stallFileOpens(std::function<void(const QString& path)> beforeOpen);
    // As stallFolderReads, for every stat of a file or folder and every question whether one
    // exists.
    void stallStats(std::function<void(const QString& path)> beforeStat);
    // As stallFolderReads, for every rename (by its source), every folder made and every file
    // written.
    void stallChanges(std::function<void(const QString& path)> beforeChange);

private:
    QTemporaryDir m_temp;
};

} // namespace tq::test
