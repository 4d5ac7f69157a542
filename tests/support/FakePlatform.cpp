/*
 * Runs the tests' platform on two kinds of service: file, transfer and archive work goes through
 * the Linux implementations on a temp folder, while registry, settings, dialogs and the like
 * answer from memory. makeServices builds them all around one FakeDrives, whose map turns Windows
 * paths into native ones; the FakePlatform constructor then fills that map with C: and the bin.
 * Dialogs record what was asked, then take the front of an answer queue that the test filled
 * beforehand. The fixture helpers write through the same map, so a test and the code under test
 * see the same files.
 */
#include "support/FakePlatform.h"

#include "support/StalledFiles.h"

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "platform/linux/LinuxDrives.h"
#include "platform/linux/LinuxFileTransfer.h"
#include "platform/linux/PosixFileProperties.h"
#include "platform/linux/PosixFiles.h"
#include "platform/linux/PosixTreeScan.h"
#include "zipengine/LibUnzip32.h"
#include "zipengine/LibZip32.h"

#include <QMenu>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tq::test {

using namespace platform;

// ---- FakeDrives

static FakeDrive* findDrive(std::vector<FakeDrive>& drives, const QString& root) {
    // Just the first two characters count: "c:", "C:\" and "C:\docs" all find drive C, while
    // "\\server\share" has no colon second and finds none. The root is upper-cased but the stored
    // letter is not, so drives must be set up with capital letters.
    if (root.size() < 2 || root[1] != u':')
        return nullptr;
    for (auto& d : drives)
        if (d.letter == root[0].toUpper())
            return &d;
    return nullptr;
}

void FakeDrives::setDrives(std::vector<FakeDrive> drives, std::string recycled) {
    // Moved first, since the mounts are then built from m_drives; the parameter is no longer to be
    // read. Pointers from an earlier drive() call are invalid after this.
    m_drives = std::move(drives);
    std::vector<DriveMount> mounts;
    for (const auto& d : m_drives)
        mounts.push_back(DriveMount{d.letter, d.root});
    // Real files beneath, so a real entry named like the bin is told as the program tells it.
    m_map.store(std::make_shared<const DriveMap>(std::move(mounts), std::move(recycled),
                                                 &nativeEntryExists));
}

// A test edits a drive's facts in place through this pointer. Volume, space and type take effect
// at once, but a new root reaches path translation only through setDrives, because the map holds
// its own copy.
FakeDrive* FakeDrives::drive(QChar letter) {
    for (auto& d : m_drives)
        if (d.letter == letter.toUpper())
            return &d;
    return nullptr;
}

uint32_t FakeDrives::logicalDrives() {
    uint32_t mask = 0;
    // Bit 0 stands for A:, so C: alone gives 1 << 2 = 4. Letters must lie in A to Z for the shift
    // to be valid. A drive with no medium still has its bit.
    for (const auto& d : m_drives)
        mask |= 1u << (d.letter.unicode() - u'A');
    return mask;
}

int FakeDrives::driveType(const QString& root) {
    const FakeDrive* d = findDrive(m_drives, root);
    return d ? d->type : drivetype::NoRootDirectory;
}

std::optional<VolumeInformation> FakeDrives::volumeInformation(const QString& root) {
    // Runs before the lookup, so it fires for unknown roots too, and a change it makes to the
    // drives already shows in the answer.
    if (beforeVolumeQuery)
        beforeVolumeQuery(root);
    const FakeDrive* d = findDrive(m_drives, root);
    // A letter with an empty root is a drive without a medium: driveType still knows it, but it
    // has no volume to describe.
    if (!d || d->root.empty())
        return std::nullopt;
    return d->volume;
}

std::optional<DiskSpace> FakeDrives::diskFreeSpace(const QString& root) {
    if (beforeVolumeQuery)
        beforeVolumeQuery(root);
    const FakeDrive* d = findDrive(m_drives, root);
    if (!d || d->root.empty())
        return std::nullopt;
    return d->space;
}

