#pragma once

// 收据登记: the cashier's receipts that are neither void nor vouchered; a new receipt takes the next
// number of a receipt book, is printed, and is stored only once the cashier says the paper came
// out, together with its acceptance bills (page 承兑) and the book's advance.

#include "core/Money.h"
#include "documents/common/EditBrowseWindow.h"
#include "documents/receipts/ReceiptStore.h"
#include "platform/db/RowSet.h"

#include <QEvent>

#include <memory>
#include <optional>

class QCheckBox;
class QHBoxLayout;

namespace qm::documents {

class AcceptanceBillEditor;
struct ReceiptPickedLine;

class frmSJDJ : public EditBrowseWindow {
    Q_OBJECT
public:
    frmSJDJ();

    void Form_Load();
    void LoadReceiptList();
    void chChenDui_Click();
    void ucmSDDW_Click();
    void ucmSKKM_Click();
    void ucmZFDW_Click();
    void umcFKKM_Click();
    void ucmXF_Click();
    void ucmBZ_Click();

    // The mode of a save: "ADD" after 增加, "EDIT" after 编辑; it stays after the save.
    QString mode() const;

    QLineEdit* txtPJHM;
    QDateEdit* dtpSJRQ;
    QLineEdit* txtSDDW;
    core::UCCommand* ucmSDDW;
    QLineEdit* txtSKKM;
    core::UCCommand* ucmSKKM;
    QLineEdit* txtRMB;
    QLineEdit* txtRMBDX;
    QLineEdit* txtZFDW;
    core::UCCommand* ucmZFDW;
    QLineEdit* txtFKKM;
    core::UCCommand* umcFKKM;
    QLineEdit* txtXF;
    core::UCCommand* ucmXF;
    QLineEdit* txtBZ;
    core::UCCommand* ucmBZ;
    QCheckBox* CKPZ;
    QCheckBox* chChenDui;
    ui::FlexGrid* djSJ;
    AcceptanceBillEditor* Bills;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The 编辑 page in its named steps.
    QWidget* buildReceiptPage();
    void buildNumberAndDate(QWidget* page);
    QLineEdit* buildPickedLine(QWidget* page, const ReceiptPickedLine& line);
    QHBoxLayout* buildAmount(QWidget* page);
    QHBoxLayout* buildTicks(QWidget* page);
    void addNew() override;
    void editCurrent() override;
    void removeCurrent() override;
    void save() override;
    void saveNew();
    // 打印: the paper of the current receipt came out.
    void print() override;
    void amountChanged();
    void cashFlowStep();
    void query() override;
    // The Enter key of a receipt field: the next picker and the next field.
    bool enterKey(QObject* field, QEvent::Type type);
    // The receipt as row `r` of the list shows it.
    ReceiptRecord listedRecord(int r) const;
    void noteEntered();
    void pickSummary(QLineEdit* box);
    std::optional<core::Money> amount() const;
    // An amount the money type cannot hold, said once with the box's text selected: true.
    bool refusedAmount();
    ReceiptRecord record() const;
    ReceiptShownNames shownNames() const;
    // The list row of the grid's current line; -1 without one.
    int currentRow() const;
    void selectNumber(const QString& number);
    bool warnIf(bool failed, const QString& text);
    // A store's refusal, shown as it stands.
    void refuse(const common::StoreResult& refusal);

    db::RowSet m_rows;
    EditBrowseFrame::Pending m_mode = EditBrowseFrame::Pending::None;
    // The field that took the last Enter press: a release belongs to it only, not to the press
    // that closed a message the field's own release opened.
    QObject* m_enterPressedOn = nullptr;
    int m_payer = 0;
    int m_transfer = 0;
    int m_cashFlow = 0;
    QString m_cashFlowName; // as picked; none for a receipt read
    int m_book = 0;
    bool m_storedBatch = false;
    ReceiptRecord m_loaded; // the receipt being edited as it was read, what the save compares
};

} // namespace qm::documents
