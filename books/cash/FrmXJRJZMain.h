#pragma once

// "现金日记账": the cash and bank journal of one journal account at a time, over the period of its
// condition dialog (FrmXJRJZCX, read at every computation), with the voucher behind a line and
// the journal pages.

#include "books/cash/CashConditions.h"
#include "books/ledger/Ledger.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}

namespace qm::books {

class FrmXJRJZMain : public QDialog {
    Q_OBJECT
public:
    FrmXJRJZMain();

    void Form_Load();
    // Lists the journal accounts and shows the first one's journal.
    void RefCateList();
    void CateCombo_Click();
    void ToolBar_ButtonClick(const QString& key);

    QLabel* LblRJZ;
    QLabel* LblCateZZ;
    QLabel* sjqj;
    QComboBox* CateCombo;
    ui::FlexGrid* Grid;
    ui::KeyedToolBar* ToolBar;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    JournalCondition condition() const;
    void setPeriodText();
    void openVoucherOfRow();
    void PreviewJournalPages(bool preview);
    QString selectedCode() const;
};

} // namespace qm::books