bool FakeDrives::setVolumeLabel(const QString& root, const std::optional<QString>& label) {
    FakeDrive* d = findDrive(m_drives, root);
    if (!d || d->root.empty() || !labelsWritable)
        return false;
    // No label at all and an empty label end the same way, as an empty string.
    d->volume.label = label.value_or(QString());
    return true;
}

// ---- FakeRegistry

bool FakeRegistry::keyExists(Hive hive, const QString& key) {
    // Keys are not stored by themselves: one exists as long as some value from set() lies directly
    // in it. A parent holding only subkeys does not count.
    for (const auto& [k, v] : m_values)
        if (std::get<0>(k) == int(hive) && std::get<1>(k) == key.toLower())
            return true;
    return false;
}

std::optional<QString> FakeRegistry::value(Hive hive, const QString& key, const QString& name) {
    // Counted before the search, so misses count as well.
    ++lookups;
    auto it = m_values.find({int(hive), key.toLower(), name.toLower()});
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void FakeRegistry::set(Hive hive, const QString& key, const QString& name, const QString& value) {
    m_values[{int(hive), key.toLower(), name.toLower()}] = value;
}

bool FakeRegistry::openKey(Hive hive, const QString& key, KeyAccess access) {
    // keyExists covers the values from set(); the loop adds keys that only setData filled. Write
    // protection compares whole key names, so listing a key leaves its subkeys writable.
    bool exists = keyExists(hive, key);
    for (const auto& [k, v] : m_data)
        exists = exists || (std::get<0>(k) == int(hive) && std::get<1>(k) == key.toLower());
    return exists &&
           (access == KeyAccess::Query || !writeProtected.contains(key, Qt::CaseInsensitive));
}

std::optional<RegistryData> FakeRegistry::queryValue(Hive hive, const QString& key,
                                                     const QString& name) {
    ++lookups;
    // Raw data wins when the same name was given to both setData and set.
    if (auto it = m_data.find({int(hive), key.toLower(), name.toLower()}); it != m_data.end())
        return it->second;
    auto it = m_values.find({int(hive), key.toLower(), name.toLower()});
    if (it == m_values.end())
        return std::nullopt;
    // The terminating NUL is part of the data: "abc" comes back as 4 bytes.
    return RegistryData{regtype::Sz, it->second.toUtf8() + '\0'};
}

void FakeRegistry::setData(Hive hive, const QString& key, const QString& name, RegistryData data) {
    m_data[{int(hive), key.toLower(), name.toLower()}] = std::move(data);
}

// ---- FakeSettings

QString FakeSettings::value(const QString& application, const QString& section, const QString& key,
                            const QString& defaultValue) {
    // Unlike the registry's names, these are case-sensitive: "App/Main/Key" and "app/main/key" are
    // two entries.
    return values.value(application + u'/' + section + u'/' + key, defaultValue);
}

void FakeSettings::setValue(const QString& application, const QString& section, const QString& key,
                            const QString& value) {
    // Thrown before either container is touched, so a failed write leaves no trace in values or
    // writes.
    if (failWrites)
        throw platform::Failure(failWrites, platform::errorText(failWrites));
    values.insert(application + u'/' + section + u'/' + key, value);
    writes << key + u'=' + value;
}

// ---- FakeUi

MsgResult FakeUi::showMessage(const QString& text, const QString& title, MsgButtons buttons,
                              MsgIcon icon, MsgDefault defaultButton) {
    // Recorded before whileBoxOpen runs, so that callback can already inspect this box in
    // messages.
    messages.push_back({text, title, buttons, icon, defaultButton,
                        platform::defaultAnswer(buttons, defaultButton)});
    // The answer is taken only after this callback. If it opens a second box, the inner one takes
    // the front answer: with Yes, No queued, the inner box gets Yes and the outer No, and
    // mostOpenBoxes becomes 2. Without a callback the box counters stay untouched.
    if (whileBoxOpen) {
        mostOpenBoxes = std::max(mostOpenBoxes, ++openBoxes);
        whileBoxOpen();
        --openBoxes;
    }
    if (!messageAnswers.empty()) {
        const MsgResult r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    if (buttons == MsgButtons::OkOnly)
        return MsgResult::Ok; // a notice, not a question
    // A question nobody scripted: answering it for the test (a default "Yes") would let a test
    // that forgot to script "No" delete files and pass.
    ADD_FAILURE() << "FakeUi: unscripted question \"" << text.toStdString() << "\" titled \""
                  << title.toStdString() << "\"";
    // ADD_FAILURE does not stop the test, so the caller still needs an answer: Cancel where the
    // box has one, No for Yes/No, and Abort for what remains.
    return buttons == MsgButtons::OkCancel || buttons == MsgButtons::RetryCancel ||
                   buttons == MsgButtons::YesNoCancel
               ? MsgResult::Cancel
           : buttons == MsgButtons::YesNo ? MsgResult::No
                                          : MsgResult::Abort;
}

platform::ChoiceAnswer FakeUi::showChoice(const platform::ChoiceQuestion& question) {
    choiceQuestions.push_back(question);
    if (!choiceAnswers.empty()) {
        const platform::ChoiceAnswer r = choiceAnswers.front();
        choiceAnswers.pop_front();
        return r;
    }
    ADD_FAILURE() << "FakeUi: unscripted choice \"" << question.text.toStdString() << "\"";
    // The failure is already noted; the question's own way out lets the caller finish.
    return {question.escapeChoice, false};
}

std::optional<QString> FakeUi::showInput(const QString& prompt, const QString&,
                                         const QString& defaultText, platform::InputEcho echo) {
    inputPrompts.push_back(prompt);
    inputEchoes.push_back(echo);
    inputDefaults.push_back(defaultText);
    // A scripted nullopt is an answer too and passes without a failure; only an empty queue counts
    // as unscripted.
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "FakeUi: unscripted input box \"" << prompt.toStdString() << "\"";
        return std::nullopt;
    }
    auto r = inputAnswers.front();
    inputAnswers.pop_front();
    return r;
}

std::optional<QString> FakeUi::openFileDialog(const QString& title, const QString&,
                                              const QString& initialFolder) {
    // All three file dialogs end up here, so they share fileAnswers in the order they are opened,
    // and titles and starts keep matching indexes.
    fileDialogTitles.push_back(title);
    fileDialogStarts.push_back(initialFolder);
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "FakeUi: unscripted file dialog \"" << title.toStdString() << "\"";
        return std::nullopt;
    }
    auto r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

std::optional<QString> FakeUi::saveFileDialog(const QString& title, const QString& filter,
                                              const QString& initialFolder,
                                              const QString& initialName) {
    // Joined without a separator: the folder must end in a backslash for "C:\docs\" and "a.zip" to
    // be recorded as "C:\docs\a.zip".
    return openFileDialog(title, filter, initialFolder + initialName);
}

std::optional<QString> FakeUi::browseForFolder(const QString& title) {
    return openFileDialog(title, QString(), QString());
}

static QAction* findAction(QMenu& menu, const QString& caption) {
    for (QAction* a : menu.actions()) {
        // Searches depth first and returns the first match. An item that opens a submenu is
        // searched but never matched by its own caption.
        if (a->menu()) {
            if (QAction* inner = findAction(*a->menu(), caption))
                return inner;
        } else if (a->text() == caption) {
            return a;
        }
    }
    return nullptr;
}

void FakeUi::popupMenu(QMenu& menu, const QPoint& globalPos) {
    popups.push_back({menu.objectName(), globalPos});
    QString choice;
    if (!popupChoices.empty()) {
        choice = popupChoices.front();
        popupChoices.pop_front();
    }
    // An empty entry has been taken from the queue by now, so it dismisses exactly one menu and
    // the next menu gets the next choice.
    if (choice.isEmpty())
        return;
    QAction* action = findAction(menu, choice);
    // A caption that is missing is a mistake in the script and throws, whereas a disabled or
    // hidden item is found and simply does nothing.
    if (!action)
        throw std::runtime_error("FakeUi: no menu item " + choice.toStdString());
    if (action->isEnabled() && action->isVisible())
        action->trigger();
}

void FakeUi::setBusyCursor(bool busy) {
    ++busyCalls;
    // Back at 0 once every true has been matched by a false; busyCalls counts both kinds.
    busyDepth += busy ? 1 : -1;
}

// ---- FakeDragSource

void FakeDragSource::dragFile(QWidget*, const QString& path) {
    dragged.push_back(path);
}

// ---- FakePlatform

static Platform::Services makeServices() {
    Platform::Services services;
    // Kept in a local because the next services take a reference to it. Moving the pointer into
    // services later leaves the object where it is, so those references stay good.
    auto drives = std::make_unique<FakeDrives>();
    services.files = std::make_unique<PosixFiles>(*drives, QStringLiteral("C:\\WINDOWS\\"));
    services.treeScan = std::make_unique<PosixTreeScan>(*drives);
    services.fileTransfer = std::make_unique<LinuxFileTransfer>(*drives);
    // Needs files to exist already, and is given this very object, not a wrapper that a later
    // stall call puts in its place.
    services.fileProperties = std::make_unique<PosixFileProperties>(*drives, *services.files);
    services.zip32 = std::make_unique<FakeZip32>(std::make_unique<LibZip32>(*drives));
    services.unzip32 = std::make_unique<FakeUnzip32>(std::make_unique<LibUnzip32>(*drives));
    services.drives = std::move(drives);
    services.registry = std::make_unique<FakeRegistry>();
    services.settings = std::make_unique<FakeSettings>();
    services.ui = std::make_unique<FakeUi>();
    services.clock = std::make_unique<FakeClock>();
    services.dragSource = std::make_unique<FakeDragSource>();
    services.clipboard = std::make_unique<FakeClipboard>();
    // Comes after drives, ui and clock, which it dereferences from services.
    services.shell = std::make_unique<FakeShell>(*services.drives, *services.ui, *services.clock);
    services.desktop = std::make_unique<FakeDesktop>();
    services.system = std::make_unique<FakeSystem>();
    services.shellLinks = std::make_unique<FakeShellLinks>(*services.drives);
    services.wallpaper = std::make_unique<FakeWallpaper>();
    services.printer = std::make_unique<FakePrinter>();
    services.diskFormatter = std::make_unique<FakeDiskFormatter>();
    services.folderWatcher = std::make_unique<FakeFolderWatcher>();
    return services;
}

// The base is built before m_temp, so makeServices cannot know the temp path; the body supplies it
// through setDrives and setHome.
FakePlatform::FakePlatform() : Platform(makeServices()) {
    if (!m_temp.isValid())
        throw std::runtime_error("FakePlatform: no temp folder");
    // mkdir makes one level at a time, so Trash has to come before the two folders inside it.
    const std::string root = m_temp.path().toStdString();
    ::mkdir((root + "/C").c_str(), 0755);
    ::mkdir((root + "/Trash").c_str(), 0700);
    ::mkdir((root + "/Trash/files").c_str(), 0700);
    ::mkdir((root + "/Trash/info").c_str(), 0700);
    FakeDrive c;
    c.letter = u'C';
    c.root = root + "/C";
    c.volume.label = QStringLiteral("SYSTEM");
    c.volume.serialNumber = 0xA1B2C3D4;
    c.volume.maxComponentLength = 255;
    c.volume.fileSystem = QStringLiteral("ext4");
    // The ULL keeps the shifts in 64 bits: 4 << 30 is 4294967296, one more than 32 bits can hold.
    c.space = {4ULL << 30, 10ULL << 30, 5ULL << 30};
    // The cast to PosixFiles that follows holds because no stall call has wrapped files() yet.
    fakeDrives().setDrives({c}, root + "/Trash/files");
    // The user's home is C:\home\tester\, which a test makes when it wants one.
    static_cast<PosixFiles&>(files()).setHome(root + "/C/home/tester");
}

FakePlatform::~FakePlatform() {
    // QTemporaryDir removes through QString paths: a name that is no UTF-8 (the odd-name
    // fixtures) does not round-trip, so it stayed behind with every folder above it, and a
    // read-only folder kept its entries. The tree goes here by its bytes, write access first.
    namespace fs = std::filesystem;
    const fs::path root = m_temp.path().toStdString();
    std::error_code error;
    // The iterator enters a folder when it is incremented, so access has to be granted in the
    // body, before that step, or a locked folder could not be read.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from the loop's error, so one entry that refuses the change does not end the
        // walk. Symlinks are passed over because the change would follow them to their target,
        // possibly outside the tree.
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(root, error);
}

std::string FakePlatform::tempRoot() const {
    return m_temp.path().toStdString();
}

std::string FakePlatform::native(const QString& path) const {
    return m.drives->map()->toNative(path);
}

void FakePlatform::makeFolder(const QString& path) {
    // A name already there is accepted, which lets makeTree ask for the same parent repeatedly.
    // The folder above must exist.
    if (::mkdir(native(path).c_str(), 0755) != 0 && errno != EEXIST)
        throw std::runtime_error("makeFolder failed: " + native(path));
}

void FakePlatform::writeFile(const QString& path, const QByteArray& bytes) {
    const std::string n = native(path);
    const int fd = ::open(n.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("writeFile failed: " + n);
    // A short write counts as a failure, so a fixture never passes with fewer bytes than asked
    // for.
    if (!bytes.isEmpty() && ::write(fd, bytes.constData(), bytes.size()) != bytes.size()) {
        ::close(fd);
        throw std::runtime_error("writeFile short write: " + n);
    }
    ::close(fd);
}

void FakePlatform::setModified(const QString& path, const QDateTime& when) {
    struct timespec times[2];
    // Sets access and modification time alike, in whole seconds: 14:30:05.750 is stored as
    // 14:30:05.
    times[0].tv_sec = times[1].tv_sec = when.toSecsSinceEpoch();
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, native(path).c_str(), times, 0);
}

void FakePlatform::makeTree(std::initializer_list<TreeEntry> entries) {
    for (const TreeEntry& entry : entries) {
        const QStringList parts = entry.path.split(u'\\', Qt::SkipEmptyParts);
        QString folder = parts.value(0) + u'\\';
        for (int i = 1; i + 1 < parts.size(); ++i) {
            folder += parts[i] + u'\\';
            makeFolder(folder);
        }
        if (entry.path.endsWith(u'\\'))
            makeFolder(entry.path);
        else
            writeFile(entry.path, QByteArray(entry.size, 'x'));
        // Adding an entry to a folder renews the folder's own time, so a folder with a set time
        // belongs after its contents in the list.
        if (entry.modified.isValid())
            setModified(entry.path, entry.modified);
    }
}

void FakePlatform::stallFolderReads(std::function<void(const QString&)> beforeRead) {
    // The present files object moves into the wrapper before m.files is assigned, so it lives on.
    // Stall calls therefore stack, each wrapping the one before.
    m.files = std::make_unique<StalledFiles>(std::move(m.files), std::move(beforeRead));
}

void FakePlatform::stallFileOpens(std::function<void(const QString&)> beforeOpen) {
    // The hooks are told apart by position alone; nullptr leaves the folder-read hook unset.
    m.files = std::make_unique<StalledFiles>(std::move(m.files), nullptr, std::move(beforeOpen));
}

void FakePlatform::stallStats(std::function<void(const QString&)> beforeStat) {
    m.files =
        std::make_unique<StalledFiles>(std::move(m.files), nullptr, nullptr, std::move(beforeStat));
}

void FakePlatform::stallChanges(std::function<void(const QString&)> beforeChange) {
    m.files = std::make_unique<StalledFiles>(std::move(m.files), nullptr, nullptr, nullptr,
                                             std::move(beforeChange));
}

} // namespace tq::test
