#pragma once

// 退款登记: the refunds that are not void, and a new refund beside the partner's refundable
// amount (confirmed receipts less confirmed refunds, less the cash the outside operations
// database has received from the partner). The refund notice is printed before the refund is
// stored, and the refund is stored, with its number, only when the user says the paper came out.

#include "documents/common/EditBrowseWindow.h"
#include "platform/db/RowSet.h"

#include <memory>
#include <optional>

namespace qm::common {
struct StoreResult;
} // namespace qm::common

namespace qm::documents {

class clsShouKuan;
struct RefundRecord;
struct ShownRefund;

class FrmTuiKuan : public EditBrowseWindow {
    Q_OBJECT
public:
    FrmTuiKuan();
    ~FrmTuiKuan() override;

    void Form_Load();
    void LoadRefundList();
    void ucmSDDW_Click();
    void ucmSKKM_Click();
    void umcFKKM_Click();
    void ucmBZ_Click();

    int partner() const { return m_partner; }
    int cashFlow() const { return m_cashFlow; }

    QDateEdit* dtpSJRQ;
    QLineEdit* txtSDDW;
    core::UCCommand* ucmSDDW;
    QLineEdit* txtSKKM;
    core::UCCommand* ucmSKKM;
    QLineEdit* txtKeTuiJE;
    QLineEdit* txtRMB;
    QLineEdit* txtRMBDX;
    QLineEdit* txtFKKM;
    core::UCCommand* umcFKKM;
    QLineEdit* txtBZ;
    core::UCCommand* ucmBZ;
    QLineEdit* Txjll;
    ui::FlexGrid* Grid;

private:
    QWidget* buildEntryPage();
    void InitRefundGrid(const db::RowSet& refunds);
    void addNew() override;
    void save() override;
    void removeCurrent() override;
    void cashFlowStep();
    void showRefundable();
    bool warnIf(bool failed, const QString& text);
    void refuse(const common::StoreResult& refusal);
    RefundRecord record() const;
    std::optional<ShownRefund> shownRefund(const QString& number) const;

    std::unique_ptr<clsShouKuan> m_outside;
    db::RowSet m_listed; // the refunds as the grid was last filled with them
    int m_partner = 0;
    int m_cashFlow = 0;
};

} // namespace qm::documents
