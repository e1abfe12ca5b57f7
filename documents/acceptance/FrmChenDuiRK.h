#pragma once

// 承兑入库: takes into stock the acceptance bills a partner handed over for a receipt saved without
// bills. The partner first, then one of its free receipts; the bills are entered in the editor and
// stored as one batch that marks the receipt.

#include "core/Money.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class KeyedToolBar;
} // namespace qm::ui

namespace qm::documents {

class AcceptanceBillEditor;

class FrmChenDuiRK : public QDialog {
    Q_OBJECT
public:
    static const QString kNoBills; // "请输入承兑信息!"

    FrmChenDuiRK();

    void Form_Load();
    void ucmSDDW_Click();
    void TB_ButtonClick(const QString& key);

    // The partner's ID the window holds: empty before the first choice, "0" after a save.
    const QString& partnerKey() const { return m_partner; }

    ui::KeyedToolBar* TB;
    QLineEdit* tDanWei;
    core::UCCommand* ucmSDDW;
    QLineEdit* tShouJv;
    QLineEdit* tJinE;
    AcceptanceBillEditor* Bills;

protected:
    // Esc does not close the window: only its 关闭 does.
    void reject() override {}

private:
    void save();
    void setReceipt(const QString& number, std::optional<core::Money> amount);

    QString m_partner;
    std::optional<core::Money> m_receiptAmount;
};

} // namespace qm::documents
