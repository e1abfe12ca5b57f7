#pragma once

#include "closing/rights/RightsUsers.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace qm::closing {

class AccountRightsStore;
class BillTypeAuditTab;
class BillTypeMakeTab;
class BillTypeRightsStore;
class DimensionRightsStore;
class DimensionRightsTab;
class EditRightsStore;
class RightsTab;

// The data-rights window (数据权限管理): seven tabs, each granting one kind of right to the user
// chosen in its own combo, with the hint of the tab shown beneath them. Users come from the
// central database through the data-link client; the rights live in the open account set.
class FrmCateQX : public QWidget {
    Q_OBJECT
public:
    enum Tab { VoucherAccounts, BookAccounts, VoucherEditors, BillTypesMade, DocumentEditors, BillTypesAudited, Dimensions };

    FrmCateQX();
    ~FrmCateQX() override;

    void Form_Load();
    void EditTab_Click();
    void clos_Click();

    RightsTab& tab(Tab which) const { return *m_tabs.at(which); }
    BillTypeMakeTab& makeTab() const;
    BillTypeAuditTab& auditTab() const;
    DimensionRightsTab& dimensionTab() const;

    // Where the window reads its users; the data-link client unless a test says otherwise.
    static void setUserQuery(UserQuery query);

    QTabWidget* EditTab = nullptr;
    QLabel* TSBQ = nullptr;
    QPushButton* clos = nullptr;

private:
    std::unique_ptr<AccountRightsStore> m_voucherAccounts;
    std::unique_ptr<AccountRightsStore> m_bookAccounts;
    std::unique_ptr<EditRightsStore> m_voucherEditors;
    std::unique_ptr<BillTypeRightsStore> m_made;
    std::unique_ptr<EditRightsStore> m_documentEditors;
    std::unique_ptr<BillTypeRightsStore> m_audited;
    std::unique_ptr<DimensionRightsStore> m_dimensions;
    std::vector<RightsTab*> m_tabs;
};

} // namespace qm::closing
