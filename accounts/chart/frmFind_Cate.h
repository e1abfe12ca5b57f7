#pragma once

#include "accounts/chart/AccountFinder.h"
#include "common/widgets/PickerDialog.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::accounts {

// The account finder (科目查询工具) of the ledger windows: lists the accounts of the caller's
// selection and finds one by code, mnemonic or name. The caller reads DSelect and the code in
// column 0 of FindGrid's current row.
class frmFind_Cate : public common::PickerDialog {
    Q_OBJECT
public:
    frmFind_Cate();

    bool DSelect = false;

    void Form_Load();
    // Fills the list: SelectLX "ZZ", "MX" or "WN" (compared exactly) with the caller's condition
    // as a typed value; any other mode lists nothing.
    void GridRef(const QString& SelectLX, const FinderCondition& TJstr);

    void FindCMD_Click();
    void TxtFind_Change();
    void FindGrid_Click();
    void Toolbar1_ButtonClick(const QString& key);

    ui::KeyedToolBar* Toolbar1;
    ui::FlexGrid* FindGrid;
    QLineEdit* TxtFind;
    QPushButton* FindCMD;
    QCheckBox* chkFind[2];
    QGroupBox* Frame1;
    QRadioButton* OptFind[3];

protected:
    void listEnter() override;
    void listDoubleClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRows();
    void search(bool found);
    void updateSelectButton();
    QAction* button(const QString& key) const;

    AccountFinder m_finder;
};

} // namespace qm::accounts
