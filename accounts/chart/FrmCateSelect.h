#pragma once

#include "common/widgets/TreePicker.h"

#include <memory>

class QTreeWidgetItem;

namespace qm::accounts {

class AccountPickerSource;

// The account picker (科目选择): a tree of the classes and accounts of an account set, filled on
// demand, in which the user picks a detail account. The caller reads the choice from the choose
// button: enabled means the selected node of CateTree is the chosen account. The button follows
// the selected node, so it is never enabled on a summary account, a class or the root.
// FrmCateSelect reads the current account set; FrmCateSelect_WN, the same window, the
// previous-year set.
class FrmCateSelect : public common::TreePicker {
    Q_OBJECT
public:
    FrmCateSelect();
    ~FrmCateSelect() override;

    void Form_Load();

protected:
    enum class AccountSet { Current, PreviousYear };
    explicit FrmCateSelect(AccountSet set);

    void openNode(QTreeWidgetItem* node) override;

private:
    enum Picture { RootPicture = 1, ClassPicture, DetailPicture, SummaryPicture };

    void addAccounts(QTreeWidgetItem* under, bool classNode);
    void updateChooseButton();
    bool isAccount(const QTreeWidgetItem* node) const;

    AccountSet m_set;
    std::unique_ptr<AccountPickerSource> m_source;
};

// The account picker over the previous-year account set.
class FrmCateSelect_WN : public FrmCateSelect {
    Q_OBJECT
public:
    FrmCateSelect_WN() : FrmCateSelect(AccountSet::PreviousYear) {}
};

} // namespace qm::accounts
