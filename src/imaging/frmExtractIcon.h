#pragma once

#include "imaging/IconExtraction.h"

#include <QDialog>

class QPushButton;

namespace tq::platform {
class Files;
class Ui;
} // namespace tq::platform

namespace tq::imaging {

class PictureBox;

// The icon extractor's values that live as long as the program: the file last chosen for
// extraction, the icon last extracted and the file last saved to.
struct ExtractIconState {
    QString sourcePath;
    HIcon icon;
    QString savePath;
};

// Extract Icon: takes the first icon out of a chosen icon file, program or library, shows it
// at the system's icon size and saves it as a Windows bitmap of its own size, under the name
// typed with ".bmp" added when it has no extension.
class frmExtractIcon : public QDialog {
public:
    frmExtractIcon(platform::Files& files, platform::Ui& ui, ExtractIconState& state,
                   QWidget* owner = nullptr);

    void cmdExtractIcon_Click();
    void cmdSaveIcon_Click();
    void cmdExit_Click();

    // The system's icon size in pixels (32 at 96 dpi).
    int iconSize() const;

    PictureBox* pctIcon = nullptr;
    QPushButton* cmdExtractIcon = nullptr;
    QPushButton* cmdSaveIcon = nullptr;
    QPushButton* cmdExit = nullptr;

    static const QString OpenFilter;
    static const QString SaveFilter;

private:
    platform::Files& m_files;
    platform::Ui& m_ui;
    ExtractIconState& m_state;
};

} // namespace tq::imaging
