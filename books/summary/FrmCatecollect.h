#pragma once

// "科目汇总表": the account summary of the working month and its posting into the general ledger.
// A run starts at the lowest waiting voucher number; the user picks its end. 查询 totals the run
// by first-level account, 打印 prints the totals, 记总账 posts them; each step opens the next.

#include "books/summary/AccountSummary.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::books {

class FrmCatecollect : public QDialog {
    Q_OBJECT
public:
    FrmCatecollect();

    void Form_Load();
    // The working month's waiting vouchers; the run starts at the first of them.
    void ComboRef();
    // 0 查询, 1 打印, 2 记总账, 3 关闭.
    void PrintCMD_Click(int Index);

    std::array<QPushButton*, 4> PrintCMD{};
    QLineEdit* cbSID;
    QComboBox* cbEID;
    std::array<QLabel*, 4> lblT{};
    std::array<QLabel*, 3> LblCerT{};
    ui::FlexGrid* Grid;

public slots:
    void reject() override;

private:
    void BuildSummaryHeader();
    void query();
    void print();
    void post();
    SummaryRun run() const;
};

} // namespace qm::books
