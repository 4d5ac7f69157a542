#pragma once

#include "common/ListFilter.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tq::find {

// The Filter dialog: a name pattern and a choice of what the file list displays. It opens on
// "*.*" and "Files Only" (the list without a filter) unless shown another choice; Ok closes it
// accepted, with the choice for the caller to apply, Cancel closes it and nothing changes.
class frmFilters : public QDialog {
    Q_OBJECT
public:
    explicit frmFilters(QWidget* owner = nullptr);

    // The pattern and the option chosen, and showing a choice (the filter the list has).
    ListFilter chosen() const;
    void setChosen(const ListFilter& filter);

    void cmdOk_Click();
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
