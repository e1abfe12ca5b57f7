#pragma once

// 固定资产使用部门: adds departments with their shares to a host's department list one after the
// other, or changes the share of its selected row. The department comes only from the picker.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qm::assets {

class DepartmentShares;

class FrmGDZCbmfpbc : public QDialog {
    Q_OBJECT
public:
    // `row` -1 adds rows; another row changes that row's share.
    FrmGDZCbmfpbc(DepartmentShares& shares, int row, QWidget* parent);

    void Command1_Click(int index);
    void UCCommand1_Click();

    QLineEdit* Text1[2];
    QPushButton* Command1[2];
    QPushButton* UCCommand1;

private:
    DepartmentShares& m_shares;
    int m_row;
};

} // namespace qm::assets
