#pragma once

// 固定资产折旧费用科目: adds expense accounts with their dimension items and shares to a host's
// account list one after the other, or changes the share of its selected row. The account and
// the items come only from the pickers.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qm::assets {

class AccountShares;

class FrmGDZCkmfpbc : public QDialog {
    Q_OBJECT
public:
    FrmGDZCkmfpbc(AccountShares& shares, int row, QWidget* parent);

    void Command1_Click(int index);
    void UCCommand1_Click(int index);

    QLineEdit* Text1_0;      // the account code; its tag the dimension fields
    QPlainTextEdit* Text1_1; // the item names; its tag the item IDs
    QLineEdit* Text1_2;      // the share
    QLabel* Label1_1;
    QPushButton* Command1[2];
    QPushButton* UCCommand1[2];

private:
    void enableItems(bool on);
    void setItems(const QString& ids, const QString& names);

    AccountShares& m_shares;
    int m_row;
};

} // namespace qm::assets
