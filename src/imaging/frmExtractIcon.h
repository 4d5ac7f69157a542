#pragma once

#include "imaging/IconExtraction.h"
#include "jobs/Executor.h"

#include <QDialog>

#include <memory>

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
// typed with ".bmp" added when it has no extension. The file is read and the bitmap written on
// their volume's lane of `executor`: a volume that stops answering holds them, never the
// window; the icon (or the box that there is none) comes when the file is read, at once on a
// volume that answers. A newer extraction drops one still on its way.
class frmExtractIcon : public QDialog {
public:
    frmExtractIcon(platform::Files& files, jobs::Executor& executor, platform::Ui& ui,
                   ExtractIconState& state, QWidget* owner = nullptr);
    // As above, the file read and written at once where asked.
    frmExtractIcon(platform::Files& files, platform::Ui& ui, ExtractIconState& state,
                   QWidget* owner = nullptr);
    ~frmExtractIcon() override;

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
    frmExtractIcon(platform::Files& files, std::unique_ptr<jobs::Executor> own,
                   jobs::Executor* executor, platform::Ui& ui, ExtractIconState& state,
                   QWidget* owner);
    void showExtracted(const HIcon& icon);

    platform::Files& m_files;
    std::unique_ptr<jobs::Executor> m_own; // without an executor given
    jobs::Executor& m_executor;
    platform::Ui& m_ui;
    ExtractIconState& m_state;
    jobs::Ticket m_extraction; // the extraction on its way
    jobs::Caller m_calls;      // last: answers on their way go first
};

} // namespace tq::imaging
