#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tq::find {

// The Filter dialog: a name pattern and a choice of what the file list displays. Nothing reads
// them: Ok does nothing and leaves the dialog open, Cancel closes it, and every opening starts
// again from "*.*" and "Files Only".
class frmFilters : public QDialog {
    Q_OBJECT
public:
    explicit frmFilters(QWidget* owner = nullptr);

    void cmdCancel_Click();

    QGroupBox* Frame1;
    QComboBox* Combo1;
    QGroupBox* Frame2;
    QRadioButton* optFilesandFolders;
    QRadioButton* optFilesOnly;
    QRadioButton* optFoldersOnly;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

} // namespace tq::find
