#pragma once

#include "accounts/chart/AccountEditorStore.h"
#include "common/masters/CodedEditor.h"

#include <QVector>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qm::accounts {

// The windows of the item lists that the account editor opens from its ">>" buttons: the
// cash-flow items, the projects and the items of a dimension (its table and its name). Their own
// area fills them in; an empty one opens nothing.
struct AccountingItemWindows {
    std::function<void()> cashFlowItems;
    std::function<void()> projects;
    std::function<void(const QString& table, const QString& name)> dimensionItems;
};
AccountingItemWindows& accountingItemWindows();

// The account editor (科目编辑): adds a first-level account or a sub-account, or changes an
// account's name, class, mnemonic and settings. The chart window prepares it with SetCateCode,
// shows it and reads SaveSucc, the code and name boxes, the detail box and the class list.
class FrmCategoryChild : public common::CodedEditor {
    Q_OBJECT
public:
    FrmCategoryChild();
    ~FrmCategoryChild() override;

    // OperFlag "Add" with an empty code: a first-level account; "Add" with a code: a sub-account
    // of it; "Edit" with a code: that account.
    void SetCateCode(const QString& CateCode, const QString& OperFlag) override;

    void Form_Load();
    void Detail_Click();
    void Cpro_Click(int Index) override;
    void KZCMD_Click(int Index) override;
    void FZVS_Change() override;
    void txtCate_Change(int Index) override;

    QGroupBox* FSurDir;
    QRadioButton* OptSurDir[2];
    QGroupBox* fraFangXiangKZ;
    QRadioButton* optFaShenFX[3];
    QGroupBox* fraReJiZ;
    QRadioButton* optRiJiZ[3];
    QGroupBox* fraFuZhuKZ;
    QCheckBox* cbHuiPiao;

protected:
    common::CodedSaveResult save() override;

private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    void addFrameRow(const QString& caption, const QString& tag);
    void showSettings(const AccountSettings& s, bool withDetail);
    void applyLocks(const EditorLocks& locks);
    AccountDraft draft() const;

    std::unique_ptr<AccountEditorStore> m_store;
};

} // namespace qm::accounts
