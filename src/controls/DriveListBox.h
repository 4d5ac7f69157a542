#pragma once

#include "controls/VolumeReads.h"

#include <QComboBox>

#include <memory>

namespace tq::platform {
class Drives;
}

namespace tq::controls {

// The drive list of the program's dialogs: one entry per drive letter in use, written as the
// letter in lower case, a colon and the volume label in brackets ("c: [SYSTEM]"; "a:" when the
// drive has no medium or no label). The drives come straight from the platform's Drives, so a
// test's fake drive map shows here as it does in the tree. The controls library links the
// platform for this (the platform lies below the controls), which is simpler than a data-source
// interface of our own that would only restate Drives and Files. The labels are asked for by
// `reads` (off the window's thread in the program), so a volume that does not answer never holds
// up the dialog: its entry shows the letter ("n:") and gains its label when the volume answers.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    DriveListBox(platform::Drives& drives, std::unique_ptr<VolumeReads> reads,
                 QWidget* parent = nullptr);

    // The chosen entry's text ("c: [SYSTEM]").
    QString drive() const;
    // The chosen drive's root ("C:\").
    QString driveRoot() const;
    // Chooses the drive of `pathOrDrive` ("d:", "D:\Data", "d: [DATA]"); false when no such
    // drive is listed. Emits driveChanged when the choice changes.
    bool setDrive(const QString& pathOrDrive);
    // Reads the drives and labels again, keeping the chosen letter where it still exists. The
    // labels are asked for all at once; those answered within the moment are in the entries
    // when this returns, later ones join them when they come.
    void refreshDrives();

signals:
    // The chosen drive changed (by the user or by setDrive); `drive` is the entry's text.
    void driveChanged(const QString& drive);

private:
    void onIndexChanged(int index);

    void showLabel(const QString& root, const QString& label);

    platform::Drives& m_drives;
    std::unique_ptr<VolumeReads> m_reads;
    int m_refreshes = 0; // labels of an earlier refresh are dropped
    bool m_filling = false;
    int m_lastIndex = -1;
};

} // namespace tq::controls
