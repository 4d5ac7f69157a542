#pragma once

#include "commands/PropertiesFacts.h"
#include "jobs/JobHandle.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tq {

namespace platform {
class FileProperties;
class Files;
class Ui;
} // namespace platform
namespace jobs {
class JobRunner;
struct FolderSize;
} // namespace jobs

// A modeless properties sheet: the type's picture and the name, the type, the location, the
// size in bytes and its short form; for a folder (and the Recycle Bin) the total size and the
// count of files and folders below it, which grow while a job counts them off the window's
// thread and stop counting when the sheet closes; the times; "Read-only" (which OK and Apply
// write), "Hidden" and "Archive" (shown only); the owner, group and permissions.
class PropertiesSheet : public QDialog {
    Q_OBJECT
public:
    PropertiesSheet(platform::Files& files, platform::FileProperties& properties, platform::Ui& ui,
                    jobs::JobRunner& jobs, PropertiesFacts facts, QWidget* owner);
    ~PropertiesSheet() override;

    const PropertiesFacts& facts() const { return m_facts; }
    // True while the folder count runs; the count's job (none for a file).
    bool counting() const;
    const jobs::JobHandle& countJob() const { return m_count; }

    QLabel* lblName;
    QLabel* lblType;
    QLabel* lblLocation;
    QLabel* lblSize;
    QLabel* lblContains; // folders and the Recycle Bin only
    QLabel* lblCreated;
    QLabel* lblModified;
    QLabel* lblAccessed;
    QCheckBox* chkReadOnly;
    QCheckBox* chkHidden;
    QCheckBox* chkArchive;
    QLabel* lblOwner;
    QLabel* lblGroup;
    QLabel* lblPermissions;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;

    // OK writes what changed and closes; Apply writes it and stays; Cancel closes.
    void cmdOk_Click();
    void cmdApply_Click();

protected:
    void done(int result) override;

private:
    void build();
    void startCount();
    void showFigures(const jobs::FolderSize& figures, bool finished);
    bool apply();

    platform::Files& m_files;
    platform::FileProperties& m_properties;
    platform::Ui& m_ui;
    jobs::JobRunner& m_jobs;
    PropertiesFacts m_facts;
    jobs::JobHandle m_count;
    bool m_readOnly; // as the file has it now
};

} // namespace tq
