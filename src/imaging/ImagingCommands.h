#pragma once

#include "imaging/frmExtractIcon.h"
#include "imaging/frmImageViewer.h"

#include <functional>
#include <memory>

namespace tq {

class CommandMap;
class FileManagerContext;

namespace imaging {

// The image tools of the main window: the Image Viewer and Extract Icon dialogs, each opened
// modally and owned by the window, with the values they keep for the whole run (the slide index,
// the icon extractor's paths and icon). The tool bar's buttons call the same two functions.
class ImagingTools {
public:
    ImagingTools(FileManagerContext& window, ViewerShell shell);

    void showImageViewer();
    void showExtractIcon();

    // How a dialog is run; tests replace it to drive the dialog without an event loop.
    std::function<void(QDialog&)> runModal = [](QDialog& dialog) { dialog.exec(); };

    int slideIndex = 0;
    ExtractIconState extractIcon;

private:
    FileManagerContext& m_window;
    ViewerShell m_shell;
};

// Wires Tools > Image Viewer (mnuImageViewer) and Tools > Extract Icon From File
// (mnuExtractIcon). The viewer's menu uses the program's ShowProperties and ShellDelete unless
// `shell` gives others. The returned tools live as long as the menu items' handlers.
std::shared_ptr<ImagingTools> installImagingCommands(CommandMap& commands,
                                                     FileManagerContext& window,
                                                     ViewerShell shell = {});

} // namespace imaging

using imaging::installImagingCommands;

} // namespace tq
