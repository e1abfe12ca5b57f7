#pragma once

// 选择收据: the open receipt books of the business year; the caller reads Succ, then NextHM (the
// number the new receipt takes) and ID (the book to advance when the receipt is stored).

#include "common/widgets/PickerDialog.h"

class QPushButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class FrmShouJvSelect : public common::PickerDialog {
    Q_OBJECT
public:
    FrmShouJvSelect();

    bool Succ = false;
    int ID = 0;
    QString NextHM;

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    ui::FlexGrid* Grid;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void listDoubleClick() override { cmdOK_Click(); }
    void listEnter() override { cmdOK_Click(); }
    void listEscape() override { cmdCancel_Click(); }

private:
    bool hasBooks() const;
};

} // namespace qm::documents
