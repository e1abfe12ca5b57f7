#pragma once

// 业务收款确认, and with the refund setting 退款确认 (FrmTuiKuanQR): lists receipts (refunds) by
// state, number, partner and date, and confirms or withdraws the current row by IsPrint. The
// receipt setting prints the payment notice before its question; the refund setting prints
// nothing. The write changes the row only as listed; when it no longer is, the list is read again
// and the refusal is shown.

#include "documents/receipts/ReceiptConfirmation.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::documents {

class FrmSJQR : public QDialog {
    Q_OBJECT
public:
    FrmSJQR();

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void ucmSDDW_Click();
    void InitConfirmGrid();
    void LoadConfirmList();
    void ShowFilterPage(bool showFilter);

    ConfirmKind kind() const { return m_kind; }

    ui::KeyedToolBar* TB;
    QTabWidget* St;
    QLineEdit* tPJHM;
    QLineEdit* txtSDDW;
    core::UCCommand* ucmSDDW;
    QRadioButton* opNo[2];
    QDateEdit* dtpKS;
    QDateEdit* dtpJS;
    ui::FlexGrid* Grid;

protected:
    explicit FrmSJQR(ConfirmKind kind);

private:
    QWidget* buildFilterPage();
    void confirmCurrent();
    void withdrawCurrent();
    bool listIsEmpty() const;
    QString currentCell(int col) const;
    // The current row as the list was loaded with it.
    ConfirmRow currentRow() const;
    // Confirms or withdraws the current row as listed; after a refusal the list as stored now,
    // and the refusal.
    void writeCurrent(bool confirming);
    void warn(const QString& text);
    bool askYes(const QString& text);
    ReceiptConfirmation store() const;

    ConfirmKind m_kind;
    QVector<ConfirmRow> m_rows; // as the grid was last filled
};

} // namespace qm::documents
