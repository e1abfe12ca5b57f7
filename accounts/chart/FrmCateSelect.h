#pragma once

#include "accounts/chart/AccountPickerSearch.h"
#include "accounts/common/PickerDialog.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace qm::db {
class Connection;
}

namespace qm::accounts {

class AccountPickerSource;
class KeyedTree;

// The account picker (科目选择): a tree of the classes and accounts of an account set, filled on
// demand, in which the user picks a detail account. The caller reads the choice from the choose
// button: enabled means the selected node of CateTree is the chosen account. The button follows
// the selected node, so it is never enabled on a summary account, a class or the root.
// FrmCateSelect reads the current account set; FrmCateSelect_WN, the same window, the
// previous-year set.
class FrmCateSelect : public PickerDialog {
    Q_OBJECT
public:
    FrmCateSelect();
    ~FrmCateSelect() override;

    void Form_Load();

    QString TagRead(int Index, const QString& SourceStr) const;
    // The text of the selected node; empty with none.
    QString NodeIndex() const;
    // Opens the tree down to the account with this code and selects it; an empty code changes
    // nothing.
    void NodeIndex(const QString& vNewValue);

    void CateTree_NodeClick(QTreeWidgetItem* Node);
    void CateTree_DblClick();
    // Digits (and letters in mnemonic mode) search as typed, F3 finds the next, Enter opens and
    // chooses; a key it uses up comes back as 0.
    void CateTree_KeyDown(int& KeyCode, int Shift);
    void Command1_Click(int Index);
    void Option1_Click(int Index);

    KeyedTree* CateTree;
    QGroupBox* Frame2;
    QLineEdit* Text1;
    QRadioButton* Option1[2];
    QPushButton* Command1[2];
    QLabel* Label1;

protected:
    enum class AccountSet { Current, PreviousYear };
    explicit FrmCateSelect(AccountSet set);

    bool listKeyDown(int virtualKey) override;
    void listEscape() override;
    void listDoubleClick() override;
    void reject() override;

private:
    enum Picture { RootPicture = 1, ClassPicture, DetailPicture, SummaryPicture };

    void build();
    void openNode(QTreeWidgetItem* node);
    void addAccounts(QTreeWidgetItem* under, bool classNode);
    void updateChooseButton();
    void typedSearch();
    void enter();
    void findNext();
    AccountPickerSearch::Mode mode() const;
    bool isAccount(const QTreeWidgetItem* node) const;

    AccountSet m_set;
    std::unique_ptr<AccountPickerSource> m_source;
    QTreeWidgetItem* m_current = nullptr;   // whose children the typed search scans
    QString m_codePrefix;                   // the current account's key; empty at the root or a class
};

// The account picker over the previous-year account set.
class FrmCateSelect_WN : public FrmCateSelect {
    Q_OBJECT
public:
    FrmCateSelect_WN() : FrmCateSelect(AccountSet::PreviousYear) {}
};

} // namespace qm::accounts
