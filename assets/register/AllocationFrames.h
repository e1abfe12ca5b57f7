#pragma once

// The two allocation frames of a card window (使用部门 and 折旧费用科目): one department or one
// account with its items picked straight on the window, or several of each in the window's own
// share lists, which its share-list dialogs edit. Switching between 单个 and 多个 empties
// nothing; the card takes what the chosen option designates. The card editor and the change
// window each own one, so neither can save the other's rows.

#include "assets/register/AccountShares.h"
#include "assets/register/DepartmentShares.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qm::assets {

class FrmGDZCbmfpb;
class FrmGDZCkmfpb;
struct AssetCardEntry;

class AllocationFrames : public QWidget {
    Q_OBJECT
public:
    explicit AllocationFrames(QWidget* parent);
    ~AllocationFrames() override;

    // 单个 for both, every box and list emptied.
    void reset();
    // A stored card's rows: a first row of share 100 shows as the single one, any other as the
    // list; without rows the frame keeps what it showed.
    void load(const QVector<DepartmentShare>& departments, const QVector<AccountShare>& accounts);

    // The rows that a save writes.
    QVector<DepartmentShare> departments() const;
    QVector<AccountShare> accounts() const;
    // The allocation's part of the checks before a save.
    void fillEntry(AssetCardEntry& entry) const;

    void Optsybm_Click();
    void Optzjfy_Click();
    void UCCommand2_Click(int index);

    QGroupBox* Frame2[4];
    QRadioButton* Optsybm[2];
    QRadioButton* Optzjfy[2];
    QLineEdit* Text2_1; // the single department: its name, the ID in its tag
    QLineEdit* Text2_2; // the single account: its code, the dimension fields in its tag
    QLineEdit* Text2_3; // its items' names, the item IDs in its tag
    QLabel* Label2_1;
    QLabel* Label2_2;
    QPushButton* UCCommand2[6]; // 1 department, 2 department list, 3 account list, 4 account, 5 items
    QTableView* BMList;
    QTableView* KMList;
    QLabel* Lblsum;
    QLabel* lblsum1;

    DepartmentShares& departmentShares() { return m_departments; }
    AccountShares& accountShares() { return m_accounts; }
    FrmGDZCbmfpb& departmentDialog() { return *m_departmentDialog; }
    FrmGDZCkmfpb& accountDialog() { return *m_accountDialog; }

private:
    // The two frames, built by the constructor: 使用部门 and 折旧费用科目.
    void buildDepartmentFrame();
    void buildAccountFrame();
    void enableItems(bool on);
    void showTotals();

    DepartmentShares m_departments;
    AccountShares m_accounts;
    FrmGDZCbmfpb* m_departmentDialog;
    FrmGDZCkmfpb* m_accountDialog;
};

} // namespace qm::assets
