#pragma once

// "现金日记账": the cash and bank journal of one journal account at a time, over the period of its
// condition dialog (FrmXJRJZCX, read at every computation), with the voucher behind a line and
// the journal pages.

#include "books/cash/CashConditions.h"
#include "books/ledger/Ledger.h"
#include "books/pages/BookResultWindow.h"

class QLabel;

namespace qm::books {

class FrmXJRJZMain : public BookResultWindow {
    Q_OBJECT
public:
    FrmXJRJZMain();

    void Form_Load();
    // Lists the journal accounts and shows the first one's journal.
    void RefCateList();
    void CateCombo_Click() override;

    QLabel* LblRJZ;
    QLabel* sjqj;

protected:
    void query() override;
    bool hasPages() const override { return !selectedCode().isEmpty(); }
    core::ListSheet pageSheet(const QVector<QVariantList>& rows) const override;
    void ownKey(const QString& key) override;
    void unloadConditions() override;

private:
    void build();
    JournalCondition condition() const;
    void setPeriodText();
    void openVoucherOfRow();
};

} // namespace qm::books
