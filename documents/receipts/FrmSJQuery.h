#pragma once

// 收据查询: receipts and refunds by number, payer, transfer partner and void state, for viewing
// only.

#include "platform/db/RowSet.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::documents {

class FrmSJQuery : public QDialog {
    Q_OBJECT
public:
    FrmSJQuery();

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void ucmSDDW_Click();
    void ucmZFDW_Click();

    ui::KeyedToolBar* TB;
    QTabWidget* St;
    QLineEdit* txtPJHM;
    QLineEdit* txtSDDW;
    core::UCCommand* ucmSDDW;
    QLineEdit* txtZFDW;
    core::UCCommand* ucmZFDW;
    QCheckBox* Check1;
    ui::FlexGrid* djSJ;

protected:
    // Esc does not close the window: only its 关闭 does.
    void reject() override {}

private:
    QWidget* buildConditionPage();
    void search();
    void showResult();
    void pickPartner(QLineEdit* box);

    db::RowSet m_result; // AdoSJ
};

} // namespace qm::documents
